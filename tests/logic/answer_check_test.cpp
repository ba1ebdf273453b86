// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Judging a typed answer against every answer a word list accepts: what counts as right, and the
// almost-right answers a learner of Hungarian types most (a missing or wrong accent, a capital).
#include "input/answer_check.h"

#include <QTest>

using namespace input;
using namespace Qt::Literals::StringLiterals;

// Registering Judgement as a metatype lets it be a column of the data table and be compared with
// QTEST.
Q_DECLARE_METATYPE(input::Judgement)

class AnswerCheckTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives what was typed, the list's accepted answers, and the expected judgement,
    // matched entry and message. Right and Wrong rows always expect an empty message, and Wrong
    // rows also an empty matched entry.
    void judge_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<Judgement>("judgement");
        QTest::addColumn<QString>("matched");
        QTest::addColumn<QString>("message");
        // The list holds the whole answer side as well as each alternative on its own, so typing
        // either word or the whole side can match.
        const QStringList door = {u"ajtó; kapu"_s, u"ajtó"_s, u"kapu"_s};
        QTest::addRow("exact") << u"fürdőszoba"_s << QStringList{u"fürdőszoba"_s} << Judgement::Right
                               << u"fürdőszoba"_s << QString();
        // Leading and trailing blanks go, and an inner run of spaces and a tab becomes one space,
        // so "  fürdő \t  szoba " matches "fürdő szoba".
        QTest::addRow("spaces trimmed and collapsed")
            << u"  fürdő \t  szoba "_s << QStringList{u"fürdő szoba"_s} << Judgement::Right << u"fürdő szoba"_s << QString();
        QTest::addRow("no-break space") << u"alma\u00a0fa"_s << QStringList{u"alma fa"_s} << Judgement::Right
                                        << u"alma fa"_s << QString();
        // A letter followed by a combining mark counts as the precomposed letter, so u plus a
        // combining diaeresis matches ü.
        QTest::addRow("decomposed letters") << u"fu\u0308rdo\u030bszoba"_s << QStringList{u"fürdőszoba"_s}
                                            << Judgement::Right << u"fürdőszoba"_s << QString();
        // The matched entry keeps the list's own spelling, still decomposed, not the composed form
        // used to compare.
        QTest::addRow("decomposed answer") << u"fürdőszoba"_s << QStringList{u"fu\u0308rdo\u030bszoba"_s}
                                           << Judgement::Right << u"fu\u0308rdo\u030bszoba"_s << QString();
        QTest::addRow("any alternative") << u"kapu"_s << door << Judgement::Right << u"kapu"_s << QString();
        // The double space inside the typed whole side collapses, so it matches the first entry
        // rather than failing on "ajtó;".
        QTest::addRow("the whole answer side") << u"ajtó;  kapu"_s << door << Judgement::Right << u"ajtó; kapu"_s
                                               << QString();
        // An exact match is chosen even though the earlier entry "fürdő" would only have been a
        // case slip.
        QTest::addRow("right wins over a slip")
            << u"Fürdő"_s << QStringList{u"fürdő"_s, u"Fürdő"_s} << Judgement::Right << u"Fürdő"_s << QString();
        // The message opens with the kind of slip, then lists "expected, not typed" pairs
        // separated by "; ", then a colon and the matched answer.
        QTest::addRow("o for ő") << u"fürdoszoba"_s << QStringList{u"fürdőszoba"_s} << Judgement::AccentSlip
                                 << u"fürdőszoba"_s << u"Almost: the accents. ő, not o: fürdőszoba"_s;
        // Pairs are listed in the order they occur in the word, and ő and ó are named separately
        // although both were typed as o.
        QTest::addRow("two letters, each named once")
            << u"furdoszobo"_s << QStringList{u"fürdőszobó"_s} << Judgement::AccentSlip << u"fürdőszobó"_s
            << u"Almost: the accents. ü, not u; ő, not o; ó, not o: fürdőszobó"_s;
        // A wrong accent on an accented letter counts as a slip, not only a missing accent.
        QTest::addRow("ö for ő") << u"kőrte"_s << QStringList{u"körte"_s} << Judgement::AccentSlip << u"körte"_s
                                 << u"Almost: the accents. ö, not ő: körte"_s;
        QTest::addRow("accent slip on an alternative")
            << u"ajto"_s << door << Judgement::AccentSlip << u"ajtó"_s << u"Almost: the accents. ó, not o: ajtó"_s;
        QTest::addRow("lower case") << u"budapest"_s << QStringList{u"Budapest"_s} << Judgement::CaseSlip
                                    << u"Budapest"_s << u"Almost: upper and lower case. B, not b: Budapest"_s;
        // The final A of "ALMA" repeats the pair "a, not A", which is named only once.
        QTest::addRow("capitals") << u"ALMA"_s << QStringList{u"alma"_s} << Judgement::CaseSlip << u"alma"_s
                                  << u"Almost: upper and lower case. a, not A; l, not L; m, not M: alma"_s;
        // The accent-slip entry wins although the case-slip entry comes first in the list.
        QTest::addRow("accent slip preferred to a case slip")
            << u"alma"_s << QStringList{u"Alma"_s, u"álma"_s} << Judgement::AccentSlip << u"álma"_s
            << u"Almost: the accents. á, not a: álma"_s;
        // "Ő, not ö" differs in both accent and case; the judgement stays AccentSlip while the
        // message names both kinds.
        QTest::addRow("accents and case at once")
            << u"örseg"_s << QStringList{u"Őrség"_s} << Judgement::AccentSlip << u"Őrség"_s
            << u"Almost: the accents, and upper and lower case. Ő, not ö; é, not e: Őrség"_s;
        QTest::addRow("another word") << u"alma"_s << QStringList{u"körte"_s} << Judgement::Wrong << QString()
                                      << QString();
        QTest::addRow("a letter short") << u"alm"_s << QStringList{u"alma"_s} << Judgement::Wrong << QString()
                                        << QString();
        // An accent slip combined with any other changed letter is no longer a slip but Wrong.
        QTest::addRow("another letter beside an accent")
            << u"fürdoszobo"_s << QStringList{u"fürdőszoba"_s} << Judgement::Wrong << QString() << QString();
        QTest::addRow("nothing typed") << u"   "_s << QStringList{u"alma"_s} << Judgement::Wrong << QString()
                                       << QString();
        // Blank and null entries never match, not even an empty typed answer.
        QTest::addRow("empty answers never match")
            << u""_s << QStringList{QString(), u" "_s} << Judgement::Wrong << QString() << QString();
        QTest::addRow("no answers") << u"alma"_s << QStringList() << Judgement::Wrong << QString() << QString();
    }
    // Every row runs checkAnswer once and checks the judgement, the matched entry and the message.
    void judge()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, answers);
        const AnswerCheck check = checkAnswer(typed, answers);
        QTEST(check.judgement, "judgement");
        QTEST(check.matched, "matched");
        QTEST(check.message, "message");
    }
};

QTEST_APPLESS_MAIN(AnswerCheckTest)
#include "answer_check_test.moc"
