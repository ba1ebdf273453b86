// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/speech.h"

#include "speech/espeak_speech.h"
#include "speech/recording_file.h"
#include "speech/wav_sound.h"

#include <QCoreApplication>
#include <QPointer>

namespace speech {

void RecordingSpeech::say(const QString &text, SpeechRate rate)
{
    // Like the real voice when nothing can be heard: notHeard is emitted and nothing is recorded;
    // Unknown still records.
    if (m_availability == SpeechAvailability::Unavailable) {
        Q_EMIT notHeard(m_reason);
        return;
    }
    m_said.push_back({text, rate});
}

void RecordingSpeech::play(const QString &soundFile, const QString &text, SpeechRate rate)
{
    if (m_availability == SpeechAvailability::Unavailable) {
        Q_EMIT notHeard(m_reason);
        return;
    }
    // The file is really read, so a test needs a playable file on disk; otherwise blank text is
    // dropped rather than recorded.
    if (readRecording(soundFile))
        m_played << soundFile;
    else if (!text.trimmed().isEmpty())
        m_said.push_back({text, rate});
}

void RecordingSpeech::makeAvailable()
{
    m_availability = SpeechAvailability::Available;
    m_reason.clear();
    // Emitted on every call, even when the availability has not changed.
    Q_EMIT availabilityChanged(m_availability);
}

void RecordingSpeech::makeUnavailable(const QString &reason)
{
    m_availability = SpeechAvailability::Unavailable;
    m_reason = reason;
    Q_EMIT availabilityChanged(m_availability);
}

QStringList RecordingSpeech::texts() const
{
    QStringList texts;
    for (const Utterance &utterance : m_said)
        texts << utterance.text;
    return texts;
}

namespace {

// Not owned: the test keeps it alive while it is installed.
Speech *g_override = nullptr;

} // namespace

Speech &speech()
{
    if (g_override)
        return *g_override;
    // Owned by the application, so its worker thread is ended before the program's statics go.
    static QPointer<EspeakSpeech> real;
    // The QPointer becomes null once the application deletes the voice, so a later call builds a
    // fresh one.
    if (!real)
        real = new EspeakSpeech(QCoreApplication::instance());
    return *real;
}

void setSpeech(Speech *service)
{
    g_override = service;
}

} // namespace speech
