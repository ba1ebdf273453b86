// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What happens in an exercise run, told by the exercise windows to the services that follow the
// learner (the spoken word, the learner's record). A window only emits; it never waits for them.
#pragma once

#include <QObject>
#include <QString>

namespace events {

enum class Verdict { Right, Wrong, Shown };

struct RunEvent {
    int exercise = 0;  // 1 to 5, or a word list's number (1000 and above)
    int mode = 0;      // the exercise's run kind: 0 normal, 1 Plus, 2 practising mistakes
    int errors = 0;    // wrong answers in the run, at its end
    qint64 durationMs = 0;
};

// What is said for an item: its Hungarian text, or the word list's own recording of it, played
// in its place when there is one.
struct Spoken {
    Spoken() = default;
    // Not explicit: most items have only a text, and hand it on as it is.
    Spoken(const QString &text, const QString &sound = {}) : text(text), sound(sound) {}
    QString text;
    QString sound; // a sound file's absolute path, "" when none
};

// What the learner's record knows an item by: a lesson item by its Hungarian text, a word list's
// entry by both its sides as shown and the direction asked.
struct ItemText {
    ItemText() = default;
    // Not explicit: a lesson item has its text alone.
    ItemText(const QString &item, const QString &other = {}, int direction = -1)
        : item(item), other(other), direction(direction)
    {
    }
    QString item;   // the Hungarian text (a list's Hungarian side, or the side in its place)
    QString other;  // a list entry's other side (or its definition)
    int direction = -1; // a list's direction asked (wordlists::Direction), -1 for a lesson item
};

struct AnswerEvent {
    int exercise = 0;
    int mode = 0;
    int position = 0;  // the item's position in the exercise's content table
    QString typed;     // the answer as the learner typed it (empty for a shown solution)
    Verdict verdict = Verdict::Wrong;
    bool firstTry = true; // no wrong answer to this item before, in this run
    QString spoken;    // the Hungarian text to say for it (empty: nothing to say)
    QString sound;     // a recording to play instead of saying spoken, "" when none
    QString item;      // the Hungarian text the item is known by in the learner's record
    bool slip = false; // wrong, but right except for accents or upper/lower case
    QString other;     // a list entry's other side, and the direction asked (-1: a lesson item)
    int direction = -1;
};

struct ItemEvent {
    int exercise = 0;
    int position = 0;
    QString spoken; // Exercise 2's question of a picked picture, Exercise 5's noun of a named picture
};

class ExerciseEvents : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void runStarted(const RunEvent &run);
    void runCompleted(const RunEvent &run);
    void answered(const AnswerEvent &answer); // right, wrong, or a solution shown
    void itemPicked(const ItemEvent &item);
};

// The one hub of the program.
ExerciseEvents &exerciseEvents();

} // namespace events
