// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// What a window does with input a learner was never meant to give: over-long answers and pastes,
// a held Enter, Enter on a check box or a push button, characters committed by an input method.
#include "widgets/controls.h"
#include "widgets/form.h"
#include "widgets/text_box.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QTest>

using namespace widgets;
using namespace Qt::StringLiterals;

namespace {

// A minimal form: a single-line text box whose key hook rewrites an apostrophe to á, a check box,
// and two buttons whose clicks are counted separately, so each test can tell which button Enter
// reached.
class DemoForm : public Form {
public:
    DemoForm() : Form(u"demo"_s, {4500, 3000})
    {
        box = makeTextBox(client(), u"Text1"_s, {120, 120, 2000, 495}, {});
        // With line breaks refused, Return in the box must not add a newline; heldEnterPressesOnce
        // expects it to reach the default button instead.
        box->setAcceptsLineBreaks(false);
        // The hook gets the character by reference and changes it in place; the tests expect typed
        // and single-character committed apostrophes to pass through it, pasted ones not.
        box->setKeyHook([](char16_t &c) {
            if (c == u'\'')
                c = u'\u00e1';
        });
        check = makeCheckBox(client(), u"Check1"_s, {120, 720, 255, 255});
        other = makeButton(client(), u"Command1"_s, {1200, 720, 1215, 495}, u"&Other"_s, font());
        next = makeButton(client(), u"Command2"_s, {120, 1320, 1215, 495}, u"&Next"_s, font());
        connect(next, &QPushButton::clicked, this, [this] { ++presses; });
        connect(other, &QPushButton::clicked, this, [this] { ++otherPresses; });
        // Next is the default button, so Enter on the text box or the check box counts in presses,
        // never in otherPresses.
        setDefaultButton(next);
    }
    TextBox *box;
    QCheckBox *check;
    QPushButton *other;
    QPushButton *next;
    int presses = 0;
    int otherPresses = 0;
};

// Pasting through the clipboard and Ctrl+V uses the box's own paste handling, where the length cap
// and the key map are decided, rather than setText.
void paste(TextBox *box, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

} // namespace

class InputLimitsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void typingStopsAtTheCap()
    {
        DemoForm form;
        form.show();
        // One below the cap: of "bcd" only "b" fits, so the text ends in "ab" at exactly
        // kMaxLength.
        form.box->setText(QString(TextBox::kMaxLength - 1, u'a'));
        form.box->setFocus();
        QTest::keyClicks(form.box, u"bcd"_s);
        QCOMPARE(form.box->text().size(), TextBox::kMaxLength);
        QVERIFY(form.box->text().endsWith(u"ab"_s));
    }

    void pasteIsCutInOneEdit_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("pasted");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("length");
        QTest::addRow("1 MB into an empty box") << 0 << (1 << 20) << 0 << TextBox::kMaxLength;
        QTest::addRow("into a box half full") << 500 << 2000 << 0 << TextBox::kMaxLength;
        // With the box full and 200 characters selected, the paste replaces the selection, so only
        // 200 of the 300 apostrophes fit and the length stays at the cap.
        QTest::addRow("over a selection") << TextBox::kMaxLength << 300 << 200 << TextBox::kMaxLength;
        QTest::addRow("into a full box") << TextBox::kMaxLength << 10 << 0 << TextBox::kMaxLength;
        // 3 + 4 = 7 stays under the cap, so nothing is cut.
        QTest::addRow("short paste stays whole") << 3 << 4 << 0 << 7;
    }
    void pasteIsCutInOneEdit()
    {
        QFETCH(int, before);
        QFETCH(int, pasted);
        QFETCH(int, selected);
        DemoForm form;
        form.box->setText(QString(before, u'a'));
        form.box->select(0, selected);
        int changes = 0;
        connect(form.box, &QTextEdit::textChanged, this, [&changes] { ++changes; });
        paste(form.box, QString(pasted, u'\''));
        QTEST(int(form.box->text().size()), "length");
        // A cut paste must arrive as a single text change; zero changes are allowed, as when a
        // full box takes nothing.
        QVERIFY(changes <= 1);
        QVERIFY(!form.box->text().contains(u'\u00e1')); // pasted text is not key-mapped
    }

    void heldEnterPressesOnce()
    {
        DemoForm form;
        form.show();
        form.box->setFocus();
        QTest::keyClick(form.box, Qt::Key_Return);
        for (int k = 0; k < 5; ++k) {
            // The autorepeat flag marks these five as a held key; only the first, unrepeated
            // Return may press Next.
            QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, u"\r"_s, true);
            QApplication::sendEvent(form.box, &repeat);
        }
        QCOMPARE(form.presses, 1);
    }

    void enterAndSpaceOnControls()
    {
        DemoForm form;
        form.show();
        // On a check box Enter answers (the default button) and leaves the box as it is; space ticks it.
        form.check->setFocus();
        QTest::keyClick(form.check, Qt::Key_Return);
        QCOMPARE(form.presses, 1);
        QVERIFY(!form.check->isChecked());
        QTest::keyClick(form.check, Qt::Key_Space);
        QVERIFY(form.check->isChecked());
        // On a push button Enter presses that button.
        form.other->setFocus();
        QTest::keyClick(form.other, Qt::Key_Return);
        QCOMPARE(form.otherPresses, 1);
        // Enter on a push button clicks that button alone; the default button's count stays at 1.
        QCOMPARE(form.presses, 1);
    }

    void inputMethodCommitsPassThroughTheKeyMap_data()
    {
        QTest::addColumn<QString>("commit");
        QTest::addColumn<QString>("result");
        QTest::addRow("dead-key apostrophe") << u"'"_s << u"\u00e1"_s;
        QTest::addRow("composed letter stays") << u"\u017a"_s << u"\u017a"_s;
        // A commit of two apostrophes is left as it is, so only a one-character commit goes
        // through the hook.
        QTest::addRow("several characters stay as they are") << u"''"_s << u"''"_s;
    }
    void inputMethodCommitsPassThroughTheKeyMap()
    {
        QFETCH(QString, commit);
        DemoForm form;
        form.show();
        form.box->setFocus();
        QInputMethodEvent event;
        event.setCommitString(commit);
        QApplication::sendEvent(form.box, &event);
        QTEST(form.box->text(), "result");
    }

    void noBreakSpaceReadsAsSpace()
    {
        DemoForm form;
        paste(form.box, u"\u00a0igen\u00a0"_s);
        // Each no-break space becomes a plain space, the leading and trailing ones included, with
        // nothing trimmed.
        QCOMPARE(form.box->text(), u" igen "_s);
    }
};

QTEST_MAIN(InputLimitsTest)
#include "input_limits_test.moc"
