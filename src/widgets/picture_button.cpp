// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/picture_button.h"

#include "widgets/controls.h"
#include "widgets/pointer.h"
#include "widgets/scene.h"

#include <QPalette>
#include <QPushButton>

namespace widgets {

namespace {

constexpr QSize kPictureSize{32, 32}; // pixels, as the menu's notebook picture is drawn
const QColor kButtonFace{0xE0, 0xE0, 0xE0};

} // namespace

QPushButton *makePictureButton(QWidget *parent, const QString &name, TwipsRect place,
                               const QString &caption, const QFont &font, const Scene &picture)
{
    QPushButton *button = makeButton(parent, name, place, caption, font);
    button->setIcon(sceneIcon(picture));
    button->setIconSize(kPictureSize);
    QPalette p = button->palette();
    p.setColor(QPalette::Button, kButtonFace);
    p.setColor(QPalette::ButtonText, systemWindowTextColour());
    button->setPalette(p);
    setPointer(button, Pointer::PointingHand);
    // What a screen reader says is the caption the learner sees, without the access key mark.
    QString spoken = caption;
    spoken.remove(QLatin1Char('&'));
    button->setAccessibleName(spoken);
    button->setAccessibleDescription(picture.description);
    return button;
}

} // namespace widgets
