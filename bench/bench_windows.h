// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// What the bench rows that open the program's windows share: a fresh set of windows for each run,
// and the median of the runs.
#pragma once

#include <vector>

namespace bench {

// Every window gone and registered anew, with its values, as at the program's start.
void freshWindows();
// The middle value (the upper of the two middle ones), 0 for none.
double median(std::vector<double> values);

} // namespace bench
