// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The windowing layer as the window manager sees it: centring by the outer frame, the topmost
// switch, a maximised window, a real message box, and the key map on a Hungarian layout.
#include "input/hungarian_keys.h"
#include "widgets/controls.h"
#include "widgets/form.h"
#include "platform/keyboard_layout.h"
#include "widgets/messages.h"
#include "platform/settings.h"
#include "platform/stacking.h"
#include "desktop_required.h"
#include "x11_view.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace platform;
using namespace widgets;

namespace {

class DemoForm : public Form {
public:
    explicit DemoForm(FormStyle style = {}) : Form(QStringLiteral("demo"), {6000, 4000}, style)
    {
        setWindowTitle(QStringLiteral("  Demo"));
        onTop = addMenuItem(addMenu(QStringLiteral("&Options"), QStringLiteral("mnuOptions")),
                            QStringLiteral("On&Top"), QStringLiteral("mnuOntop"), true);
    }
    QAction *onTop;
};

bool framed(const QWidget *w)
{
    return x11::frameGeometry(w).size() != w->size();
}

} // namespace

class PlatformDesktopTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        REQUIRE_DESKTOP(desktop::missingX11());
    }

    void frameIsCentredOnTheScreen()
    {
        // Centred before it is shown, as the windows do in their load handlers.
        for (int round = 0; round < 2; ++round) {
            DemoForm form;
            centreWindow(&form);
            form.show();
            QVERIFY(x11::waitFor([&] { return framed(&form); }));
            const QRect screen = x11::screenGeometry();
            QVERIFY(x11::waitFor([&] {
                const QRect frame = x11::frameGeometry(&form);
                return qAbs(frame.left() - (screen.width() - frame.width()) / 2) <= 1
                       && qAbs(frame.top() - (screen.height() - frame.height()) / 2) <= 1;
            }));
        }
    }

    void toggleOnTopChangesOnlyTheAboveState()
    {
        DemoForm form;
        centreWindow(&form);
        form.show();
        QVERIFY(x11::waitFor([&] { return framed(&form); }));
        QTest::qWait(300);
        const QRect frame = x11::frameGeometry(&form);
        const WId native = form.winId();

        toggleOnTop(&form, form.onTop);
        QVERIFY(form.onTop->isChecked());
        QVERIFY(x11::waitFor([&] { return x11::netWmState(&form).contains(QStringLiteral("_NET_WM_STATE_ABOVE")); }));
        QTest::qWait(200);
        QCOMPARE(x11::frameGeometry(&form), frame);

        toggleOnTop(&form, form.onTop);
        QVERIFY(!form.onTop->isChecked());
        QVERIFY(x11::waitFor([&] { return !x11::netWmState(&form).contains(QStringLiteral("_NET_WM_STATE_ABOVE")); }));
        QTest::qWait(200);
        QCOMPARE(x11::frameGeometry(&form), frame);
        QCOMPARE(form.winId(), native);
        QVERIFY(form.isVisible());
    }

    void windowWithoutControlBoxCannotBeClosed()
    {
        QPointer<DemoForm> form = new DemoForm(FormStyle{.controlBox = false});
        form->show();
        form->activateWindow();
        QVERIFY(x11::waitFor([&] { return framed(form); }));
        // The hints ask the window manager for no close function...
        const QList<qulonglong> hints = x11::motifHints(form);
        QVERIFY(hints.size() >= 2);
        QVERIFY(hints[0] & 1);           // functions given
        QVERIFY(!(hints[1] & (1 | 32))); // neither "all" nor "close"
        // ...and a close request that a window manager sends anyway (openbox keeps its close
        // action whatever the hints say) changes nothing once it has arrived.
        const x11::CloseRequests closeRequests(form);
        QVERIFY(x11::waitFor([&] { return QApplication::activeWindow() == form; }));
        x11::pressKey(QStringLiteral("alt+F4"));
        QVERIFY2(x11::waitFor([&] { return closeRequests.count() > 0; }), "no close request came from alt+F4");
        QCoreApplication::processEvents();
        QVERIFY(form && form->isVisible());
        delete form;
    }

    void maximisedWindowCoversTheWorkArea()
    {
        DemoForm form(FormStyle{.maximised = true});
        form.showMaximized();
        const QRect area = x11::workArea();
        QVERIFY(area.isValid());
        QVERIFY(x11::waitFor([&] { return x11::frameGeometry(&form) == area; }));
    }

    void realMessageBoxShowsItsTextAndClosesOnEnter()
    {
        QString seenTitle;
        QString seenText;
        bool hadOk = false;
        bool closedBySafety = false;
        QTimer::singleShot(0, this, [&] {
            x11::waitFor([] { return qobject_cast<QMessageBox *>(QApplication::activeModalWidget()) != nullptr; });
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            x11::waitFor([&] { return !x11::title(box->winId()).isEmpty(); });
            seenTitle = x11::title(box->winId());
            seenText = box->text();
            hadOk = box->button(QMessageBox::Ok) && box->buttons().size() == 1;
            QTimer::singleShot(5000, box, [box, &closedBySafety] {
                closedBySafety = true;
                box->accept();
            });
            x11::pressKey(QStringLiteral("Return"));
        });
        QtMessages().show(QStringLiteral("  Pitrenka! --- 1. Lecke: 1."),
                          QStringLiteral("First line\r\nSecond line"), MessageIcon::Exclamation, true);
        QCOMPARE(seenTitle, QStringLiteral("  Pitrenka! --- 1. Lecke: 1."));
        QCOMPARE(seenText, QStringLiteral("First line\nSecond line"));
        QVERIFY(hadOk);
        QVERIFY(!closedBySafety);
    }

    // On a layout that types ő the learner needs no key map: it starts off, as nothing was chosen.
    void hungarianLayoutTurnsTheKeyMapOff()
    {
        static MemorySettings nothingChosen;
        setSettings(&nothingChosen);
        const QString layout = x11::keyboardLayout();
        QVERIFY(!layout.isEmpty());
        if (!layout.startsWith(QStringLiteral("hu")))
            QVERIFY(!keyboardTypesHungarian());

        QVERIFY(x11::setKeyboardLayout(QStringLiteral("hu")));
        // The program hears of the new keymap through the X server's keyboard events.
        QTRY_VERIFY(keyboardTypesHungarian());
        const bool mapOn = input::hungarianKeysOn();
        QVERIFY(x11::setKeyboardLayout(layout));

        QVERIFY(!mapOn);
        if (!layout.startsWith(QStringLiteral("hu")))
            QTRY_VERIFY(!keyboardTypesHungarian());
    }
};

DESKTOP_TEST_MAIN(PlatformDesktopTest)
#include "platform_desktop_test.moc"
