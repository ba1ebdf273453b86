// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What each exercise says aloud: Hungarian only, tidy, and nothing for an empty item.
#include "exercises/articles/article_rules.h"
#include "exercises/gap_fill/gap_fill_rules.h"
#include "exercises/gap_fill/sentences.h"
#include "exercises/picture_questions/answer_rules.h"
#include "exercises/picture_questions/picture_table.h"
#include "speech/spoken_text.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Each _data slot fills a table of rows, and QTest runs the slot of the same name without the
// suffix once per row; QTEST compares a value against the named column of the current row.
class SpokenRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tidiedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("spoken");
        QTest::addRow("as it is") << u"Ez autó?"_s << u"Ez autó?"_s;
        // Expected results show runs of spaces collapsed to one and both ends trimmed, and the
        // next row treats a line break and a tab as spaces too.
        QTest::addRow("spaces at the ends and inside") << u"  Ön  az   orvos? "_s << u"Ön az orvos?"_s;
        QTest::addRow("line break and tab") << u"a\r\nhíd\t"_s << u"a híd"_s;
        QTest::addRow("empty") << QString() << QString();
        // Text made only of spaces and punctuation is expected to give the same null QString as
        // empty input, so nothing is spoken.
        QTest::addRow("punctuation only") << u" . "_s << QString();
    }
    void tidiedText()
    {
        QFETCH(QString, text);
        QTEST(speech::spokenText(text), "spoken");
    }

    void articleAndNoun_data()
    {
        QTest::addColumn<QString>("article");
        QTest::addColumn<QString>("noun");
        QTest::addColumn<QString>("spoken");
        QTest::addRow("before a vowel") << u"az"_s << u"autó"_s << u"az autó"_s;
        QTest::addRow("before a consonant") << u"a"_s << u"fürdőszoba"_s << u"a fürdőszoba"_s;
        // An empty noun yields nothing to say, even though an article is still given.
        QTest::addRow("noun answered already") << u"a"_s << QString() << QString();
    }
    void articleAndNoun()
    {
        QFETCH(QString, article);
        QFETCH(QString, noun);
        QTEST(exercises::articles::spokenAnswer(article, noun), "spoken");
    }

    void pictureAnswer_data()
    {
        QTest::addColumn<int>("picture");
        QTest::addColumn<QString>("spoken");
        // The picture column indexes pictureTable(), so each expected sentence depends on the
        // entry stored at that position.
        QTest::addRow("yes, this") << 0 << u"Igen, ez autó."_s;
        QTest::addRow("no, a name") << 4 << u"Nem, Anna nem magyar."_s;
        QTest::addRow("yes, a full name") << 6 << u"Igen, Szabó Sándor sofőr."_s;
    }
    void pictureAnswer()
    {
        using namespace exercises::picture_questions;
        QFETCH(int, picture);
        const PictureQuestion &q = pictureTable().at(std::size_t(picture));
        // Builds the expected answers from the entry's reply, subject, pronoun and predicate, then
        // asks what those answers sound like aloud.
        QTEST(spokenAnswer(expectedAnswers(q.reply, q.subject, q.pronoun, q.predicate)), "spoken");
    }

    void pictureAnswerBeforeStartSaysNothing()
    {
        using namespace exercises::picture_questions;
        // Before Start the lists are empty, and the answers built from them have no words.
        QCOMPARE(spokenAnswer(expectedAnswers(Reply::Yes, {}, {}, {})), QString());
        QCOMPARE(spokenAnswer(expectedAnswers(Reply::No, {}, {}, {})), QString());
        // A default-constructed ExpectedAnswers must also say nothing, not only one built from
        // empty lists.
        QCOMPARE(spokenAnswer(ExpectedAnswers{}), QString());
    }

    void sentence_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("spoken");
        // Rows are chosen so the gap falls before a full stop, between words, before a comma, and
        // both with and without a verb in the answer.
        QTest::addRow("verb before a full stop") << 0 << u"Én újságíró vagyok."_s;
        QTest::addRow("no verb before a full stop") << 2 << u"Ő bolgár."_s;
        QTest::addRow("verb between words") << 10 << u"Én nem vagyok szép."_s;
        QTest::addRow("verb before a comma") << 8 << u"Te német vagy, ugye?"_s;
        QTest::addRow("no verb between words: one space") << 19 << u"Ön az orvos?"_s;
        QTest::addRow("no verb between words at 21") << 21 << u"Ki ön?"_s;
        QTest::addRow("adjective before a comma") << 25 << u"Ez a fiú magas, az alacsony."_s;
    }
    void sentence()
    {
        using namespace exercises::gap_fill;
        QFETCH(int, position);
        const Sentence &s = sentences().at(std::size_t(position));
        // The expected strings show begin, answer and end joined with single spaces between words
        // and no space before punctuation.
        QTEST(spokenSentence(s.begin, s.answer, s.end), "spoken");
    }

    void everySentenceIsTidy()
    {
        using namespace exercises::gap_fill;
        for (const Sentence &s : sentences()) {
            const QString spoken = spokenSentence(s.begin, s.answer, s.end);
            // Checks every sentence in the list, not just the rows above; the failure message
            // prints the offending sentence.
            QVERIFY2(!spoken.contains(u"  "_s) && spoken == spoken.trimmed(), qPrintable(spoken));
            QVERIFY2(!spoken.contains(u" ."_s) && !spoken.contains(u" ,"_s) && !spoken.contains(u" ?"_s),
                     qPrintable(spoken));
        }
    }
};

// Generates a main that runs the test object without creating any application object.
QTEST_APPLESS_MAIN(SpokenRulesTest)
#include "spoken_rules_test.moc"
