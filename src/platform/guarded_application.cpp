// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/guarded_application.h"

#include <cstdio>

namespace platform {

GuardedApplication::GuardedApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        // A failure that escaped its handler ends that handler only; the program goes on.
        std::fprintf(stderr, "pitrenka: a handler ended early: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "pitrenka: a handler ended early\n");
    }
    return false;
}

} // namespace platform
