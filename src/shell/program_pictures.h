// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The shell's pictures: the program icon, the menu buttons' notebook and the About window's
// notepad and logo frames.
#pragma once

#include "platform/scene.h"

#include <array>

namespace shell {

const platform::Scene &programIconScene();   // a telephone
const platform::Scene &notebookScene();      // a notebook with a pen, 32 x 32
const platform::Scene &notepadScene();       // a notepad: opens the About information
const std::array<platform::Scene, 3> &logoFrames(); // one mark, three colour patterns

} // namespace shell
