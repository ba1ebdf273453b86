// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Which wrong answers in the lesson's exercises are slips (right but for accents or upper and lower
// case), checked against each exercise's own accepted answers.
#include "exercises/answer_text.h"
#include "exercises/gap_fill/sentences.h"
#include "exercises/noun_pictures/noun_table.h"
#include "exercises/picture_questions/answer_rules.h"
#include "exercises/picture_questions/picture_table.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// What each window checks a wrong answer against: 1 the article, 2 the four answers of picture
// item, 3/4 the gap's word of sentence item, 5 every noun still to name (item: one already named).
int slipIn(int exercise, int item, const QString &typed)
{
    switch (exercise) {
    case 1:
        return exercises::isSlipOfAny(typed, {item == 0 ? u"a"_s : u"az"_s}) ? item : -1;
    case 2: {
        using namespace exercises::picture_questions;
        const PictureQuestion &row = pictureTable().at(std::size_t(item));
        return expectedAnswers(row.reply, row.subject, row.pronoun, row.predicate).isSlip(typed) ? item : -1;
    }
    case 3:
    case 4: {
        const QString &answer = exercises::gap_fill::sentences().at(std::size_t(item)).answer;
        return exercises::isSlipOfAny(typed, {answer}) ? item : -1;
    }
    case 5: {
        QStringList toName;
        for (const auto &picture : exercises::noun_pictures::nounPictures())
            toName.append(picture.noun);
        toName[item] = QString();
        return int(exercises::slipOf(typed, toName));
    }
    }
    return -1;
}

} // namespace

class LessonSlipsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void slips_data()
    {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("expected"); // the item it is a slip of; -1: a plain mistake

        QTest::addRow("1 capital article") << 1 << 0 << u"A"_s << 0;
        QTest::addRow("1 capitals") << 1 << 1 << u"AZ"_s << 1;
        QTest::addRow("1 accent on the article") << 1 << 0 << u"á"_s << 0;
        QTest::addRow("1 the other article") << 1 << 0 << u"az"_s << -1;
        QTest::addRow("1 nothing typed") << 1 << 1 << QString() << -1;

        // Picture 4: "Nem, Anna nem magyar." / "Nem, nem az." / "Nem, nem magyar." / "Nem, ő nem magyar."
        QTest::addRow("2 pronoun without its accent") << 2 << 4 << u"Nem, o nem magyar."_s << 4;
        QTest::addRow("2 name in lower case") << 2 << 4 << u"Nem, anna nem magyar."_s << 4;
        QTest::addRow("2 short form in capitals") << 2 << 4 << u"NEM, NEM AZ."_s << 4;
        QTest::addRow("2 full stop missing") << 2 << 4 << u"Nem, nem az"_s << -1;
        QTest::addRow("2 yes for no") << 2 << 4 << u"Igen, az."_s << -1;

        QTest::addRow("3 capital verb") << 3 << 0 << u"Vagyok"_s << 0;
        QTest::addRow("3 wrong person") << 3 << 0 << u"vagy"_s << -1;
        QTest::addRow("3 word for an empty gap") << 3 << 2 << u"van"_s << -1;
        QTest::addRow("4 accent left out") << 4 << 24 << u"csunya"_s << 24;
        QTest::addRow("4 wrong accent") << 4 << 35 << u"olcsö"_s << 35;
        QTest::addRow("4 accents and case") << 4 << 28 << u"REGI"_s << 28;
        QTest::addRow("4 another word") << 4 << 28 << u"új"_s << -1;

        // Nouns: 0 autó, 3 fürdőszoba, 19 újságíró.
        QTest::addRow("5 accents left out") << 5 << 0 << u"furdoszoba"_s << 3;
        QTest::addRow("5 capital") << 5 << 0 << u"Újságíró"_s << 19;
        QTest::addRow("5 slip of a named picture") << 5 << 0 << u"auto"_s << -1;
        QTest::addRow("5 no such noun") << 5 << 0 << u"kutya"_s << -1;
    }
    void slips()
    {
        QFETCH(int, exercise);
        QFETCH(int, item);
        QFETCH(QString, typed);
        QFETCH(int, expected);
        QCOMPARE(slipIn(exercise, item, typed), expected);
    }
};

QTEST_GUILESS_MAIN(LessonSlipsTest)
#include "lesson_slips_test.moc"
