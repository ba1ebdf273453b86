// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/picture_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

PictureBox::PictureBox(QWidget *parent) : QFrame(parent) {}

// The same scene and variant keep the rendered picture. Any change drops it, and the next paint
// renders afresh.
void PictureBox::setPicture(const Scene *scene, PictureVariant variant)
{
    if (scene == m_scene && variant == m_variant)
        return;
    m_scene = scene;
    m_variant = variant;
    m_cache = {};
    // Screen readers read the scene's description; with no scene the name is emptied.
    setAccessibleName(scene ? scene->description : QString());
    update();
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (!m_scene)
        return;
    const QRect area = contentsRect();
    const qreal dpr = devicePixelRatioF();
    // Renders again only when the area or the screen's pixel ratio changes. At ratio 2, a 200x100
    // area gives a 400x200 pixmap whose device-independent size is still 200x100, so it is kept.
    if (m_cache.isNull() || m_cache.deviceIndependentSize().toSize() != area.size()
        || !qFuzzyCompare(m_cache.devicePixelRatio(), dpr))
        m_cache = renderScene(*m_scene, area.size(), dpr, m_variant);
    QPainter painter(this);
    painter.drawPixmap(area.topLeft(), m_cache);
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    // The button must be released inside the widget, so pressing and dragging off it cancels the
    // click.
    if (m_clickable && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        Q_EMIT clicked();
        return;
    }
    QFrame::mouseReleaseEvent(event);
}

} // namespace platform
