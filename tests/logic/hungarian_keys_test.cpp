// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The eighteen mapped keys and the characters that pass unchanged.
#include "input/hungarian_keys.h"

#include <QTest>

// Checks the map that turns US-layout punctuation keys into Hungarian accented letters in place.
// The nine unshifted keys give small letters, the same keys shifted give capitals, and each other
// character tried, accented letters included, passes through unchanged. It also checks that the
// reminder caption pairs each unshifted key with its letter, and that keysForWord undoes the map
// for a sample phrase.
class HungarianKeysTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void mapped_data()
    {
        QTest::addColumn<QChar>("typed");
        QTest::addColumn<QChar>("letter");
        // Unshifted keys give the small letters...
        QTest::addRow("apostrophe") << QChar(u'\'') << QChar(u'\u00e1');
        QTest::addRow("semicolon") << QChar(u';') << QChar(u'\u00e9');
        QTest::addRow("grave accent") << QChar(u'`') << QChar(u'\u00ed');
        QTest::addRow("backslash") << QChar(u'\\') << QChar(u'\u0171');
        QTest::addRow("left square bracket") << QChar(u'[') << QChar(u'\u0151');
        QTest::addRow("hyphen-minus") << QChar(u'-') << QChar(u'\u00fc');
        QTest::addRow("digit zero") << QChar(u'0') << QChar(u'\u00f6');
        QTest::addRow("right square bracket") << QChar(u']') << QChar(u'\u00fa');
        QTest::addRow("equals sign") << QChar(u'=') << QChar(u'\u00f3');
        // ...and the same keys shifted the capitals.
        QTest::addRow("quotation mark") << QChar(u'"') << QChar(u'\u00c1');
        QTest::addRow("colon") << QChar(u':') << QChar(u'\u00c9');
        QTest::addRow("tilde") << QChar(u'~') << QChar(u'\u00cd');
        QTest::addRow("vertical bar") << QChar(u'|') << QChar(u'\u0170');
        QTest::addRow("left curly bracket") << QChar(u'{') << QChar(u'\u0150');
        QTest::addRow("low line") << QChar(u'_') << QChar(u'\u00dc');
        QTest::addRow("right parenthesis") << QChar(u')') << QChar(u'\u00d6');
        QTest::addRow("right curly bracket") << QChar(u'}') << QChar(u'\u00da');
        QTest::addRow("plus sign") << QChar(u'+') << QChar(u'\u00d3');
    }
    void mapped()
    {
        QFETCH(QChar, typed);
        QFETCH(QChar, letter);
        // mapHungarianKey changes its argument in place, so a copy of the code is mapped and then
        // compared.
        char16_t code = typed.unicode();
        input::mapHungarianKey(code);
        QCOMPARE(QChar(code), letter);
    }

    void unchanged_data()
    {
        QTest::addColumn<QChar>("typed");
        // The list includes map outputs such as á, ő, Ű and ö, so a mapped letter fed through
        // again stays as it is; ä is an accented letter with no key in the map.
        for (char16_t c : {u'a', u'z', u'A', u'Z', u'1', u'9', u' ', u'.', u',', u'?', u'!', u'(', u'/', u'<',
                           u'>', u'#', u'@', u'\u00e1', u'\u0151', u'\u0170', u'\u00f6', u'\u00e4'})
            QTest::addRow("U+%04X", unsigned(c)) << QChar(c);
    }
    void unchanged()
    {
        QFETCH(QChar, typed);
        char16_t code = typed.unicode();
        input::mapHungarianKey(code);
        QCOMPARE(QChar(code), typed);
    }

    // The reminder line lists the nine unshifted keys exactly as the learner sees them.
    void helpCaptionMatchesTheMap()
    {
        // simplified() collapses runs of whitespace, so the caption's own spacing does not need to
        // match exactly.
        const QString caption = input::kCharHelpCaption.simplified();
        for (char16_t key : {u'\'', u';', u'`', u'=', u'0', u'[', u']', u'-', u'\\'}) {
            char16_t letter = key;
            input::mapHungarianKey(letter);
            // Each entry has the form letter, space, opening parenthesis, space, key, space,
            // closing parenthesis, for example the entry for the apostrophe key.
            const QString entry = QString(QChar(letter)) + QStringLiteral(" ( ") + QChar(key) + QStringLiteral(" )");
            QVERIFY2(caption.contains(entry), qPrintable(entry));
        }
    }

    // Typing the keys for a word through the map gives the word back.
    void keysForWord()
    {
        const QString word = QStringLiteral("\u0150 sof\u0151r, sz\u00e9p \u00c1d\u00e1m.");
        const QString keys = input::keysForWord(word);
        // Capitals come from the shifted keys: Ő from {, Á from a double quote. Letters with no
        // accent and punctuation the map leaves alone are typed as themselves.
        QCOMPARE(keys, QStringLiteral("{ sof[r, sz;p \"d'm."));
        QString typed;
        for (const QChar key : keys) {
            char16_t code = key.unicode();
            input::mapHungarianKey(code);
            typed += QChar(code);
        }
        QCOMPARE(typed, word);
    }
};

QTEST_APPLESS_MAIN(HungarianKeysTest)
#include "hungarian_keys_test.moc"
