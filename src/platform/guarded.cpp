// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/guarded.h"

#include <cstdio>

namespace platform {

void reportEndedHandler(const char *what) noexcept
{
    if (what)
        std::fprintf(stderr, "pitrenka: a handler ended early: %s\n", what);
    else
        std::fprintf(stderr, "pitrenka: a handler ended early\n");
}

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
