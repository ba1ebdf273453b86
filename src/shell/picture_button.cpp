// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/picture_button.h"

#include "platform/controls.h"
#include "platform/pointer.h"
#include "platform/scene.h"

#include <QPalette>
#include <QPushButton>

namespace shell {

namespace {

constexpr QSize kPictureSize{32, 32}; // pixels, as the menu's notebook picture is drawn
const QColor kButtonFace{0xE0, 0xE0, 0xE0};

} // namespace

QPushButton *makePictureButton(QWidget *parent, const QString &name, platform::TwipsRect place,
                               const QString &caption, const QFont &font, const platform::Scene &picture)
{
    QPushButton *button = platform::makeButton(parent, name, place, caption, font);
    button->setIcon(platform::sceneIcon(picture));
    button->setIconSize(kPictureSize);
    QPalette p = button->palette();
    p.setColor(QPalette::Button, kButtonFace);
    p.setColor(QPalette::ButtonText, platform::systemWindowTextColour());
    button->setPalette(p);
    platform::setPointer(button, platform::Pointer::PointingHand);
    // What a screen reader says is the caption the learner sees, without the access key mark.
    QString spoken = caption;
    spoken.remove(QLatin1Char('&'));
    button->setAccessibleName(spoken);
    button->setAccessibleDescription(picture.description);
    return button;
}

} // namespace shell
