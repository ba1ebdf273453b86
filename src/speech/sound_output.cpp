// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/sound_output.h"

#include "platform/library_symbol.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <QLibrary>

namespace speech {

namespace {

// Entry points into the PulseAudio client libraries, resolved at run time; a non-null create marks
// a complete set, since g_api is only ever assigned whole.
struct Api {
    decltype(&pa_simple_new) create = nullptr;
    decltype(&pa_simple_write) write = nullptr;
    decltype(&pa_simple_flush) flush = nullptr;
    decltype(&pa_simple_free) free = nullptr;
    decltype(&pa_strerror) strerror = nullptr;
};

Api g_api;


// Loads on the first call and returns at once after a success; a failure leaves g_api empty, so
// every later open() tries again.
bool loadApi()
{
    if (g_api.create)
        return true;
    // Letting these QLibrary objects go out of scope is harmless: destroying a QLibrary does not
    // unload the library.
    QLibrary simple(QStringLiteral("pulse-simple"), 0);
    QLibrary pulse(QStringLiteral("pulse"), 0);
    Api api;
    const bool complete = simple.load() && pulse.load() && platform::resolveSymbol(simple, "pa_simple_new", api.create)
        && platform::resolveSymbol(simple, "pa_simple_write", api.write) && platform::resolveSymbol(simple, "pa_simple_flush", api.flush)
        && platform::resolveSymbol(simple, "pa_simple_free", api.free) && platform::resolveSymbol(pulse, "pa_strerror", api.strerror);
    if (complete)
        g_api = api;
    return complete;
}

// A short buffer: a new utterance cuts the last one off within it, and playing starts as soon as
// it is full rather than after the server's default of two seconds.
constexpr int kBufferMs = 150;

} // namespace

SoundOutput::~SoundOutput()
{
    close();
}

bool SoundOutput::open(int sampleRate)
{
    // An open stream keeps the rate it was opened at, even when another rate is asked for.
    if (m_stream)
        return true;
    if (!loadApi()) {
        m_problem = QStringLiteral("The sound library libpulse is not installed; installing Debian's package "
                                   "libpulse0 mends this.");
        return false;
    }
    const pa_sample_spec format{PA_SAMPLE_S16LE, uint32_t(sampleRate), 1};
    // At 22050 Hz this is 22050 * 150 / 1000 = 3307 samples, or 6614 bytes.
    m_bufferedSamples = sampleRate * kBufferMs / 1000;
    const auto bytes = uint32_t(m_bufferedSamples * int(sizeof(short)));
    const auto serverChooses = uint32_t(-1);
    // Target length and prebuffer are both the short buffer, so writing blocks beyond it and
    // playback starts once it is full; the server picks the maximum, minimum request and fragment
    // sizes.
    const pa_buffer_attr buffer{serverChooses, bytes, bytes, serverChooses, serverChooses};
    int error = 0;
    m_stream = g_api.create(nullptr, "Pitrenka", PA_STREAM_PLAYBACK, nullptr, "Hungarian pronunciation", &format,
                            nullptr, &buffer, &error);
    if (!m_stream) {
        m_problem = QStringLiteral("No sound server is running on this computer (%1). Start PulseAudio or "
                                   "PipeWire (logging out and in again usually does), and see in your sound "
                                   "settings that an output is chosen and not muted.")
                        .arg(QString::fromLocal8Bit(g_api.strerror(error)));
        return false;
    }
    // Cleared so that a server which has come back leaves no stale reason behind.
    m_problem.clear();
    m_sampleRate = sampleRate;
    return true;
}

bool SoundOutput::write(std::span<const short> samples)
{
    if (!m_stream)
        return false;
    int error = 0;
    if (g_api.write(m_stream, samples.data(), samples.size_bytes(), &error) == 0)
        return true;
    // Closing on a failed write makes isOpen() false, so the next open() connects anew.
    close();
    return false;
}

void SoundOutput::discard()
{
    // A flush error is ignored: there is nothing left to silence either way.
    int error = 0;
    if (m_stream)
        g_api.flush(m_stream, &error);
}

void SoundOutput::close()
{
    if (!m_stream)
        return;
    // Drops what is still queued before the connection is freed.
    discard();
    g_api.free(m_stream);
    m_stream = nullptr;
}

} // namespace speech
