// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/lesson_items.h"

#include "exercises/articles/article_rules.h"
#include "exercises/articles/word_table.h"
#include "exercises/gap_fill/gap_fill_rules.h"
#include "exercises/gap_fill/sentences.h"
#include "exercises/noun_pictures/noun_table.h"
#include "exercises/picture_questions/answer_rules.h"
#include "exercises/picture_questions/picture_table.h"
#include "speech/spoken_text.h"

namespace exercises {

namespace {

// Turns an exercise number and a position into a LessonItem: prompt, accepted answers, solution,
// spoken form, item text, question asked, task and finished line. lessonItem dispatches on the
// exercise to one builder per content table. Each builder checks the position against its table
// and returns nothing outside it, so callers can probe positions freely.
constexpr int kExerciseArticles = 1;
constexpr int kExercisePictureQuestions = 2;
constexpr int kExerciseGapFill = 3;
constexpr int kExerciseGapFillPlus = 4;
constexpr int kExerciseNounPictures = 5;

// The ellipsis stands in for the missing word in prompts.
const QString kGap = QStringLiteral("\u2026");

template <typename Table>
bool inside(const Table &table, int position)
{
    return position >= 0 && position < int(table.size());
}

std::optional<LessonItem> article(int position)
{
    // Position 0 is inside the table but yields nothing, like positions past kLastAsked.
    if (position < articles::kFirstAsked || position > articles::kLastAsked)
        return std::nullopt;
    const articles::ArticleWord &word = articles::wordTable().at(std::size_t(position));
    LessonItem item;
    item.prompt = kGap + QLatin1Char(' ') + word.noun;
    item.answers = {word.article};
    item.solution = word.article + QLatin1Char(' ') + word.noun;
    item.spoken = articles::spokenAnswer(word.article, word.noun);
    item.item = item.solution;
    item.asked = item.prompt;
    item.task = QStringLiteral("Type the article that goes before the noun: \"a\" or \"az\".");
    item.done = item.solution;
    return item;
}

std::optional<LessonItem> pictureQuestion(int position)
{
    const auto &table = picture_questions::pictureTable();
    if (!inside(table, position))
        return std::nullopt;
    const picture_questions::PictureQuestion &picture = table.at(std::size_t(position));
    const picture_questions::ExpectedAnswers expected =
        picture_questions::expectedAnswers(picture.reply, picture.subject, picture.pronoun, picture.predicate);
    LessonItem item;
    item.prompt = picture.question;
    item.scene = picture.scene;
    // The full answer is also the solution.
    item.answers = {expected.answerFull, expected.answerShort, expected.answerBare, expected.answerPronoun};
    item.solution = expected.answerFull;
    item.spoken = picture_questions::spokenAnswer(expected);
    item.item = picture.question;
    item.asked = item.prompt;
    item.task = QStringLiteral("Answer the question about the picture in a full sentence, beginning with \"Igen\" "
                               "or \"Nem\".");
    item.done = picture.question + QStringLiteral(" \u2014 ") + expected.answerFull;
    return item;
}

// Exercises 3 and 4 share the sentences: their Plus runs ask beyond their own range.
std::optional<LessonItem> gapSentence(int exercise, int position)
{
    if (!inside(gap_fill::sentences(), position))
        return std::nullopt;
    const gap_fill::Sentence &sentence = gap_fill::sentences().at(std::size_t(position));
    LessonItem item;
    // Position 2 gives "Ő bolgár …." and position 19 gives "Ön … az orvos?".
    item.prompt = gap_fill::transcriptAddition(sentence.begin, kGap, sentence.end).trimmed();
    item.answers = {sentence.answer};
    item.solution = sentence.answer;
    item.spoken = gap_fill::spokenSentence(sentence.begin, sentence.answer, sentence.end);
    item.item = gap_fill::transcriptAddition(sentence.begin, sentence.answer, sentence.end).trimmed();
    item.asked = item.prompt;
    // The verbs' gap may take no word at all; an adjective's gap always takes one.
    item.task = exercise == kExerciseGapFill
                    ? QStringLiteral("Type the word missing from the sentence, or nothing where no word belongs.")
                    : QStringLiteral("Type the missing adjective: the opposite of the other one in the sentence.");
    // simplified turns an empty gap's double space into one, so position 19's finished line is "Ön
    // az orvos?".
    item.done = item.item.simplified();
    return item;
}

std::optional<LessonItem> nounPicture(int position)
{
    const auto &table = noun_pictures::nounPictures();
    if (!inside(table, position))
        return std::nullopt;
    const noun_pictures::NounPicture &picture = table.at(std::size_t(position));
    LessonItem item;
    item.prompt = QStringLiteral("What is in the picture?");
    item.scene = picture.scene;
    item.answers = {picture.noun};
    item.solution = picture.noun;
    item.spoken = speech::spokenText(picture.noun);
    item.item = picture.noun;
    // Unlike the fixed prompt, the question asked is the scene description.
    item.asked = picture.scene.description;
    item.task = QStringLiteral("Type the Hungarian noun for what the picture shows.");
    item.done = picture.noun;
    return item;
}

} // namespace

std::optional<LessonItem> lessonItem(int exercise, int position)
{
    switch (exercise) {
    case kExerciseArticles:
        return article(position);
    case kExercisePictureQuestions:
        return pictureQuestion(position);
    case kExerciseGapFill:
    case kExerciseGapFillPlus:
        return gapSentence(exercise, position);
    case kExerciseNounPictures:
        return nounPicture(position);
    // Any other exercise number yields no item.
    default:
        return std::nullopt;
    }
}

} // namespace exercises
