// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/menu_hooks.h"

#include <utility>

namespace shell {

namespace {

MenuHooks &hooks()
{
    // A function-local static is created on first use, so the hooks do not depend on the order in
    // which statics are initialised.
    static MenuHooks installed;
    return installed;
}

QString &fileAtStart()
{
    static QString path;
    return path;
}

} // namespace

void setMenuHooks(MenuHooks newHooks)
{
    hooks() = std::move(newHooks);
}

const MenuHooks &menuHooks()
{
    return hooks();
}

void setFileToOpenAtStart(const QString &path)
{
    fileAtStart() = path;
}

QString takeFileToOpenAtStart()
{
    // Returns the path and leaves an empty string behind, so a second take returns empty.
    return std::exchange(fileAtStart(), QString());
}

} // namespace shell
