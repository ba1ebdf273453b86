// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The bench rows of spaced review: the memory model's update for one review, and over a large
// generated record the rebuild of every memory state and the count of the items due.
#pragma once

namespace bench {

void benchReview();

} // namespace bench
