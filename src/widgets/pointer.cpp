// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/pointer.h"

#include "widgets/form.h"

#include <QCursor>
#include <QWidget>

namespace widgets {

namespace {

// A window's pointer belongs to its client area, as it always has on the desktop: the caption and
// the menu bar keep the arrow. It also keeps the start-up quick: the shape is loaded from the
// cursor theme only when the mouse first comes over the area, not while the window appears.
QWidget *pointerTarget(QWidget *widget)
{
    if (auto *form = qobject_cast<Form *>(widget))
        return form->client();
    return widget;
}

} // namespace

void setPointer(QWidget *widget, Pointer pointer)
{
    QWidget *target = pointerTarget(widget);
    switch (pointer) {
    case Pointer::Default:
        target->unsetCursor();
        break;
    case Pointer::Hourglass:
        target->setCursor(Qt::WaitCursor);
        break;
    case Pointer::ArrowHourglass:
        target->setCursor(Qt::BusyCursor);
        break;
    case Pointer::PointingHand:
        target->setCursor(Qt::PointingHandCursor);
        break;
    }
}

Pointer pointerOf(const QWidget *widget)
{
    const QWidget *target = pointerTarget(const_cast<QWidget *>(widget));
    if (!target->testAttribute(Qt::WA_SetCursor))
        return Pointer::Default;
    switch (target->cursor().shape()) {
    case Qt::WaitCursor:
        return Pointer::Hourglass;
    case Qt::BusyCursor:
        return Pointer::ArrowHourglass;
    case Qt::PointingHandCursor:
        return Pointer::PointingHand;
    default:
        return Pointer::Default;
    }
}

} // namespace widgets
