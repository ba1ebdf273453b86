// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar's overflow button under the program's style, in a process of its own: whether an
// image file was ever read is a property of the whole process, so no other test may run before it.
#include "widgets/form.h"
#include "widgets/style.h"

#include <QFile>
#include <QTest>
#include <QToolButton>

class MenuBarOverflowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void overflowButtonIsDrawnWithoutImageFiles()
    {
        widgets::installProgramStyle();
        widgets::Form form(QStringLiteral("demo"), {4500, 3000});
        form.addMenuItem(form.addMenu(QStringLiteral("&Options"), QStringLiteral("mnuOptions")),
                         QStringLiteral("On&Top"), QStringLiteral("mnuOntop"), true);
        auto *overflow = form.findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(overflow);
        const QImage chevron = overflow->icon().pixmap(16, 16).toImage();
        int inked = 0;
        for (int y = 0; y < chevron.height(); ++y)
            for (int x = 0; x < chevron.width(); ++x)
                inked += qAlpha(chevron.pixel(x, y)) > 0;
        QVERIFY(inked > 10);
        // The default style's icon is a set of PNG files, whose first read loads every image-format
        // plugin into the process.
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QVERIFY(!maps.readAll().contains("/imageformats/"));
    }
};

QTEST_MAIN(MenuBarOverflowTest)
#include "menu_bar_overflow_test.moc"
