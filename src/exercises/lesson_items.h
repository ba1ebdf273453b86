// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// One item of the lesson asked on its own, in the form of its exercise: what a review run shows
// of it and the answers it takes.
#pragma once

#include "widgets/scene.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace exercises {

struct LessonItem {
    QString prompt;                      // the noun, the question, the sentence with its gap as "…"
    std::optional<widgets::Scene> scene; // the picture asked about, where the exercise shows one
    QStringList answers;                 // every answer the exercise takes
    QString solution;                    // what the exercise shows as the solution
    QString spoken;                      // said after a right answer or the solution
    QString item;                        // the text the learner's record knows the item by
    QString asked;                       // what is asked, in words: a picture by what it shows
    QString task;                        // what the learner is to type, in a line
    QString done;                        // the item answered, as a transcript shows it
};

// The item at position of exercise 1 to 5; nothing for a position the exercise never asks.
std::optional<LessonItem> lessonItem(int exercise, int position);

} // namespace exercises
