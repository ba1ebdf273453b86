// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The speech rows of the bench: the engine's first load, and a right answer's Enter to the first
// samples of its spoken form, with the sound synthesised but not played.
#pragma once

namespace bench {

// Whether this process has mapped the speech library (it must not have while speech is off).
bool speechLibraryMapped();

void benchSpeech(int runs);

} // namespace bench
