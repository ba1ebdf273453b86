// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop's playback of 16-bit mono samples, through the PulseAudio protocol that both
// PulseAudio and PipeWire's pulse service speak. The client library is opened on first use.
#pragma once

#include <QString>

#include <span>

struct pa_simple;

namespace speech {

// Used from one thread, the one that writes the sound.
class SoundOutput {
public:
    SoundOutput() = default;
    ~SoundOutput();
    SoundOutput(const SoundOutput &) = delete;
    SoundOutput &operator=(const SoundOutput &) = delete;

    // Connects to the sound server; false with problem() set when there is none.
    bool open(int sampleRate);
    bool isOpen() const { return m_stream != nullptr; }
    QString problem() const { return m_problem; }
    // The rate it was opened at, while it is open.
    int sampleRate() const { return m_sampleRate; }
    // Samples in the output's buffer: writing blocks beyond it, and playing starts once it is full.
    int bufferedSamples() const { return m_bufferedSamples; }

    // Queues the samples for playing; blocks only while the buffer is full. False when the server
    // has gone, and the output is closed then, so that the next open() connects anew.
    bool write(std::span<const short> samples);
    // Silences at once what is queued and not yet heard.
    void discard();
    void close();

private:
    pa_simple *m_stream = nullptr;
    int m_bufferedSamples = 0;
    int m_sampleRate = 0;
    QString m_problem;
};

} // namespace speech
