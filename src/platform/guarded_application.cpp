// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/guarded_application.h"

#include "platform/guarded.h"

namespace platform {

GuardedApplication::GuardedApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        // A failure that escaped its handler ends that handler only; the program goes on.
        reportEndedHandler(e.what());
    } catch (...) {
        reportEndedHandler(nullptr);
    }
    return false;
}

} // namespace platform
