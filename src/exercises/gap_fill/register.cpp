// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/register_windows.h"

#include "exercises/gap_fill/gap_fill_window.h"
#include "shell/window_names.h"
#include "shell/window_registry.h"

#include <memory>

namespace exercises {

// Registers a factory whose captured shared pointer holds one GapFillValues, so every window it
// makes works on the same values.
void registerGapFill(shell::WindowRegistry &registry)
{
    registry.add(shell::kGapFill, [values = std::make_shared<gap_fill::GapFillValues>()] {
        return std::make_unique<gap_fill::GapFillWindow>(*values);
    });
}

} // namespace exercises
