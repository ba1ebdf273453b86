// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's voice: espeak-ng synthesising Hungarian and the sound server playing it, both on a
// worker thread of their own, so that no window ever waits for a word to be said.
#pragma once

#include "speech/speech.h"

#include <QPointer>
#include <QThread>

#include <atomic>
#include <memory>

namespace speech {

class SpeechWorker;

class EspeakSpeech final : public Speech {
    Q_OBJECT
public:
    // Speakers plays the sound; Discard only synthesises it, for measuring the engine where there
    // is no sound output.
    enum class Output { Speakers, Discard };

    explicit EspeakSpeech(QObject *parent = nullptr, Output output = Output::Speakers);
    // Cuts off what is being said and ends the worker; returns within one piece of sound, or after
    // a short deadline when the sound server has stopped answering (the worker is then left to
    // the end of the process).
    ~EspeakSpeech() override;

    void say(const QString &text, SpeechRate rate) override;
    void play(const QString &soundFile, const QString &text, SpeechRate rate) override;
    void stop() override;
    void prepare() override;
    SpeechAvailability availability() const override { return m_availability; }
    QString unavailableReason() const override { return m_reason; }

Q_SIGNALS:
    // The first samples of an utterance are ready for the sound output; the time is the steady
    // clock's, in nanoseconds. Sent from the speech thread.
    void soundReady(qint64 steadyNanoseconds);

private:
    void startWorker();
    void onLoaded(bool available, const QString &reason);

    Output m_output;
    std::unique_ptr<QThread> m_thread;
    QPointer<SpeechWorker> m_worker;
    // The newest request: the worker drops and cuts off anything older.
    std::atomic<quint64> m_latest{0};
    SpeechAvailability m_availability = SpeechAvailability::Unknown;
    QString m_reason;
};

} // namespace speech
