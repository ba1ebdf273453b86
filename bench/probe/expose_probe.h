// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up measurements for the benchmark's own programs: every window's first exposure and the
// first tick of the splash timer are printed with a monotonic time stamp, so that the benchmark
// program can time a real start-up from the outside.
#pragma once

#include <QString>

#include <functional>

namespace probe {

// Installs the probe; onExposed runs after a window's first exposure has been printed.
void install(std::function<void(const QString &window)> onExposed = {});

// From an onExposed handler: prints the process's peak resident set size once the exposed window
// has drawn its first frame (the probe sees the exposure before the window paints), then runs then.
void reportPeakMemoryOnceDrawn(std::function<void()> then);

} // namespace probe
