// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Entry points of a library opened at run time, looked up by name into typed function pointers.
#pragma once

#include <QLibrary>

namespace platform {

template <typename F>
bool resolveSymbol(QLibrary &library, const char *name, F &function)
{
    function = reinterpret_cast<F>(library.resolve(name));
    return function != nullptr;
}

} // namespace platform
