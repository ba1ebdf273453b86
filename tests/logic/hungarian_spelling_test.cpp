// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Hungarian spelling with the system's Hunspell and dictionary: the misspelt words of a text and
// where they stand, the suggestions for one, and nothing at all where the system has neither.
#include "input/hungarian_spelling.h"

#include <QTest>

using namespace Qt::StringLiterals;
using input::WordSpan;

Q_DECLARE_METATYPE(std::vector<WordSpan>)

class HungarianSpellingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        if (!input::hungarianSpellingAvailable())
            QSKIP("Hunspell or its Hungarian dictionary (hunspell-hu) is not installed.");
    }

    void misspeltWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::vector<WordSpan>>("wrong");
        QTest::newRow("all right") << u"A fürdőszoba nagy, a házak szépek."_s << std::vector<WordSpan>{};
        QTest::newRow("one wrong") << u"Ez egy almma, ugye?"_s << std::vector<WordSpan>{{7, 5}};
        QTest::newRow("two wrong, punctuation around") << u"(kutyya) és macskka!"_s
                                                       << std::vector<WordSpan>{{1, 6}, {12, 7}};
        QTest::newRow("a hyphen at the end is no letter") << u"alma-"_s << std::vector<WordSpan>{};
        QTest::newRow("numbers and signs are no words") << u"12 + 3 = 15"_s << std::vector<WordSpan>{};
        QTest::newRow("empty") << QString() << std::vector<WordSpan>{};
    }

    void misspeltWords()
    {
        QFETCH(QString, text);
        QFETCH(std::vector<WordSpan>, wrong);
        QCOMPARE(input::misspeltWords(text), wrong);
    }

    void suggestionsMendTheWord()
    {
        QVERIFY(input::spellingSuggestions(u"almma"_s).contains(u"alma"_s));
        QVERIFY(input::spellingSuggestions(u"kutyya"_s).contains(u"kutya"_s));
        QVERIFY(input::spellingSuggestions(u"almma"_s, 2).size() <= 2);
        // A word longer than any in a dictionary is not looked up.
        QVERIFY(input::misspeltWords(QString(500, u'a')).empty());
    }
};

QTEST_GUILESS_MAIN(HungarianSpellingTest)
#include "hungarian_spelling_test.moc"
