// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The bench row for the review window: one item due from a word list of 100,000 entries, the review
// opened from the lesson menu, timed until its window shows and until it asks, with the longest
// stretch the window's thread was busy meanwhile.
#pragma once

namespace bench {

// Prints the medians (targets: shown within 100 ms, never busy for more than 16 ms at a stretch).
void benchReviewWindowOpening(int runs);

} // namespace bench
