// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A menu item that cannot be chosen says why: its tooltip and status tip carry the reason, so a
// greyed item is never left unexplained.
#pragma once

#include <QString>

class QAction;

namespace widgets {

// tip: while disabled, why; while enabled, what choosing it does, or "" for nothing to add.
void setItemState(QAction *item, bool enabled, const QString &tip);

} // namespace widgets
