// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The bench row of a record of an older version brought up to date: a million answers keyed by
// what their items say, on the writer's thread while the window's thread goes on answering.
#pragma once

namespace bench {

void benchMigration();

} // namespace bench
