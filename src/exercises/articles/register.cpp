// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/register_windows.h"

#include "exercises/articles/articles_window.h"
#include "shell/window_names.h"
#include "shell/window_registry.h"

#include <memory>

namespace exercises {

void registerArticles(shell::WindowRegistry &registry)
{
    // The values are made once, when the window is registered, and every window the factory
    // creates shares them; this is what lets them outlive a closed window.
    registry.add(shell::kExercise1, [values = std::make_shared<articles::ArticlesValues>()] {
        return std::make_unique<articles::ArticlesWindow>(*values);
    });
}

} // namespace exercises
