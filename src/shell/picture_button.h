// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The lesson menu's exercise buttons: a caption with its access key beside a 32 x 32 picture,
// clicked like any button; the caption is the button's accessible name.
#pragma once

#include "platform/twips.h"

#include <QFont>
#include <QString>

class QPushButton;
class QWidget;

namespace platform {
struct Scene;
}

namespace shell {

QPushButton *makePictureButton(QWidget *parent, const QString &name, platform::TwipsRect place,
                               const QString &caption, const QFont &font, const platform::Scene &picture);

} // namespace shell
