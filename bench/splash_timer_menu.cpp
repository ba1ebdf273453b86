// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmark's reference for the program's whole start-up: the barest start that has the same
// shape, a label as the splash, a timer of the splash's length, then a bare window of the lesson
// menu's size. Probed as the program is, so that each step of the start-up has its own yardstick.
#include "probe/expose_probe.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

namespace {

// The splash's length and the two windows' sizes, in pixels, as the program has them.
constexpr int kSplashMilliseconds = 800;
constexpr QSize kSplashSize{363, 227};
constexpr QSize kMenuSize{399, 479};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    probe::install([](const QString &window) {
        if (window == QLatin1String("menu"))
            probe::reportPeakMemoryOnceDrawn([] { QCoreApplication::exit(0); });
    });

    QLabel splash(QStringLiteral("Pitrenka"));
    splash.setObjectName(QStringLiteral("splash"));
    splash.resize(kSplashSize);
    QWidget menu;
    menu.setObjectName(QStringLiteral("menu"));
    menu.resize(kMenuSize);

    QTimer timer;
    timer.setObjectName(QStringLiteral("Timer1"));
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    timer.setInterval(kSplashMilliseconds);
    QObject::connect(&timer, &QTimer::timeout, &menu, [&menu, &splash] {
        menu.show();
        splash.close();
    });

    // The program starts its splash timer as it builds the splash, before showing it.
    timer.start();
    splash.show();
    return QApplication::exec();
}
