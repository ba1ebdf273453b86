// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// "Re&view due items (N)" on the lesson menu's File menu, and the review window it opens.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace shell {
class WindowRegistry;
}

namespace review {

// The item's tooltip while nothing is due today: when the next item is, in now's time zone.
QString nextDueText(const std::optional<QDateTime> &next, const QDateTime &now);

// Registers the review window and adds the item to the File menu the word lists give the menu.
void registerReview(shell::WindowRegistry &registry);

} // namespace review
