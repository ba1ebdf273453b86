// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The benchmark's reference: the barest Qt Widgets window, built by the same build and probed the
// same way as the program.
#include "probe/expose_probe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    probe::install([](const QString &) { probe::reportPeakMemoryOnceDrawn([] { QCoreApplication::exit(0); }); });
    QWidget window;
    window.setObjectName(QStringLiteral("bare"));
    window.resize(363, 227);
    window.show();
    return QApplication::exec();
}
