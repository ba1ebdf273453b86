// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Says aloud the Hungarian that the exercise windows hand on (or plays a word list's own recording
// of it), while the learner's "Say it aloud" switch is on, and keeps the last of each exercise for
// "Say it again".
#pragma once

#include "events/exercise_events.h"

#include <QObject>
#include <QString>

#include <map>

namespace speech {

// The learner's speech switches in the settings file.
inline const QString kSayAloudKey = QStringLiteral("speech/enabled");
inline const QString kSpeakSlowlyKey = QStringLiteral("speech/slow");

class SpokenWord : public QObject {
    Q_OBJECT
public:
    SpokenWord(); // follows exerciseEvents() from here on

    static bool sayAloud();
    // Says the exercise's last text (or plays its recording) again, while the switch is on.
    void sayAgain(int exercise);
    events::Spoken last(int exercise) const;
    void forget()
    {
        m_last.clear();
        m_toldWhyNotHeard = false;
    }

    // The first word of a run that cannot be heard brings one message with the reason; the
    // switch stays as the learner set it, and later words say nothing until one is heard.
    void tellWhyNotHeard(const QString &reason);

private:
    void remember(int exercise, const events::Spoken &spoken);

    std::map<int, events::Spoken> m_last;
    bool m_toldWhyNotHeard = false;
};

// The program's one, created on first use.
SpokenWord &spokenWord();

} // namespace speech
