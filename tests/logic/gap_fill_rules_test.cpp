// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The gap-fill rules that need no window: the transcript and run ranges.
#include "exercises/gap_fill/gap_fill_rules.h"
#include "exercises/gap_fill/sentences.h"

#include <QTest>

using namespace exercises::gap_fill;

// Checks two gap-fill rules against the real sentence table: the text added to the transcript for
// a sentence and an answer, and which slice of the table each run mode covers. transcript reads
// table rows by position, so it also fixes the answer stored there. ranges also checks that a mode
// turned into its exercise and Plus flag turns back into the same mode.
class GapFillRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void transcript_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("added");
        // The rows show the answer set off by spaces, no space before closing punctuation, and a
        // trailing space on each addition.
        QTest::addRow("punctuation ending, answer given") << 0 << QStringLiteral("vagyok")
                                                          << QStringLiteral("Én újságíró vagyok. ");
        QTest::addRow("punctuation ending, empty answer") << 2 << QString() << QStringLiteral("Ő bolgár. ");
        QTest::addRow("word ending") << 10 << QStringLiteral("vagyok") << QStringLiteral("Én nem vagyok szép. ");
        QTest::addRow("comma ending, answer given") << 25 << QStringLiteral("magas")
                                                    << QStringLiteral("Ez a fiú magas, az alacsony. ");
        // With an empty answer before a word, both spaces stay, giving two spaces in a row.
        QTest::addRow("word ending, empty answer: two spaces") << 19 << QString()
                                                                << QStringLiteral("Ön  az orvos? ");
        QTest::addRow("word ending, empty answer at 21") << 21 << QString() << QStringLiteral("Ki  ön? ");
    }
    void transcript()
    {
        QFETCH(int, position);
        QFETCH(QString, answer);
        const Sentence &sentence = sentences().at(std::size_t(position));
        // The stored answer is checked first, so an edit to the table fails here and not as a
        // puzzling transcript mismatch.
        QCOMPARE(sentence.answer, answer);
        QTEST(transcriptAddition(sentence.begin, answer, sentence.end), "added");
    }

    void ranges_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("lo");
        QTest::addColumn<int>("count");
        // Mode 3 covers positions 0 to 11, mode 1 covers 0 to 23, mode 4 covers 24 to 31 and mode
        // 2 covers 24 to 39.
        QTest::addRow("Exercise 3") << 3 << 0 << 12;
        QTest::addRow("Exercise 3 Plus") << 1 << 0 << 24;
        QTest::addRow("Exercise 4") << 4 << 24 << 8;
        QTest::addRow("Exercise 4 Plus") << 2 << 24 << 16;
    }
    void ranges()
    {
        QFETCH(int, mode);
        const PositionRange range = rangeOfMode(mode);
        QTEST(range.lo, "lo");
        QTEST(range.count(), "count");
        // Modes 1 and 2 are the Plus runs, so that flag and the exercise number must lead back to
        // the mode.
        QCOMPARE(modeOfRun(exerciseOfMode(mode), mode == 1 || mode == 2), mode);
    }

    void tableIsComposedAndComplete()
    {
        // A decomposed letter in the table could never be matched by a typed answer.
        for (const Sentence &sentence : sentences()) {
            QVERIFY(!sentence.begin.isEmpty());
            QVERIFY(!sentence.end.isEmpty());
            for (const QString &part : {sentence.begin, sentence.answer, sentence.end})
                QCOMPARE(part, part.normalized(QString::NormalizationForm_C));
        }
        QCOMPARE(sentences().at(2).begin, sentences().at(14).begin);
    }
};

QTEST_APPLESS_MAIN(GapFillRulesTest)
#include "gap_fill_rules_test.moc"
