// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The lesson's content checked against answers written out here by hand, not taken from the
// tables the windows read: the window tests take their expected answers from those tables, so a
// wrong article, a wrong verb or a noun beside the wrong picture would otherwise pass them all.
#include "exercises/articles/word_table.h"
#include "exercises/gap_fill/sentences.h"
#include "exercises/noun_pictures/noun_table.h"
#include "exercises/picture_questions/picture_table.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

class ContentTablesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // "az" stands exactly before a noun that begins with a vowel, "a" before any other.
    void articleFollowsTheFirstLetter()
    {
        const QString vowels = u"aáeéiíoóöőuúüű"_s;
        for (const auto &word : exercises::articles::wordTable()) {
            QVERIFY(!word.noun.isEmpty());
            const QString expected = vowels.contains(word.noun.front().toLower()) ? u"az"_s : u"a"_s;
            QVERIFY2(word.article == expected, qPrintable(word.article + u' ' + word.noun));
        }
    }

    // The verb drilled in Exercise 3: "vagyok" after "én", "vagy" after "te", no verb after any
    // other subject (the third person and the polite "ön" take none).
    void verbFollowsTheSubject()
    {
        static const QRegularExpression en(u"\\bén\\b"_s, QRegularExpression::CaseInsensitiveOption
                                                                | QRegularExpression::UseUnicodePropertiesOption);
        static const QRegularExpression te(u"\\bte\\b"_s, QRegularExpression::CaseInsensitiveOption
                                                                | QRegularExpression::UseUnicodePropertiesOption);
        constexpr int kVerbSentences = 24;
        for (int k = 0; k < kVerbSentences; ++k) {
            const auto &sentence = exercises::gap_fill::sentences().at(std::size_t(k));
            const QString subject = sentence.begin;
            const QString expected = en.match(subject).hasMatch()   ? u"vagyok"_s
                                     : te.match(subject).hasMatch() ? u"vagy"_s
                                                                    : QString();
            QVERIFY2(sentence.answer == expected,
                     qPrintable(u"%1: %2 [%3] %4"_s.arg(k).arg(sentence.begin, sentence.answer, sentence.end)));
        }
    }

    // Each noun of Exercise 5 beside the picture that shows it.
    void nounsShowTheirPictures()
    {
        const QHash<QString, QString> pictureOf{
            {u"autó"_s, u"A car"_s},
            {u"diák"_s, u"A student carrying books and a school bag before a university building"_s},
            {u"fiú"_s, u"A boy waving, his football beside him"_s},
            {u"fürdőszoba"_s, u"A bathroom with a bathtub, a washbasin and a mirror"_s},
            {u"ház"_s, u"A house"_s},
            {u"híd"_s, u"A suspension bridge over a river"_s},
            {u"kulcs"_s, u"A key"_s},
            {u"lány"_s, u"A girl in a meadow bending to pick a tulip"_s},
            {u"mérnök"_s, u"An engineer in a white safety helmet, shirt and tie, a rolled blueprint under his arm, turning the nut of a large gear with a wrench"_s},
            {u"múzeum"_s, u"A building with columns, a banner with an old vase on it hanging in its entrance"_s},
            {u"orvos"_s, u"A doctor in a white coat with a stethoscope and a bag"_s},
            {u"sofőr"_s, u"A driver in a cap at the steering wheel"_s},
            {u"szálloda"_s, u"A tall hotel building"_s},
            {u"szekrény"_s, u"A wardrobe"_s},
            {u"sziget"_s, u"An island with palm trees in the sea"_s},
            {u"szoba"_s, u"A room with a window, a table and a wardrobe"_s},
            {u"tanár"_s, u"A man teaching at a desk before a blackboard"_s},
            {u"tanárnő"_s, u"A woman teaching at a blackboard"_s},
            {u"templom"_s, u"A church on a green hill"_s},
            {u"újságíró"_s, u"A reporter holding a microphone in front of a camera"_s},
        };
        const auto &table = exercises::noun_pictures::nounPictures();
        QCOMPARE(int(table.size()), int(pictureOf.size()));
        QSet<QString> seen;
        for (const auto &entry : table) {
            QVERIFY2(pictureOf.contains(entry.noun), qPrintable(entry.noun));
            QCOMPARE(entry.scene.description, pictureOf.value(entry.noun));
            QVERIFY2(!entry.scene.drawings.empty(), qPrintable(entry.noun));
            seen << entry.noun;
        }
        QCOMPARE(seen.size(), pictureOf.size());
    }

    // Each question of Exercise 2 beside its picture, and whether the picture shows what is asked.
    void questionsShowTheirPictures()
    {
        using exercises::picture_questions::Reply;
        struct Expected {
            QString question;
            QString picture;
            Reply reply;
        };
        const std::vector<Expected> expected{
            {u"Ez autó?"_s, u"A car on a road"_s, Reply::Yes},
            {u"Ez szálloda?"_s, u"A building with columns and steps, a banner with an old vase on it"_s, Reply::No},
            {u"Ez fürdőszoba?"_s, u"A room with a table, two chairs and a wardrobe"_s, Reply::No},
            {u"Ez híd?"_s, u"A suspension bridge over a river"_s, Reply::Yes},
            {u"Anna magyar?"_s, u"A young woman pointing at a map of France, the French flag beside it"_s, Reply::No},
            {u"Ő mérnök?"_s, u"A man in a white coat with a stethoscope"_s, Reply::No},
            {u"Szabó Sándor sofőr?"_s, u"A driver in a cap at the steering wheel of a car"_s, Reply::Yes},
            {u"Ő diák?"_s, u"A student at a desk reading a book"_s, Reply::Yes},
        };
        const auto &table = exercises::picture_questions::pictureTable();
        QCOMPARE(table.size(), expected.size());
        for (std::size_t k = 0; k < table.size(); ++k) {
            QCOMPARE(table[k].question, expected[k].question);
            QCOMPARE(table[k].scene.description, expected[k].picture);
            QVERIFY2(table[k].reply == expected[k].reply, qPrintable(table[k].question));
            QVERIFY2(!table[k].scene.drawings.empty(), qPrintable(table[k].question));
        }
    }
};

QTEST_APPLESS_MAIN(ContentTablesTest)
#include "content_tables_test.moc"
