// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/espeak_engine.h"

#include "platform/library_symbol.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <QByteArray>
#include <QLibrary>

namespace speech {

namespace {

// The entry points used, resolved from the library when it is opened.
struct Api {
    // Each pointer takes its type from the library header's declaration, so a call through it must
    // match the library's own signature at compile time.
    decltype(&espeak_ng_InitializePath) initializePath = nullptr;
    decltype(&espeak_ng_Initialize) initialize = nullptr;
    decltype(&espeak_ng_ClearErrorContext) clearErrorContext = nullptr;
    decltype(&espeak_ng_GetStatusCodeMessage) statusMessage = nullptr;
    decltype(&espeak_ng_InitializeOutput) initializeOutput = nullptr;
    decltype(&espeak_ng_GetSampleRate) sampleRate = nullptr;
    decltype(&espeak_ng_SetVoiceByName) setVoiceByName = nullptr;
    decltype(&espeak_ng_SetParameter) setParameter = nullptr;
    decltype(&espeak_SetSynthCallback) setSynthCallback = nullptr;
    decltype(&espeak_ng_Synthesize) synthesize = nullptr;
    decltype(&espeak_ng_Terminate) terminate = nullptr;
};

// One table for the whole process, filled by resolveAll and used by every engine.
Api g_api;


bool resolveAll(QLibrary &library)
{
    // The && chain stops at the first symbol not found; earlier pointers may then be filled, but
    // open treats the whole library as missing.
    return platform::resolveSymbol(library, "espeak_ng_InitializePath", g_api.initializePath)
        && platform::resolveSymbol(library, "espeak_ng_Initialize", g_api.initialize)
        && platform::resolveSymbol(library, "espeak_ng_ClearErrorContext", g_api.clearErrorContext)
        && platform::resolveSymbol(library, "espeak_ng_GetStatusCodeMessage", g_api.statusMessage)
        && platform::resolveSymbol(library, "espeak_ng_InitializeOutput", g_api.initializeOutput)
        && platform::resolveSymbol(library, "espeak_ng_GetSampleRate", g_api.sampleRate)
        && platform::resolveSymbol(library, "espeak_ng_SetVoiceByName", g_api.setVoiceByName)
        && platform::resolveSymbol(library, "espeak_ng_SetParameter", g_api.setParameter)
        && platform::resolveSymbol(library, "espeak_SetSynthCallback", g_api.setSynthCallback)
        && platform::resolveSymbol(library, "espeak_ng_Synthesize", g_api.synthesize)
        && platform::resolveSymbol(library, "espeak_ng_Terminate", g_api.terminate);
}

QString statusText(espeak_ng_STATUS status)
{
    // The buffer starts zeroed, so it holds a terminated string even if nothing is written;
    // trimmed drops surrounding whitespace.
    char buffer[512] = {};
    g_api.statusMessage(status, buffer, sizeof buffer);
    return QString::fromLocal8Bit(buffer).trimmed();
}

// Handed to the library as user data, so the callback finds the sink and can report that the sink
// asked to stop.
struct SynthesisRun {
    const EspeakEngine::Sink *sink = nullptr;
    bool stopped = false;
};

// Called by the library, on the synthesising thread, for each piece of sound (none at the end).
int onSound(short *samples, int count, espeak_EVENT *events)
{
    // user_data is the &run passed as the last argument of synthesize; a call without events or
    // samples is ignored.
    auto *run = events ? static_cast<SynthesisRun *>(events->user_data) : nullptr;
    if (!run || !samples || count <= 0)
        return 0;
    // A sink returning false ends the synthesis: the callback returns 1 and sets stopped, which
    // makes synthesize return false.
    if (!(*run->sink)(std::span<const short>(samples, std::size_t(count)))) {
        run->stopped = true;
        return 1;
    }
    return 0;
}

} // namespace

EspeakEngine::~EspeakEngine()
{
    // terminate is called only when open finished; a failed open has already terminated or never
    // initialised.
    if (m_open)
        g_api.terminate();
    // The library stays mapped: unloading it under a sound server's threads is not worth the risk.
}

bool EspeakEngine::open()
{
    if (m_open)
        return true;
    // The second argument asks QLibrary for major version 1 of the library.
    QLibrary library(QStringLiteral("espeak-ng"), 1);
    if (!library.load() || !resolveAll(library)) {
        m_problem = QStringLiteral("The speech program espeak-ng is not installed; installing Debian's package "
                                   "libespeak-ng1 mends this.");
        return false;
    }
    // A null path leaves the data location to the library's default.
    g_api.initializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    espeak_ng_STATUS status = g_api.initialize(&context);
    // The error context is cleared on success and failure alike, before status is checked.
    g_api.clearErrorContext(&context);
    if (status != ENS_OK) {
        m_problem = QStringLiteral("The voices of the speech program espeak-ng cannot be read (%1); installing "
                                   "Debian's package espeak-ng-data again mends this.")
                        .arg(statusText(status));
        return false;
    }
    // Synchronous retrieval: the sound comes back through the callback, and the caller plays it.
    status = g_api.initializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr);
    // The voice is set only if output started; a failure of either step terminates the initialised
    // library and stores the problem text.
    if (status == ENS_OK)
        status = g_api.setVoiceByName("hu");
    if (status != ENS_OK) {
        g_api.terminate();
        m_problem = QStringLiteral("The speech program espeak-ng has no Hungarian voice (%1); Debian's package "
                                   "espeak-ng-data has one.")
                        .arg(statusText(status));
        return false;
    }
    g_api.setSynthCallback(onSound);
    // Read after initialisation so the caller knows the rate of the samples it is handed.
    m_sampleRate = g_api.sampleRate();
    m_open = true;
    return true;
}

int EspeakEngine::wordsPerMinute(SpeechRate rate)
{
    // Slow gives 100 words per minute; any other rate gives 150.
    return rate == SpeechRate::Slow ? 100 : 150;
}

bool EspeakEngine::synthesize(const QString &text, SpeechRate rate, const Sink &sink)
{
    if (!m_open)
        return false;
    // The rate is set before every synthesis, so one call's rate never carries over to the next.
    g_api.setParameter(espeakRATE, wordsPerMinute(rate), 0);
    const QByteArray utf8 = text.toUtf8();
    SynthesisRun run{&sink};
    // The size counts the terminating zero, hence the + 1; utf8 outlives the call because
    // synthesis here is synchronous.
    const espeak_ng_STATUS status = g_api.synthesize(utf8.constData(), std::size_t(utf8.size()) + 1, 0, POS_CHARACTER,
                                                     0, espeakCHARS_UTF8, nullptr, &run);
    // True only when the library reports success and the sink never refused a piece.
    return status == ENS_OK && !run.stopped;
}

} // namespace speech
