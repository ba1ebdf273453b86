// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The windowing layer on its own: a demo window with a default button, a multi-line box with a
// key hook, the topmost switch, guarded handlers and the pictures.
#include "widgets/controls.h"
#include "widgets/form.h"
#include "platform/guarded.h"
#include "widgets/picture_box.h"
#include "platform/stacking.h"
#include "widgets/style.h"
#include "widgets/text_box.h"
#include "program/all_scenes.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace platform;
using namespace widgets;
using namespace Qt::StringLiterals;

namespace {

// A form of 4500 by 3000 twips holding two multi-line text boxes, a Next button whose clicks are
// counted, and an Options menu with a checkable On Top item.
class DemoForm : public Form {
public:
    DemoForm() : Form(QStringLiteral("demo"), {4500, 3000})
    {
        // Geometry is given in twips: at the 15 twips per pixel shown by the client size check,
        // 120 becomes 8, 2000 becomes 133 (133.3 cut down) and 495 becomes 33.
        box = makeTextBox(client(), QStringLiteral("Text1"), {120, 120, 2000, 495}, {});
        other = makeTextBox(client(), QStringLiteral("Text2"), {120, 720, 2000, 495}, {});
        next = makeButton(client(), QStringLiteral("Command2"), {120, 1320, 1215, 495},
                          QStringLiteral("&Next"), font());
        connect(next, &QPushButton::clicked, this, [this] { ++presses; });
        onTop = addMenuItem(addMenu(QStringLiteral("&Options"), QStringLiteral("mnuOptions")),
                            QStringLiteral("On&Top"), QStringLiteral("mnuOntop"), true);
    }
    TextBox *box;
    TextBox *other;
    QPushButton *next;
    QAction *onTop;
    // Counts clicks of Next; the Enter tests read it to tell whether Enter pressed the button.
    int presses = 0;
};

} // namespace

class PlatformTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void clientAreaIsSizedInTwips()
    {
        DemoForm form;
        form.show();
        // 4500 by 3000 twips come out as 300 by 200 pixels, 15 twips to the pixel.
        QCOMPARE(form.client()->size(), QSize(300, 200));
        QCOMPARE(form.objectName(), QStringLiteral("demo"));
        QCOMPARE(form.box->geometry(), QRect(8, 8, 133, 33));
    }

    // Enter presses the default button only when one is set, visible and enabled; in every other
    // row the key reaches the multi-line box as a line break.
    void enterPressesTheDefaultButton_data()
    {
        QTest::addColumn<bool>("hasDefault");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("presses");
        QTest::addColumn<QString>("boxText");
        QTest::addRow("usable default button") << true << true << true << 1 << QString();
        QTest::addRow("no default button: a line break") << false << true << true << 0 << QStringLiteral("\n");
        QTest::addRow("hidden default button") << true << false << true << 0 << QStringLiteral("\n");
        QTest::addRow("disabled default button") << true << true << false << 0 << QStringLiteral("\n");
    }
    void enterPressesTheDefaultButton()
    {
        QFETCH(bool, hasDefault);
        QFETCH(bool, visible);
        QFETCH(bool, enabled);
        DemoForm form;
        if (hasDefault)
            form.setDefaultButton(form.next);
        form.show();
        form.next->setVisible(visible);
        form.next->setEnabled(enabled);
        form.box->setFocus();
        QTest::keyClick(form.box, Qt::Key_Return);
        QTEST(form.presses, "presses");
        QTEST(form.box->text(), "boxText");
    }

    void enterPressesTheButtonOnlyOnce()
    {
        DemoForm form;
        form.setDefaultButton(form.next);
        form.show();
        // A keypad Enter sent to the second box must press the default button exactly once;
        // handling the key twice would leave two presses.
        QTest::keyClick(form.other, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(form.presses, 1);
    }

    void keyHookReplacesTypedCharactersOnly()
    {
        DemoForm form;
        form.show();
        // The hook gets each typed character by reference and may replace it: "x" becomes U+0151,
        // while "!" makes the hook throw, yet the "!" still appears unchanged in the text.
        form.box->setKeyHook([](char16_t &c) {
            if (c == u'x')
                c = u'\u0151';
            if (c == u'!')
                throw RuntimeFailure("hook failed");
        });
        QTest::keyClicks(form.box, QStringLiteral("axb!"));
        QCOMPARE(form.box->text(), QStringLiteral("a\u0151b!"));
        form.box->insertPlainText(QStringLiteral("x")); // pasted text is not rewritten
        QCOMPARE(form.box->text(), QStringLiteral("a\u0151b!x"));
    }

    // Two toggles in a row: the topmost state and the item's tick follow each other each time, and
    // the window keeps its geometry, visibility and native handle.
    void toggleOnTopFlipsTheStateAndTheItem()
    {
        DemoForm form;
        form.show();
        const QRect before = form.geometry();
        const WId native = form.winId();
        toggleOnTop(&form, form.onTop);
        QVERIFY(isTopmost(&form));
        QVERIFY(form.onTop->isChecked());
        toggleOnTop(&form, form.onTop);
        QVERIFY(!isTopmost(&form));
        QVERIFY(!form.onTop->isChecked());
        // Neither moved, resized, hidden nor re-created.
        QCOMPARE(form.geometry(), before);
        QVERIFY(form.isVisible());
        QCOMPARE(form.winId(), native);
    }

    void focusOnHiddenControlIsARuntimeFailure()
    {
        DemoForm form;
        form.show();
        form.next->hide();
        bool reachedEnd = false;
        // guarded stops the function at the failure, so reachedEnd stays false, and the test still
        // goes on past it without the exception reaching the test.
        guarded([&] {
            focusOrFail(form.next);
            reachedEnd = true;
        });
        QVERIFY(!reachedEnd);
        // Asking the form for a control name it does not have throws RuntimeFailure.
        QVERIFY_THROWS_EXCEPTION(RuntimeFailure, form.control<QPushButton>(QStringLiteral("Command9")));
    }

    // Windows are built anew on every opening and give their coloured buttons new palettes: the
    // style must take equal colours for one palette, or its pixmap cache grows with every window.
    void buttonsOfEqualColoursShareOnePalette()
    {
        // Sets the button face colour on a copy of the button's palette, as a window does for its
        // coloured buttons.
        const auto colour = [](QPushButton &button, const QColor &face) {
            QPalette p = button.palette();
            p.setColor(QPalette::Button, face);
            button.setPalette(p);
        };
        QPushButton first, second, other;
        colour(first, Qt::yellow);
        colour(second, Qt::yellow);
        colour(other, Qt::cyan);
        QVERIFY(first.palette().cacheKey() != second.palette().cacheKey()); // the widgets' own keys
        // sharedPalette maps palettes of equal colours to one cache key, keeps different colours
        // apart, and keeps the colour itself.
        QCOMPARE(sharedPalette(first.palette()).cacheKey(), sharedPalette(second.palette()).cacheKey());
        QVERIFY(sharedPalette(other.palette()).cacheKey() != sharedPalette(first.palette()).cacheKey());
        QCOMPARE(sharedPalette(other.palette()).color(QPalette::Button), QColor(Qt::cyan));
    }

    void everySceneIsComplete()
    {
        // Every scene the program draws must be complete and carry a description, the text used as
        // an accessible name.
        for (const auto &[name, scene] : program::allScenes()) {
            QVERIFY2(sceneIsComplete(*scene), qPrintable(name));
            QVERIFY2(!scene->description.isEmpty(), qPrintable(name));
        }
    }

    void picturesPaintAtTheDevicePixelRatio()
    {
        const Scene &scene = *program::allScenes().front().scene;
        // A 32 by 32 picture at ratio 2.0 is painted on 64 by 64 device pixels and keeps that
        // ratio.
        const QPixmap pixmap = renderScene(scene, {32, 32}, 2.0, PictureVariant::Colour);
        QCOMPARE(pixmap.size(), QSize(64, 64));
        QCOMPARE(pixmap.devicePixelRatio(), 2.0);
        const QImage grey = renderScene(scene, {32, 32}, 1.0, PictureVariant::Grey).toImage();
        int inked = 0;
        for (int y = 0; y < grey.height(); ++y)
            for (int x = 0; x < grey.width(); ++x) {
                const QRgb p = grey.pixel(x, y);
                QVERIFY(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p));
                // A blank picture is grey too: the drawing must be there, in more than one shade.
                inked += qAlpha(p) > 0 && qRed(p) < 0xF0;
            }
        // Inked pixels are those not transparent and darker than 0xF0; with 32 by 32 pixels more
        // than 102 of them are needed.
        QVERIFY2(inked > grey.width() * grey.height() / 10, qPrintable(QString::number(inked)));
    }

    // The line variant of a drawing of our own whitens its fills: a line drawn light on a dark fill
    // must still stand apart from what lies under it, not white on white, nor dark on a board kept
    // dark. Each area holds nothing but such lines and their fill; a blackboard stays mostly dark,
    // as a board and not a whiteboard.
    void lineDrawingsKeepTheirLightLines_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QSizeF>("canvas");
        QTest::addColumn<QRectF>("area");
        QTest::addColumn<bool>("darkFill");
        QTest::addRow("chalk writing on the blackboard") << u"own:lex1-teacher"_s << QSizeF(96, 72) << QRectF(10, 10, 30, 12) << true;
        QTest::addRow("chalk writing on her blackboard") << u"own:lex1-woman-teacher"_s << QSizeF(96, 72) << QRectF(10, 10, 30, 12) << true;
        QTest::addRow("grout between the wall tiles") << u"own:lex1-tiles"_s << QSizeF(96, 72) << QRectF(20, 16, 8, 8) << false;
        QTest::addRow("hangers in the open wardrobe") << u"own:lex1-wardrobe-open"_s << QSizeF(72, 72) << QRectF(28.5, 13.5, 17, 7) << false;
    }

    void lineDrawingsKeepTheirLightLines()
    {
        QFETCH(QString, source);
        QFETCH(QSizeF, canvas);
        QFETCH(QRectF, area);
        QFETCH(bool, darkFill);
        constexpr int zoom = 4;
        // A scene holding only the named drawing over the whole canvas on white, rendered as a
        // line drawing at four times its size.
        const Scene scene{source, {{source, QRectF(QPointF(), canvas)}}, canvas, Qt::white};
        const QImage line = renderScene(scene, (canvas * zoom).toSize(), 1.0, PictureVariant::Line).toImage();
        // The area is scaled to pixels by the same zoom, for example (10, 10, 30, 12) becomes (40,
        // 40, 120, 48).
        const QRect pixels = QTransform::fromScale(zoom, zoom).mapRect(area).toRect();
        int dark = 0;
        int light = 0;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                const int grey = qGray(line.pixel(x, y));
                dark += grey < 128;
                light += grey > 192;
            }
        // Both dark (grey below 128) and light (above 192) pixels must exceed a twentieth of the
        // area: 120 by 48 pixels gives more than 288 each.
        const int least = pixels.width() * pixels.height() / 20;
        QVERIFY2(dark > least && light > least, qPrintable(u"dark %1, light %2"_s.arg(dark).arg(light)));
        // On a dark fill the dark pixels must also outnumber the light ones, so the board stays
        // mostly dark.
        if (darkFill)
            QVERIFY2(dark > light, qPrintable(u"dark %1, light %2"_s.arg(dark).arg(light)));
    }
};

QTEST_MAIN(PlatformTest)
#include "platform_test.moc"
