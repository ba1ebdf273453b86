// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Every picture of the program by name, for the bench, the tests and the tour's picture sheets.
#pragma once

#include "exercises/register_windows.h"

#include <vector>

namespace program {

std::vector<exercises::NamedScene> allScenes();

} // namespace program
