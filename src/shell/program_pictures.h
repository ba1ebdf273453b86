// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The shell's pictures: the program icon, the menu buttons' notebook and the About window's
// notepad and logo frames.
#pragma once

#include "widgets/scene.h"

#include <array>

namespace shell {

const widgets::Scene &programIconScene();   // a telephone
const widgets::Scene &notebookScene();      // a notebook with a pen, 32 x 32
const widgets::Scene &notepadScene();       // a notepad: opens the About information
const std::array<widgets::Scene, 3> &logoFrames(); // one mark, three colour patterns

} // namespace shell
