// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The lesson menu's "&File" menu: a word list chosen from a file dialog, the lists opened last,
// and the Hungarian lists installed on this computer.
#pragma once

#include <QString>

#include <functional>

namespace widgets {
class Form;
}

namespace wordlists {

using OpenList = std::function<void(const QString &path)>;

void addFileMenu(widgets::Form &menu, const OpenList &open);

} // namespace wordlists
