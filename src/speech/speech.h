// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The spoken word: Hungarian text said aloud while the window goes on working; a recording double
// stands in for the sound in tests.
#pragma once

#include <QObject>
#include <QString>

#include <vector>

namespace speech {

enum class SpeechRate { Normal, Slow };

// Whether speech can be heard here. Unknown until the engine has first loaded: loading waits until
// speech is wanted, so a learner who never turns it on never pays for it. Unavailable is not for
// good: a sound server that starts later (headphones plugged in) is used from the next word on.
enum class SpeechAvailability { Unknown, Available, Unavailable };

class Speech : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Says the text, cutting off whatever is being said; returns at once.
    virtual void say(const QString &text, SpeechRate rate) = 0;
    // Plays a word list's own recording of the text in its place, cutting off whatever is being
    // said; the text is said at the rate when the file cannot be played. Returns at once.
    virtual void play(const QString &soundFile, const QString &text, SpeechRate rate) = 0;
    virtual void stop() = 0;
    // Loads the engine in the background, so that the first utterance is not kept waiting.
    virtual void prepare() = 0;
    virtual SpeechAvailability availability() const = 0;
    // Why nothing can be heard, in words for the learner; empty unless unavailable.
    virtual QString unavailableReason() const = 0;

Q_SIGNALS:
    void availabilityChanged(SpeechAvailability availability);
    // A text given to say() could not be heard, for that reason.
    void notHeard(const QString &reason);
};

struct Utterance {
    QString text;
    SpeechRate rate = SpeechRate::Normal;
    bool operator==(const Utterance &) const = default;
};

class RecordingSpeech final : public Speech {
    Q_OBJECT
public:
    void say(const QString &text, SpeechRate rate) override;
    // Reads the file as the real voice does, and keeps it as played, or says the text.
    void play(const QString &soundFile, const QString &text, SpeechRate rate) override;
    void stop() override { ++m_stops; }
    void prepare() override { ++m_prepares; }
    SpeechAvailability availability() const override { return m_availability; }
    QString unavailableReason() const override { return m_reason; }

    // Stands for a computer without voice data or sound output: nothing said is recorded then.
    void makeUnavailable(const QString &reason);
    // Stands for a sound server that has come.
    void makeAvailable();

    const std::vector<Utterance> &said() const { return m_said; }
    // The texts said, in order.
    QStringList texts() const;
    // The recordings played, in order.
    const QStringList &played() const { return m_played; }
    int stops() const { return m_stops; }
    int prepares() const { return m_prepares; }
    void clear()
    {
        m_said.clear();
        m_played.clear();
        m_stops = 0;
        m_prepares = 0;
    }

private:
    std::vector<Utterance> m_said;
    QStringList m_played;
    int m_stops = 0;
    int m_prepares = 0;
    SpeechAvailability m_availability = SpeechAvailability::Available;
    QString m_reason;
};

// The speech service in use: espeak-ng's Hungarian voice, created on first use and ended with the
// application, unless a test installs another.
Speech &speech();
void setSpeech(Speech *service); // nullptr restores the real voice

} // namespace speech
