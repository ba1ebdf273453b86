// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench_windows.h"

#include "program/set_up.h"
#include "shell/window_registry.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>

namespace bench {

// Processing events and then sending posted deferred deletes runs any deletions queued by clear(),
// so the old windows are gone before the next run.
void freshWindows()
{
    auto &registry = shell::WindowRegistry::instance();
    registry.clear();
    program::registerAllWindows(registry);
    registry.setOnEnd([] {});
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// For an even count this returns the upper middle value: {1, 2, 3, 4} gives 3.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace bench
