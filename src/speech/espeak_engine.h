// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// espeak-ng's Hungarian voice, turning text into 16-bit mono samples. The library is opened on first
// use rather than linked, so that a program that never speaks never maps it or its sound stack.
#pragma once

#include "speech/speech.h"

#include <QString>

#include <functional>
#include <span>

namespace speech {

// The library keeps global state: one engine at a time in a process, used from one thread.
class EspeakEngine {
public:
    EspeakEngine() = default;
    ~EspeakEngine();
    EspeakEngine(const EspeakEngine &) = delete;
    EspeakEngine &operator=(const EspeakEngine &) = delete;

    // Opens the library and the Hungarian voice; false with problem() set when either is missing.
    bool open();
    bool isOpen() const { return m_open; }
    QString problem() const { return m_problem; }
    int sampleRate() const { return m_sampleRate; }

    // Receives each piece of sound as it is made; returning false stops the synthesis there.
    using Sink = std::function<bool(std::span<const short> samples)>;
    // Synthesises the text (plain text, never markup), handing the sound to sink as it comes.
    // False when the engine failed, or when the sink stopped it.
    bool synthesize(const QString &text, SpeechRate rate, const Sink &sink);

    // Words a minute for each rate: the voice's usual pace is quick for a beginner.
    static int wordsPerMinute(SpeechRate rate);

private:
    bool m_open = false;
    int m_sampleRate = 0;
    QString m_problem;
};

} // namespace speech
