// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A picture is a scene: one or more drawings (an OpenMoji code such as "1F697", or "own:name" for
// the project's own SVG) placed in rectangles of a fixed canvas, painted in one of three variants.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

class QIcon;

namespace widgets {

struct Drawing {
    QString source;       // "1F697" or "own:bridge"
    QRectF place;         // in canvas units; the drawing is stretched to it
    bool mirrored = false; // flipped left to right
};

struct Scene {
    QString description; // what the picture shows, in English; its accessible name
    std::vector<Drawing> drawings;
    QSizeF canvas{72, 72};
    QColor background = Qt::transparent;
};

// Colour; line drawing (OpenMoji's outline set, the project's own drawings with their fills
// whitened); grey (the colour rendering desaturated).
enum class PictureVariant { Colour, Line, Grey };

// Paints the scene stretched to size (logical pixels) at the device pixel ratio.
QPixmap renderScene(const Scene &scene, QSize size, qreal devicePixelRatio, PictureVariant variant);

// True when every drawing of the scene loads.
bool sceneIsComplete(const Scene &scene);

// An icon painted from the scene on demand at each size asked for; the scene must outlive it.
QIcon sceneIcon(const Scene &scene);

} // namespace widgets
