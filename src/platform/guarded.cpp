// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/guarded.h"

namespace platform {

void focusOrFail(QWidget *widget)
{
    if (!widget)
        throw RuntimeFailure("focus given to a missing control");
    if (!widget->isVisible() || !widget->isEnabled())
        throw RuntimeFailure("focus given to a hidden or disabled control: "
                             + widget->objectName().toStdString());
    widget->setFocus(Qt::OtherFocusReason);
}

bool focusIfPossible(QWidget *widget)
{
    if (!widget || !widget->isVisible() || !widget->isEnabled())
        return false;
    widget->setFocus(Qt::OtherFocusReason);
    return true;
}

} // namespace platform
