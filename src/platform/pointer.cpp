/*
 * Translates the program's pointer kinds to Qt cursor shapes and back. setPointer gives the widget
 * its own cursor, or for Default drops it so that the parent's shows again. pointerOf reads that
 * back, so it returns what setPointer set. Any other shape reads as Default.
 */
#include "platform/pointer.h"

#include <QCursor>
#include <QWidget>

namespace platform {

void setPointer(QWidget *widget, Pointer pointer)
{
    switch (pointer) {
    case Pointer::Default:
        widget->unsetCursor();
        break;
    case Pointer::Hourglass:
        widget->setCursor(Qt::WaitCursor);
        break;
    case Pointer::ArrowHourglass:
        widget->setCursor(Qt::BusyCursor);
        break;
    case Pointer::PointingHand:
        widget->setCursor(Qt::PointingHandCursor);
        break;
    }
}

Pointer pointerOf(const QWidget *widget)
{
    // After unsetCursor the attribute is cleared, so an inherited cursor reads as Default.
    if (!widget->testAttribute(Qt::WA_SetCursor))
        return Pointer::Default;
    switch (widget->cursor().shape()) {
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

} // namespace platform
