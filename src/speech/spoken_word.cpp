// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/spoken_word.h"

#include "widgets/messages.h"
#include "platform/settings.h"
#include "speech/speech.h"

namespace speech {

namespace {

// Exercises 3 and 4 share a window, and "Say it again" there repeats its last sentence.
int windowOf(int exercise)
{
    return exercise == 4 ? 3 : exercise;
}

// The learner's "Speak slowly" is for the voice; a recording is played as it was made.
void say(const events::Spoken &spoken)
{
    const bool slow = platform::settings().flag(kSpeakSlowlyKey, false);
    const SpeechRate rate = slow ? SpeechRate::Slow : SpeechRate::Normal;
    if (spoken.sound.isEmpty())
        speech().say(spoken.text, rate);
    else
        speech().play(spoken.sound, spoken.text, rate);
}

} // namespace

SpokenWord::SpokenWord()
{
    events::ExerciseEvents &hub = events::exerciseEvents();
    connect(&hub, &events::ExerciseEvents::answered, this, [this](const events::AnswerEvent &answer) {
        // A wrong answer is never said: the learner would hear the mistake as if it were right.
        if (answer.verdict != events::Verdict::Wrong)
            remember(answer.exercise, {answer.spoken, answer.sound});
    });
    connect(&hub, &events::ExerciseEvents::itemPicked, this,
            [this](const events::ItemEvent &item) { remember(item.exercise, item.spoken); });
}

bool SpokenWord::sayAloud()
{
    return platform::settings().flag(kSayAloudKey, false);
}

void SpokenWord::remember(int exercise, const events::Spoken &spoken)
{
    if (spoken.text.isEmpty() && spoken.sound.isEmpty())
        return;
    m_last[windowOf(exercise)] = spoken;
    if (sayAloud())
        say(spoken);
}

void SpokenWord::sayAgain(int exercise)
{
    const events::Spoken spoken = last(exercise);
    if (sayAloud() && !(spoken.text.isEmpty() && spoken.sound.isEmpty()))
        say(spoken);
}

void SpokenWord::tellWhyNotHeard(const QString &reason)
{
    if (m_toldWhyNotHeard)
        return;
    m_toldWhyNotHeard = true;
    // After any box that is up: the word was asked for in the middle of an answer.
    widgets::afterMessages(this, [reason] {
        widgets::showMessage(
            QStringLiteral("Pitrenka"),
            QStringLiteral("Pitrenka cannot say the words aloud. %1\n\n\"Say it aloud\" stays on, and the "
                           "words are heard as soon as sound works; this is told once while Pitrenka runs. "
                           "Options > \"Say it aloud\" turns it off.")
                .arg(reason),
            widgets::MessageIcon::Information);
    });
}

events::Spoken SpokenWord::last(int exercise) const
{
    const auto found = m_last.find(windowOf(exercise));
    return found == m_last.end() ? events::Spoken() : found->second;
}

SpokenWord &spokenWord()
{
    static SpokenWord spoken;
    return spoken;
}

} // namespace speech
