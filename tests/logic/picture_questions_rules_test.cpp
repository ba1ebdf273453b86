// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Exercise 2 without its window: the four accepted answers, capitalising a typed answer and
// collapsing its double spaces.
#include "exercises/picture_questions/answer_rules.h"
#include "exercises/picture_questions/picture_table.h"

#include <QTest>

using namespace exercises::picture_questions;
using namespace Qt::Literals::StringLiterals;

namespace {

// Just enough of a text box for collapseDoubleSpaces; it keeps every edit it was asked to make.
struct FakeBox {
    // The box's whole text; replaceSelection edits it in place, so after the call it holds what
    // the box would show.
    QString content;
    // The selection as an offset and a length into content, as select last set them.
    int start = 0;
    int length = 0;
    // Counts replaceSelection calls, so a test can check that a text needing several fixes was
    // still edited only once.
    int replacements = 0;

    QString text() const { return content; }
    void select(int s, int l)
    {
        start = s;
        length = l;
    }
    // Replaces exactly the selected range, so a wrong offset or length from collapseDoubleSpaces
    // shows up as wrong text.
    void replaceSelection(const QString &with)
    {
        content.replace(start, length, with);
        ++replacements;
    }
};

// Builds the expected answers for row k of the picture table from its reply, subject, pronoun and
// predicate, the same fields the exercise uses.
ExpectedAnswers answersOf(int k)
{
    const PictureQuestion &row = pictureTable().at(std::size_t(k));
    return expectedAnswers(row.reply, row.subject, row.pronoun, row.predicate);
}

} // namespace

class PictureQuestionsRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives a picture and its four accepted forms. Picture 4 shows how they differ: the
    // full form keeps the name (Anna), the pronoun form puts ő in its place, the bare form drops
    // the subject, and the short form is a fixed "nem az".
    void expected_data()
    {
        QTest::addColumn<int>("picture");
        QTest::addColumn<QString>("full");
        QTest::addColumn<QString>("shortForm");
        QTest::addColumn<QString>("bare");
        QTest::addColumn<QString>("pronoun");
        QTest::addRow("0 yes") << 0 << u"Igen, ez autó."_s << u"Igen, az."_s << u"Igen, autó."_s
                               << u"Igen, ez autó."_s;
        QTest::addRow("1 no") << 1 << u"Nem, ez nem szálloda."_s << u"Nem, nem az."_s << u"Nem, nem szálloda."_s
                              << u"Nem, ez nem szálloda."_s;
        QTest::addRow("4 no, a name") << 4 << u"Nem, Anna nem magyar."_s << u"Nem, nem az."_s
                                      << u"Nem, nem magyar."_s << u"Nem, ő nem magyar."_s;
        QTest::addRow("5 no, ő") << 5 << u"Nem, ő nem mérnök."_s << u"Nem, nem az."_s << u"Nem, nem mérnök."_s
                                 << u"Nem, ő nem mérnök."_s;
        QTest::addRow("6 yes, two words") << 6 << u"Igen, Szabó Sándor sofőr."_s << u"Igen, az."_s
                                          << u"Igen, sofőr."_s << u"Igen, ő sofőr."_s;
    }
    // QTEST compares each field against the column of that name in the current row.
    void expected()
    {
        QFETCH(int, picture);
        const ExpectedAnswers answers = answersOf(picture);
        QTEST(answers.answerFull, "full");
        QTEST(answers.answerShort, "shortForm");
        QTEST(answers.answerBare, "bare");
        QTEST(answers.answerPronoun, "pronoun");
    }

    // Pictures 0, 3, 6 and 7 take a yes and all others a no. The prefix keeps its trailing space,
    // and the negation is empty for a yes and "nem " for a no, so they can be joined straight onto
    // the words that follow.
    void prefixAndNegationFollowTheReply()
    {
        for (int k = 0; k < kPictureCount; ++k) {
            const ExpectedAnswers answers = answersOf(k);
            const bool yes = k == 0 || k == 3 || k == 6 || k == 7;
            QCOMPARE(answers.yesNoPrefix, yes ? u"Igen, "_s : u"Nem, "_s);
            QCOMPARE(answers.negation, yes ? QString() : u"nem "_s);
        }
    }

    // Spaces around an answer are allowed, but a missing full stop, a small initial, an empty
    // answer or a yes to a no picture are refused.
    void accepts_data()
    {
        QTest::addColumn<int>("picture");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addRow("short with spaces around") << 1 << u"  Nem, nem az.  "_s << true;
        QTest::addRow("bare without its full stop") << 6 << u"Igen, sofőr"_s << false;
        QTest::addRow("small initial") << 0 << u"igen, az."_s << false;
        QTest::addRow("empty") << 0 << QString() << false;
        QTest::addRow("yes to a no picture") << 4 << u"Igen, az."_s << false;
    }
    void accepts()
    {
        QFETCH(int, picture);
        QFETCH(QString, typed);
        QTEST(answersOf(picture).accepts(typed), "accepted");
    }

    // The text is trimmed at both ends, yet "changed" is true only when a letter's case changed:
    // trimming alone gives false. Only a lower-case letter in first place is raised, including ő,
    // ű and á. A leading line break is left in place and stops the capital.
    void capitalise_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("changed");
        QTest::addRow("small i") << u"igen, az."_s << u"Igen, az."_s << true;
        QTest::addRow("already capital") << u"Igen, az."_s << u"Igen, az."_s << false;
        QTest::addRow("trimmed at both ends") << u"  Nem, nem az. "_s << u"Nem, nem az."_s << false;
        QTest::addRow("ő to Ő") << u"ő sofőr."_s << u"Ő sofőr."_s << true;
        QTest::addRow("ű to Ű") << u"űr"_s << u"Űr"_s << true;
        QTest::addRow("á to Á after spaces") << u"  áll"_s << u"Áll"_s << true;
        QTest::addRow("digit first") << u"2 autó"_s << u"2 autó"_s << false;
        QTest::addRow("punctuation first") << u", az."_s << u", az."_s << false;
        QTest::addRow("only spaces") << u"   "_s << QString() << false;
        QTest::addRow("empty") << QString() << QString() << false;
        QTest::addRow("line break stays") << u"\nigen"_s << u"\nigen"_s << false;
    }
    void capitalise()
    {
        QFETCH(QString, typed);
        const CapitalisedAnswer capitalised = capitaliseFirst(typed);
        QTEST(capitalised.text, "result");
        QTEST(capitalised.changed, "changed");
    }

    // Only plain spaces count. A run of two or more becomes one space, and all runs are fixed in a
    // single edit. A tab or a no-break space breaks a run, so "a \t b" stays as typed.
    void collapse_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("replacements"); // the box is edited once at most, however many runs
        QTest::addRow("two after the comma") << u"igen,  az."_s << u"igen, az."_s << 1;
        QTest::addRow("five in a row") << u"Nem,     nem az."_s << u"Nem, nem az."_s << 1;
        QTest::addRow("two places") << u"Nem,  nem  az."_s << u"Nem, nem az."_s << 1;
        QTest::addRow("single spaces stay") << u" Igen, az. "_s << u" Igen, az. "_s << 0;
        QTest::addRow("only spaces") << u"    "_s << u" "_s << 1;
        QTest::addRow("tab between spaces stays") << u"a \t b"_s << u"a \t b"_s << 0;
        QTest::addRow("no-break space is no space") << u"a \u00a0 b"_s << u"a \u00a0 b"_s << 0;
        QTest::addRow("8,000 spaces") << u"a"_s + QString(8000, u' ') + u"b"_s << u"a b"_s << 1;
    }
    // The box starts with the typed text. collapseDoubleSpaces reaches it only through text,
    // select and replaceSelection, so content and replacements record its edits.
    void collapse()
    {
        QFETCH(QString, typed);
        FakeBox box{typed};
        collapseDoubleSpaces(box);
        QTEST(box.content, "result");
        QTEST(box.replacements, "replacements");
    }
};

// No application object is created, since these rules run without any window.
QTEST_APPLESS_MAIN(PictureQuestionsRulesTest)
#include "picture_questions_rules_test.moc"
