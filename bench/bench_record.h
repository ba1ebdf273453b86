// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Bench rows of the learner's record: recording an answer, and opening the Progress window over a
// large generated record. Both use a record in a temporary folder, never the learner's.
#pragma once

void benchRecord();
