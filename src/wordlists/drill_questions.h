// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the drill window asks of a word list: one question per active entry of the lesson chosen,
// in the direction chosen, with every answer that counts.
#pragma once

#include "listfiles/word_list.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace wordlists {

enum class Direction {
    ToHungarian,      // the other language's side asked, the Hungarian typed
    FromHungarian,    // the Hungarian shown, the other language's side typed
    DefinitionToWord, // a monolingual list: the comment (definition) shown, the word typed
};

struct Question {
    int entry = -1;         // index into listfiles::WordList::entries
    QString prompt;         // what is shown; for a gap, the sentence with the gap as "…"
    QString promptComment;  // the prompt side's comment, "" when none
    QString picture;        // an image path, "" when none
    QStringList answers;    // every answer that counts (alternatives split at ';' or ',', synonyms)
    QString solution;       // what "Solution" shows: the whole answer side as the file has it
    QString gapBefore;      // for a bracketed gap: the sentence around it, else both ""
    QString gapAfter;
    bool answerIsHungarian = false; // the Hungarian key map applies
    QString spoken;         // the Hungarian side to say (without brackets), "" when none
    QString sound;          // the Hungarian side's own sound file, played instead of speech
    // The entry as the learner's record knows it: its Hungarian side (or the side in its place)
    // and its other side (or, asked by definition, the definition), as shown, without brackets.
    QString item;
    QString other;
};

// Both sides of an entry as the record knows it (Question::item and Question::other), worked out
// without making the question.
struct EntrySides {
    QString item;
    QString other;
};
EntrySides entrySides(const listfiles::WordList &list, Direction direction, int entry);

// A run's questions as the entries they ask: a question is made whole only when it is asked, so
// that a list of 100,000 entries costs little more than the list.
struct QuestionSet {
    Direction direction = Direction::ToHungarian;
    std::vector<int> entries; // per question: its index into listfiles::WordList::entries
    int leftOut = 0;        // entries without the side asked or answered, skipped
    int duplicates = 0;     // entries asking what an earlier one asks, with the same answers, skipped
    QString leftOutNote;    // "3 entries without a Hungarian side were left out." or "", duplicates too

    int size() const { return int(entries.size()); }
    bool empty() const { return entries.empty(); }
    int entryOf(int k) const { return k >= 0 && k < size() ? entries[std::size_t(k)] : -1; }
};

// The directions a list can be drilled in (monolingual Hungarian: DefinitionToWord only). In a list
// of two languages neither of them Hungarian, the first language takes the Hungarian side's place.
std::vector<Direction> directionsOf(const listfiles::WordList &list);

// The language the answers are typed in, in the direction given: "Hungarian" for the Hungarian
// side, else the name the file gives (or its locale's language); "" when the file names neither.
QString answeredLanguage(const listfiles::WordList &list, Direction direction);

// lesson: an index into listfiles::WordList::lessons, or -1 for all entries.
QuestionSet makeQuestions(const listfiles::WordList &list, Direction direction, int lesson = -1);

// The question k of set, which makeQuestions made from list: k from 0 to set.size() - 1.
Question questionAt(const listfiles::WordList &list, const QuestionSet &set, int k);
// Every question of the set at once, for sets known to be small.
std::vector<Question> allQuestions(const listfiles::WordList &list, const QuestionSet &set);

} // namespace wordlists
