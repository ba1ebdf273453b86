// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The bench row for the drill window: a generated list of 100,000 entries, KVTML and CSV, opened
// from the lesson menu until its drill window is on screen, and the memory that costs.
#pragma once

namespace bench {

// Prints the median time (target: 250 ms) and the resident set's growth (target: 40 MiB).
void benchDrillWindowOpening(int runs);

} // namespace bench
