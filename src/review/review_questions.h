// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What a review run asks: the items due, each in the form its exercise or word list asks it.
#pragma once

#include "events/exercise_events.h"
#include "progress/list_identity.h"
#include "progress/memory_states.h"
#include "widgets/scene.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace review {

// How many items one run asks at most, unless the learner's settings say otherwise.
inline const QString kItemsPerRunSetting = QStringLiteral("review/itemsPerRun");
inline constexpr int kDefaultPerRun = 50;
int itemsPerRun();

struct ReviewQuestion {
    int exercise = 0;
    int position = 0;                    // a lesson item's position, a list entry's index
    QString source;                      // "Exercise 2" or the list's title
    QString prompt;
    QString promptComment;
    std::optional<widgets::Scene> scene; // a lesson picture
    QString picture;                     // a word list's image file
    QStringList answers;
    QString solution;
    QString spoken;
    QString sound;                       // a word list's recording, played instead of spoken
    events::ItemText item;               // what the record knows the item by
    bool answerIsHungarian = true;
    QString task;                        // what to type: "Type it in Hungarian."
    QString done;                        // the item as the transcript shows it once done
    QString gapBefore;                   // a list's bracketed gap: the sentence around it
    QString gapAfter;

    // The transcript's line for the item, answered with matched (one of its answers).
    QString transcriptLine(const QString &matched) const;
};

struct ReviewSet {
    std::vector<ReviewQuestion> questions;
    QStringList notes; // lists whose entries were skipped, once each
};

// The due items in the order given, at most limit of them; items of a list whose file is gone or
// changed since are skipped. A list's item is asked in the direction it is due in, from the
// first entry that says it, wherever that entry stands now.
ReviewSet makeReview(const std::vector<progress::DueItem> &due, const std::vector<progress::ListInfo> &lists,
                     int limit);

} // namespace review
