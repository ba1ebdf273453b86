// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlists/drill_questions.h"

#include <QHash>
#include <QLocale>

#include <algorithm>
#include <numeric>
#include <optional>

using namespace Qt::StringLiterals;

namespace wordlists {

namespace {

// Falls back to column 0 when the list names no valid Hungarian column: hungarian -1 with two
// languages gives 0, so the first column stands in for Hungarian.
int hungarianSide(const listfiles::WordList &list)
{
    return list.hungarian >= 0 && list.hungarian < int(list.languages.size()) ? list.hungarian : 0;
}

// The first column other than the Hungarian one, or -1 on a one-language list; translationOf turns
// -1 into an empty translation.
int otherSide(const listfiles::WordList &list, int hungarian)
{
    for (int i = 0; i < int(list.languages.size()); ++i) {
        if (i != hungarian)
            return i;
    }
    return -1;
}

const listfiles::Translation &translationOf(const listfiles::Entry &entry, int side)
{
    static const listfiles::Translation none;
    return side >= 0 && side < int(entry.translations.size()) ? entry.translations[side] : none;
}

// Most texts need nothing done: they are then shared, not copied.
bool isTidy(const QString &text)
{
    // Starting as a space makes a leading space count as a second space, so " a" is not tidy.
    QChar previous = u' ';
    for (const QChar c : text) {
        // Brackets, whitespace other than a plain space (tab, line break, no-break space), or a
        // space after a space all need work: "a  b" fails at its second space.
        if (c == u'[' || c == u']' || (c.isSpace() && (c != u' ' || previous == u' ')))
            return false;
        previous = c;
    }
    // A trailing space fails too; empty text is tidy. A tidy text is one withoutBrackets would
    // leave unchanged, so it can be returned as it is.
    return previous != u' ' || text.isEmpty();
}

QString withoutBrackets(const QString &text)
{
    if (isTidy(text))
        return text;
    // Brackets removed, then whitespace trimmed and collapsed: "[big]  dog " becomes "big dog".
    QString copy = text;
    copy.remove(u'[');
    copy.remove(u']');
    return copy.simplified();
}

// before and after keep their spaces as written, because the prompt joins them around an ellipsis.
struct Gap {
    QString before;
    QString inside;
    QString after;
};

// The first [bracketed] part with words in it; further brackets are only dropped.
std::optional<Gap> gapIn(const QString &text)
{
    const qsizetype open = text.indexOf(u'[');
    if (open < 0)
        return std::nullopt;
    // The gap runs from the first '[' to the first ']' after it; without either there is no gap.
    const qsizetype close = text.indexOf(u']', open + 1);
    if (close < 0)
        return std::nullopt;
    Gap gap{text.left(open), text.sliced(open + 1, close - open - 1).simplified(), text.sliced(close + 1)};
    // A nested '[' is dropped from the inside; an inside left empty, as in "[ ]", means no gap,
    // and the text is asked as a plain answer.
    if (gap.inside.remove(u'[').isEmpty())
        return std::nullopt;
    // Later brackets are removed around the gap: "The [dog] is [big]" gives "The ", "dog" and " is
    // big".
    gap.before.remove(u'[').remove(u']');
    gap.after.remove(u'[').remove(u']');
    return gap;
}

// The whole text counts, and so does each part between ';' and ','.
QStringList alternatives(const QString &text)
{
    QStringList answers;
    const QString whole = withoutBrackets(text);
    if (!whole.isEmpty())
        answers.append(whole);
    if (whole.contains(u';') || whole.contains(u',')) {
        // A copy is edited so whole keeps its separators; ';' becomes ',' so one split serves
        // both. "run, go; walk" yields the whole, then "run", "go", "walk", each once.
        for (const QString &part : QString(whole).replace(u';', u',').split(u',', Qt::SkipEmptyParts)) {
            const QString trimmed = part.simplified();
            if (!trimmed.isEmpty() && !answers.contains(trimmed))
                answers.append(trimmed);
        }
    }
    return answers;
}

// Equal for the same prompt with the same answers in any order.
std::size_t sameQuestionKey(const Question &question)
{
    std::size_t answers = 0;
    // Adding the hashes makes the key independent of the answers' order; plainKey repeats this
    // formula for a single answer, so the two must change together.
    for (const QString &answer : question.answers)
        answers += qHash(answer);
    return qHash(question.prompt) ^ (answers * 31);
}

bool sameQuestion(const Question &a, const Question &b)
{
    // Answers within a question are already distinct, so equal counts plus containment mean the
    // same set. Only prompt and answers count: entries differing just in comment, picture or sound
    // are duplicates.
    if (a.prompt != b.prompt || a.answers.size() != b.answers.size())
        return false;
    return std::all_of(a.answers.cbegin(), a.answers.cend(),
                       [&](const QString &answer) { return b.answers.contains(answer); });
}

QString sideName(const listfiles::WordList &list, int side)
{
    if (side == list.hungarian)
        return u"Hungarian"_s;
    const QString name = side >= 0 && side < int(list.languages.size()) ? list.languages[side].name : QString();
    return name.isEmpty() ? u"second"_s : name;
}

QString article(const QString &word)
{
    return !word.isEmpty() && u"AEIOUaeiou"_s.contains(word.at(0)) ? u"an"_s : u"a"_s;
}

// "3 entries without a Hungarian side were left out."
QString leftOutSentence(int count, const QString &without)
{
    return count == 1 ? u"1 entry without %1 was left out."_s.arg(without)
                      : u"%1 entries without %2 were left out."_s.arg(QString::number(count), without);
}

QString sideWithout(const listfiles::WordList &list, int side)
{
    const QString name = sideName(list, side);
    return u"%1 %2 side"_s.arg(article(name), name);
}

// Columns asked and answered, either -1 when the list lacks it; definitions means the prompt is
// the Hungarian side's comment.
struct Sides {
    int asked;
    int answered;
    bool definitions;
};

Sides sidesOf(const listfiles::WordList &list, Direction direction)
{
    const int hungarian = hungarianSide(list);
    const int other = otherSide(list, hungarian);
    // ToHungarian asks the other side for the Hungarian, FromHungarian the reverse,
    // DefinitionToWord asks and answers the Hungarian side. With Hungarian at 1 of two columns,
    // ToHungarian gives asked 0, answered 1.
    return {direction == Direction::ToHungarian ? other : hungarian,
            direction == Direction::FromHungarian ? other : hungarian, direction == Direction::DefinitionToWord};
}

// The Hungarian side (or the side in its place) and the other side, or the definition when a
// definition is asked.
EntrySides entrySides(const listfiles::WordList &list, const Sides &sides, const listfiles::Entry &entry)
{
    const int hungarian = hungarianSide(list);
    const listfiles::Translation &word = translationOf(entry, hungarian);
    return {withoutBrackets(word.text),
            withoutBrackets(sides.definitions ? word.comment() : translationOf(entry, otherSide(list, hungarian)).text)};
}

enum class Lacks { Nothing, Answer, Prompt };

// The question of one entry, or what it lacks to be one.
Question questionOf(const listfiles::WordList &list, const Sides &sides, int index, Lacks &lacks)
{
    const listfiles::Entry &entry = list.entries[std::size_t(index)];
    const listfiles::Translation &answer = translationOf(entry, sides.answered);
    const listfiles::Translation &prompt = translationOf(entry, sides.asked);
    Question question;
    lacks = Lacks::Answer;
    if (answer.isEmpty())
        return question;
    const QString askedText = withoutBrackets(sides.definitions ? prompt.comment() : prompt.text);
    const std::optional<Gap> gap = gapIn(answer.text);
    if (askedText.isEmpty() && !gap) {
        lacks = Lacks::Prompt;
        return question;
    }

    question.entry = index;
    if (gap) {
        // The sentence itself is the question; the other side, when there is one, is the hint.
        question.prompt = gap->before + u"…"_s + gap->after;
        question.gapBefore = gap->before;
        question.gapAfter = gap->after;
        question.answers = alternatives(gap->inside);
        // The hint is the other side, or, when that is empty, the answer side's comment.
        question.promptComment = askedText.isEmpty() ? answer.comment() : askedText;
    } else {
        question.prompt = askedText;
        question.promptComment = sides.definitions ? QString() : prompt.comment();
        question.answers = alternatives(answer.text);
        for (const QString &synonym : answer.synonyms()) {
            const QString plain = withoutBrackets(synonym);
            if (!plain.isEmpty() && !question.answers.contains(plain))
                question.answers.append(plain);
        }
    }
    // No answers survive, e.g. a text of only brackets and whitespace; lacks is still Answer, so
    // the caller leaves the entry out.
    if (question.answers.isEmpty())
        return question;
    lacks = Lacks::Nothing;
    question.picture = prompt.image().isEmpty() ? answer.image() : prompt.image();
    question.solution = answer.text;
    // Against list.hungarian, not hungarianSide: false when the list names no Hungarian side,
    // though column 0 stands in for it.
    question.answerIsHungarian = sides.answered == list.hungarian;
    EntrySides known = entrySides(list, sides, entry);
    question.item = std::move(known.item);
    question.other = std::move(known.other);
    if (list.hungarian >= 0) {
        const listfiles::Translation &spoken = translationOf(entry, list.hungarian);
        question.spoken = withoutBrackets(spoken.text);
        question.sound = spoken.sound();
    }
    return question;
}

// The key sameQuestionKey() gives the entry's question, worked out without making the question,
// for the common entry: a tidy prompt, and one tidy answer without a gap, separators or synonyms.
// Empty for any other entry, whose question is then made in full.
std::optional<std::size_t> plainKey(const listfiles::WordList &list, const Sides &sides, int index)
{
    const listfiles::Entry &entry = list.entries[std::size_t(index)];
    const listfiles::Translation &answer = translationOf(entry, sides.answered);
    const listfiles::Translation &prompt = translationOf(entry, sides.asked);
    const QString &asked = sides.definitions ? prompt.comment() : prompt.text;
    const QString &answered = answer.text;
    if (asked.isEmpty() || answered.isEmpty() || !answer.synonyms().isEmpty() || !isTidy(asked) || !isTidy(answered)
        || answered.contains(u';') || answered.contains(u','))
        return std::nullopt;
    // Tidy texts without ';', ',' or synonyms (and so without a gap) make questionOf give the
    // asked text as prompt and the answer text as its one answer, so this equals sameQuestionKey
    // of that question.
    return qHash(asked) ^ (qHash(answered) * 31);
}

} // namespace

std::vector<Direction> directionsOf(const listfiles::WordList &list)
{
    // Two or more languages give both word directions; one gives definitions to words; none gives
    // nothing to drill.
    if (list.languages.size() >= 2)
        return {Direction::ToHungarian, Direction::FromHungarian};
    if (list.languages.size() == 1)
        return {Direction::DefinitionToWord};
    return {};
}

QuestionSet makeQuestions(const listfiles::WordList &list, Direction direction, int lesson)
{
    const Sides sides = sidesOf(list, direction);
    const bool definitions = sides.definitions;
    const int asked = sides.asked;
    const int answered = sides.answered;

    std::vector<int> indexes;
    // A lesson in range gives its entries, skipping indexes outside the list; any other lesson, -1
    // included, gives every entry.
    if (lesson >= 0 && lesson < int(list.lessons.size())) {
        for (const int index : list.lessons[lesson].entries) {
            if (index >= 0 && index < int(list.entries.size()))
                indexes.push_back(index);
        }
    } else {
        indexes.resize(list.entries.size());
        std::iota(indexes.begin(), indexes.end(), 0);
    }

    QuestionSet set;
    set.direction = direction;
    set.entries.reserve(indexes.size());
    int withoutAnswer = 0;
    int withoutPrompt = 0;
    QHash<std::size_t, int> seen; // key → the question's position in the set
    seen.reserve(qsizetype(indexes.size()));
    for (const int index : indexes) {
        if (list.entries[std::size_t(index)].inactive)
            continue;
        Lacks lacks = Lacks::Nothing;
        std::optional<Question> question;
        // The cheap key first; a full question is built only when that key is unavailable or
        // repeats.
        std::optional<std::size_t> key = plainKey(list, sides, index);
        if (!key) {
            question = questionOf(list, sides, index, lacks);
            if (lacks != Lacks::Nothing) {
                ++(lacks == Lacks::Prompt ? withoutPrompt : withoutAnswer);
                continue;
            }
            key = sameQuestionKey(*question);
        }

        // One question per key: a different question of the same key (one in billions) is kept
        // without taking the key.
        const auto earlier = seen.constFind(*key);
        if (earlier == seen.cend()) {
            // set.size() is the position the entry takes at the push below.
            seen.insert(*key, set.size());
        } else {
            // Built only now for a plain entry; the earlier question is rebuilt from its entry to
            // compare in full.
            if (!question)
                question = questionOf(list, sides, index, lacks);
            if (sameQuestion(questionAt(list, set, earlier.value()), *question)) {
                // A true duplicate is counted and dropped; the first entry with that question
                // stays.
                ++set.duplicates;
                continue;
            }
        }
        set.entries.push_back(index);
    }
    set.entries.shrink_to_fit();

    // Duplicates are not in leftOut; they have their own count.
    set.leftOut = withoutAnswer + withoutPrompt;
    QStringList sentences;
    if (withoutAnswer > 0)
        sentences.append(leftOutSentence(withoutAnswer, sideWithout(list, answered)));
    if (withoutPrompt > 0)
        sentences.append(leftOutSentence(withoutPrompt, definitions ? u"a definition"_s : sideWithout(list, asked)));
    if (set.duplicates > 0)
        sentences.append(set.duplicates == 1 ? u"1 duplicate entry was left out."_s
                                             : u"%1 duplicate entries were left out."_s.arg(set.duplicates));
    // For example "2 entries without a Hungarian side were left out. 1 duplicate entry was left
    // out."; empty when nothing was left out.
    set.leftOutNote = sentences.join(u' ');
    return set;
}

QString answeredLanguage(const listfiles::WordList &list, Direction direction)
{
    const int side = sidesOf(list, direction).answered;
    if (side == list.hungarian)
        return u"Hungarian"_s;
    // Out of range, e.g. FromHungarian on a one-language list (other side -1), gives no name.
    if (side < 0 || side >= int(list.languages.size()))
        return {};
    const listfiles::Language &language = list.languages[std::size_t(side)];
    if (!language.name.trimmed().isEmpty())
        return language.name.trimmed();
    // Without a name, the locale code's language is used ("de" gives German); an empty or
    // unrecognised code gives an empty string.
    const QLocale::Language named = language.locale.isEmpty() ? QLocale::AnyLanguage : QLocale(language.locale).language();
    return named == QLocale::AnyLanguage || named == QLocale::C ? QString() : QLocale::languageToString(named);
}

EntrySides entrySides(const listfiles::WordList &list, Direction direction, int entry)
{
    if (entry < 0 || entry >= int(list.entries.size()))
        return {};
    return entrySides(list, sidesOf(list, direction), list.entries[std::size_t(entry)]);
}

Question questionAt(const listfiles::WordList &list, const QuestionSet &set, int k)
{
    const int index = set.entryOf(k);
    // A position that maps to no valid entry gives an empty question.
    if (index < 0 || index >= int(list.entries.size()))
        return {};
    Lacks lacks = Lacks::Nothing;
    return questionOf(list, sidesOf(list, set.direction), index, lacks);
}

std::vector<Question> allQuestions(const listfiles::WordList &list, const QuestionSet &set)
{
    std::vector<Question> questions;
    questions.reserve(set.entries.size());
    for (int k = 0; k < set.size(); ++k)
        questions.push_back(questionAt(list, set, k));
    return questions;
}

} // namespace wordlists
