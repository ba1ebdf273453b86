// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The lesson menu's exercise buttons: a caption with its access key beside a 32 x 32 picture,
// clicked like any button; the caption is the button's accessible name.
#pragma once

#include "widgets/twips.h"

#include <QFont>
#include <QString>

class QPushButton;
class QWidget;

namespace widgets {
struct Scene;
}

namespace widgets {

QPushButton *makePictureButton(QWidget *parent, const QString &name, TwipsRect place,
                               const QString &caption, const QFont &font, const Scene &picture);

} // namespace widgets
