// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tour.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <cstdio>

// Waits 250 ms first so pending repaints reach the screen; a tour that has already failed skips
// the grab.
void Tour::shot(const QString &name)
{
    wait(250);
    if (m_failed)
        return;
    QScreen *screen = QGuiApplication::primaryScreen();
    // Window id 0 grabs the whole screen, so open menus and message boxes are included.
    const QPixmap picture = screen->grabWindow(0);
    // The step is counted before the save, so a failed write still uses a number. For example, the
    // third shot "menu" becomes "03-menu.png", and step 100 gives three digits.
    const QString file = m_folder.filePath(QStringLiteral("%1-%2.png").arg(++m_step, 2, 10, QLatin1Char('0')).arg(name));
    if (!picture.save(file)) {
        std::fprintf(stderr, "pitrenka_tour: cannot write %s\n", qPrintable(file));
        m_failed = true;
        return;
    }
    std::printf("%s\n", qPrintable(file));
}

void Tour::wait(int ms)
{
    QElapsedTimer timer;
    timer.start();
    // Each processEvents call returns within about 20 ms, so the loop re-checks the timer often
    // and can overrun ms slightly.
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

void Tour::type(QWidget *box, const QString &text)
{
    QTest::keyClicks(box, text);
}

void Tour::pressEnter(QWidget *widget)
{
    QTest::keyClick(widget, Qt::Key_Return);
}

void Tour::click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}
