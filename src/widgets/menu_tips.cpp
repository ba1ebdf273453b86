// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/menu_tips.h"

#include <QAction>

namespace widgets {

void setItemState(QAction *item, bool enabled, const QString &tip)
{
    item->setEnabled(enabled);
    item->setToolTip(tip);
    item->setStatusTip(tip);
}

} // namespace widgets
