// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "review/review_questions.h"

#include "exercises/lesson_items.h"
#include "platform/settings.h"
#include "wordlists/drill_questions.h"
#include "wordlists/list_reading.h"
#include "wordlists/word_list.h"

#include <QFileInfo>

#include <algorithm>
#include <map>

namespace review {

namespace {

const QString kPerRunKey = QStringLiteral("review/itemsPerRun");

// A list's entries as its drill asks them first, by entry; empty when its file is gone or changed.
struct ListQuestions {
    QString title;
    std::map<int, wordlists::Question> byEntry;
    QString note;
};

ListQuestions readList(const progress::ListInfo &info)
{
    ListQuestions read;
    read.title = info.title;
    const wordlists::ReadOutcome outcome = wordlists::readWordList(info.path);
    if (!outcome.list) {
        read.note = QStringLiteral("The word list \"%1\" could not be read (%2), so its items were left out.")
                        .arg(info.title, QFileInfo::exists(info.path) ? outcome.problem
                                                                      : QStringLiteral("the file is gone"));
        return read;
    }
    if (!info.hash.isEmpty() && wordlists::contentHash(*outcome.list) != info.hash) {
        read.note = QStringLiteral("The word list \"%1\" has changed since you last answered it, so its items "
                                   "were left out. Open it to go through it again.")
                        .arg(info.title);
        return read;
    }
    const std::vector<wordlists::Direction> directions = wordlists::directionsOf(*outcome.list);
    const wordlists::QuestionSet set = wordlists::makeQuestions(
        *outcome.list, directions.empty() ? wordlists::Direction::ToHungarian : directions.front());
    // Every entry's question, found by its entry when the items due are put in order.
    for (int k = 0; k < set.size(); ++k)
        read.byEntry.emplace(set.entryOf(k), wordlists::questionAt(*outcome.list, set, k));
    return read;
}

ReviewQuestion fromList(const ListQuestions &list, const progress::DueItem &due, const wordlists::Question &question)
{
    ReviewQuestion asked;
    asked.exercise = due.exercise;
    asked.position = due.position;
    asked.source = list.title;
    asked.prompt = question.prompt;
    asked.promptComment = question.promptComment;
    asked.picture = question.picture;
    asked.answers = question.answers;
    asked.solution = question.solution;
    asked.spoken = question.spoken;
    asked.sound = question.sound;
    asked.item = question.spoken.isEmpty() ? question.solution : question.spoken;
    asked.answerIsHungarian = question.answerIsHungarian;
    return asked;
}

ReviewQuestion fromLesson(const progress::DueItem &due, const exercises::LessonItem &item)
{
    ReviewQuestion asked;
    asked.exercise = due.exercise;
    asked.position = due.position;
    asked.source = QStringLiteral("Exercise %1").arg(due.exercise);
    asked.prompt = item.prompt;
    asked.scene = item.scene;
    asked.answers = item.answers;
    asked.solution = item.solution;
    asked.spoken = item.spoken;
    asked.item = item.item;
    return asked;
}

} // namespace

int itemsPerRun()
{
    const int stored = platform::settings().number(kPerRunKey, kDefaultPerRun);
    return stored > 0 ? stored : kDefaultPerRun;
}

ReviewSet makeReview(const std::vector<progress::DueItem> &due, const std::vector<progress::ListInfo> &lists,
                     int limit)
{
    ReviewSet set;
    std::map<int, ListQuestions> read; // each list read once, when its first item comes
    for (const progress::DueItem &item : due) {
        if (int(set.questions.size()) >= limit)
            break;
        if (!progress::isListExercise(item.exercise)) {
            if (const std::optional<exercises::LessonItem> lesson = exercises::lessonItem(item.exercise, item.position))
                set.questions.push_back(fromLesson(item, *lesson));
            continue;
        }
        auto found = read.find(item.exercise);
        if (found == read.end()) {
            const auto info = std::find_if(lists.begin(), lists.end(),
                                           [&item](const progress::ListInfo &list) { return list.exercise == item.exercise; });
            if (info == lists.end())
                continue;
            found = read.emplace(item.exercise, readList(*info)).first;
            if (!found->second.note.isEmpty())
                set.notes << found->second.note;
        }
        const auto question = found->second.byEntry.find(item.position);
        if (question != found->second.byEntry.end())
            set.questions.push_back(fromList(found->second, item, question->second));
    }
    return set;
}

} // namespace review
