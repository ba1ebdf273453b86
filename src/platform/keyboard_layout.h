// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the learner's own keyboard layout can type, as far as the desktop lets a program see it.
#pragma once

namespace platform {

// True when the keyboard already types the Hungarian letters: the input method's language is
// Hungarian, or (on X11) a key of the current keymap gives ő.
bool keyboardTypesHungarian();

} // namespace platform
