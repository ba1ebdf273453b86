// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "review/review_questions.h"

#include "exercises/lesson_items.h"
#include "platform/settings.h"
#include "wordlists/drill_questions.h"
#include "wordlists/entry_keys.h"
#include "listfiles/list_reading.h"
#include "listfiles/word_list.h"

#include <QFileInfo>

#include <algorithm>
#include <map>
#include <set>

namespace review {

namespace {

// A list's items due, each as the question of the first entry that says it, in the direction it
// is due in; empty when its file is gone or changed.
struct ListQuestions {
    QString title;
    std::map<qint64, ReviewQuestion> byKey;
    QString note;
};

// What to type for a list's question, in the language the list gives its answers.
QString listTask(const wordlists::Question &question, wordlists::Direction direction, const QString &language)
{
    const bool gap = !question.gapBefore.isEmpty() || !question.gapAfter.isEmpty();
    if (language.isEmpty()) {
        return gap ? QStringLiteral("Type the word missing from the sentence.")
                   : QStringLiteral("Type the other side of the list's entry.");
    }
    if (gap)
        return QStringLiteral("Type the word missing from the sentence, in %1.").arg(language);
    if (direction == wordlists::Direction::DefinitionToWord)
        return QStringLiteral("Type the word this defines, in %1.").arg(language);
    return QStringLiteral("Type it in %1.").arg(language);
}

ReviewQuestion fromList(const QString &title, int exercise, const wordlists::Question &question,
                        wordlists::Direction direction, const QString &language)
{
    ReviewQuestion asked;
    asked.exercise = exercise;
    asked.position = question.entry;
    asked.source = title;
    asked.prompt = question.prompt;
    asked.promptComment = question.promptComment;
    asked.picture = question.picture;
    asked.answers = question.answers;
    asked.solution = question.solution;
    asked.spoken = question.spoken;
    asked.sound = question.sound;
    asked.item = wordlists::itemTextOf(question, direction);
    asked.answerIsHungarian = question.answerIsHungarian;
    asked.task = listTask(question, direction, language);
    asked.done = QStringLiteral("%1 \u2014 %2").arg(question.prompt, question.solution);
    asked.gapBefore = question.gapBefore;
    asked.gapAfter = question.gapAfter;
    return asked;
}

// Finds the entries whose keys are due. Every entry is looked at, duplicates too (a duplicate
// drilled in a lesson of its own is due under the key its twin has), and entries made inactive
// since: what was learnt is reviewed, or it would stay due for ever. What older versions recorded
// in no known direction is asked in the list's first, the only one they reviewed.
void findDue(const listfiles::WordList &list, const progress::ListInfo &info, const std::set<qint64> &due,
             ListQuestions &read)
{
    const std::vector<wordlists::Direction> directions = wordlists::directionsOf(list);
    wordlists::forEachEntryKey(list, [&](int entry, std::optional<wordlists::Direction> direction, qint64 key) {
        if (!due.contains(key) || read.byKey.contains(key))
            return;
        wordlists::QuestionSet set;
        set.direction = direction.value_or(directions.front());
        set.entries = {entry};
        const wordlists::Question question = wordlists::questionAt(list, set, 0);
        if (question.entry >= 0 && !question.answers.isEmpty())
            read.byKey.emplace(key, fromList(info.title, info.exercise, question, set.direction,
                                             wordlists::answeredLanguage(list, set.direction)));
    });
}

ListQuestions readList(const progress::ListInfo &info, const std::set<qint64> &due)
{
    ListQuestions read;
    read.title = info.title;
    const listfiles::ReadOutcome outcome = listfiles::readWordList(info.path);
    if (!outcome.list) {
        read.note = QStringLiteral("The word list \"%1\" could not be read (%2), so its items were left out.")
                        .arg(info.title, QFileInfo::exists(info.path) ? outcome.problem
                                                                      : QStringLiteral("the file is gone"));
        return read;
    }
    if (!info.hash.isEmpty() && listfiles::contentHash(*outcome.list) != info.hash) {
        read.note = QStringLiteral("The word list \"%1\" has changed since you last answered it, so its items "
                                   "were left out. Open it to go through it again.")
                        .arg(info.title);
        return read;
    }
    findDue(*outcome.list, info, due, read);
    return read;
}

ReviewQuestion fromLesson(const progress::DueItem &due, const exercises::LessonItem &item)
{
    ReviewQuestion asked;
    asked.exercise = due.exercise;
    asked.position = int(due.key);
    asked.source = QStringLiteral("Exercise %1").arg(due.exercise);
    asked.prompt = item.prompt;
    asked.scene = item.scene;
    asked.answers = item.answers;
    asked.solution = item.solution;
    asked.spoken = item.spoken;
    asked.item = events::ItemText(item.item);
    asked.task = item.task;
    asked.done = item.done;
    return asked;
}

} // namespace

QString ReviewQuestion::transcriptLine(const QString &matched) const
{
    if (gapBefore.isEmpty() && gapAfter.isEmpty())
        return done;
    return gapBefore + matched + gapAfter;
}

int itemsPerRun()
{
    const int stored = platform::settings().number(kItemsPerRunSetting, kDefaultPerRun);
    return stored > 0 ? stored : kDefaultPerRun;
}

ReviewSet makeReview(const std::vector<progress::DueItem> &due, const std::vector<progress::ListInfo> &lists,
                     int limit)
{
    ReviewSet set;
    std::map<int, std::set<qint64>> dueInList;
    for (const progress::DueItem &item : due) {
        if (progress::isListExercise(item.exercise))
            dueInList[item.exercise].insert(item.key);
    }
    std::map<int, ListQuestions> read; // each list read once, when its first item comes
    for (const progress::DueItem &item : due) {
        if (int(set.questions.size()) >= limit)
            break;
        if (!progress::isListExercise(item.exercise)) {
            if (const std::optional<exercises::LessonItem> lesson = exercises::lessonItem(item.exercise, int(item.key)))
                set.questions.push_back(fromLesson(item, *lesson));
            continue;
        }
        auto found = read.find(item.exercise);
        if (found == read.end()) {
            const auto info = std::find_if(lists.begin(), lists.end(),
                                           [&item](const progress::ListInfo &list) { return list.exercise == item.exercise; });
            if (info == lists.end())
                continue;
            found = read.emplace(item.exercise, readList(*info, dueInList[item.exercise])).first;
            if (!found->second.note.isEmpty())
                set.notes << found->second.note;
        }
        const auto question = found->second.byKey.find(item.key);
        if (question != found->second.byKey.end())
            set.questions.push_back(question->second);
    }
    return set;
}

} // namespace review
