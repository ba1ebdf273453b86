// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// One running copy per learner and session: a second start hands its file (or a plain "come to
// the front") to the copy already running and ends. On the session bus the running copy owns the
// program's well-known name and answers org.freedesktop.Application's Activate and Open, as
// desktops and file managers expect; without a bus a local socket in the learner's private runtime
// folder does the same.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace platform {

struct CopyRequests {
    std::function<void()> activate;                  // bring the program to the front
    std::function<void(const QString &path)> open;    // open a local file
};

enum class CopyRole {
    Running,    // this is the running copy: it answers later starts through requests
    HandedOver, // another copy runs and has taken the request: this one ends
};

// Asks the running copy, if there is one, to open file (or to come to the front when file is
// empty); else makes this process the running copy under appId. Never waits more than a few
// seconds on a copy that does not answer: that one is taken for gone and this copy runs.
CopyRole claimSingleCopy(const QString &appId, const QString &file, CopyRequests requests);

// The channel chosen, for the tests and for a line on stderr: "session bus", "local socket" or
// empty before the claim.
QString singleCopyChannel();

} // namespace platform
