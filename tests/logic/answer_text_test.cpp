// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How every exercise tidies and compares a typed answer: spaces only are trimmed, a decomposed
// letter is the letter, and otherwise the comparison is exact.
#include "exercises/answer_text.h"

#include <QTest>

using namespace exercises;
using namespace Qt::Literals::StringLiterals;

class AnswerTextTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Only the space character is removed from the ends, and a string of spaces alone becomes an
    // empty string.
    void trim_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("trimmed");
        QTest::addRow("spaces at both ends") << u"  Nem, nem az. "_s << u"Nem, nem az."_s;
        QTest::addRow("inner spaces stay") << u"a  b"_s << u"a  b"_s;
        QTest::addRow("only spaces") << u"   "_s << QString();
        // Unlike QString::trimmed, a tab or a line break at either end is kept.
        QTest::addRow("tab and line break stay") << u"\tvagy\n"_s << u"\tvagy\n"_s;
    }
    void trim()
    {
        QFETCH(QString, typed);
        QTEST(trimSpaces(typed), "trimmed");
    }

    // sameAnswer trims spaces, composes decomposed letters on both sides, and then compares
    // exactly, case included.
    void sameAnswer_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("matches");
        QTest::addRow("exact") << u"vagy"_s << u"vagy"_s << true;
        QTest::addRow("spaces around") << u"  vagy "_s << u"vagy"_s << true;
        // An empty expected answer stands for "no verb here", which typing nothing but spaces
        // matches.
        QTest::addRow("only spaces for no verb") << u"   "_s << QString() << true;
        QTest::addRow("a verb where none belongs") << u"vagy"_s << QString() << false;
        QTest::addRow("case counts") << u"Vagy"_s << u"vagy"_s << false;
        QTest::addRow("a tab is not trimmed") << u"vagy\t"_s << u"vagy"_s << false;
        // The tab stays after trimming, so the sentence with it differs from the expected one.
        QTest::addRow("a tab after a sentence") << u"Nem, nem az.\t"_s << u"Nem, nem az."_s << false;
        QTest::addRow("a line break is not trimmed") << u"\nvagy"_s << u"vagy"_s << false;
        QTest::addRow("decomposed accent") << u"csu\u0301nya"_s << u"csúnya"_s << true;
        QTest::addRow("decomposed ó") << u"Igen, ez auto\u0301."_s << u"Igen, ez autó."_s << true;
        QTest::addRow("decomposed ő and á") << u"Igen, o\u030b dia\u0301k."_s << u"Igen, ő diák."_s << true;
        // Composition applies to the expected side too, not only to what was typed.
        QTest::addRow("decomposed expected") << u"csúnya"_s << u"csu\u0301nya"_s << true;
        QTest::addRow("missing accent") << u"csunya"_s << u"csúnya"_s << false;
    }
    void sameAnswer()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QTEST(exercises::sameAnswer(typed, expected), "matches");
    }

    // composedAnswer trims the surrounding spaces and composes u plus a combining acute into ú in
    // one call.
    void composedAnswerIsTrimmedAndComposed()
    {
        QCOMPARE(composedAnswer(u" auto\u0301 "_s), u"autó"_s);
    }
};

// Only string functions are tested, so no application object is created.
QTEST_APPLESS_MAIN(AnswerTextTest)
#include "answer_text_test.moc"
