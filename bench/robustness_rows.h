// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The bench rows for long use: memory over many openings of every window, and a huge paste.
#pragma once

namespace bench {

// Opens and closes every window `rounds` times; prints the growth of the resident set after the
// first 50 rounds (target: at most 1 MiB).
void benchOpenCloseRounds(int rounds);

// Pastes 1 MB into each answer box and presses Enter; prints the time both took (target: one
// frame, 16 ms).
void benchLongPaste();

} // namespace bench
