// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/picture_box.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

namespace widgets {

namespace {

// A picture reads to a screen reader as an image with its description, not as a frame.
class PictureAccessible final : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    // The Graphic role makes a screen reader announce the box as an image.
    explicit PictureAccessible(PictureBox *box) : QAccessibleWidget(box, QAccessible::Graphic) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast picks the image-interface base of this object, which is the pointer Qt expects
        // under multiple inheritance.
        if (type == QAccessible::ImageInterface)
            return static_cast<QAccessibleImageInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The name is the scene's description, set by setPicture.
    QString imageDescription() const override { return text(QAccessible::Name); }
    // The frame is left out: size and position are those of the contents rectangle, the position
    // in global screen coordinates.
    QSize imageSize() const override { return widget()->contentsRect().size(); }
    QPoint imagePosition() const override
    {
        return widget()->mapToGlobal(widget()->contentsRect().topLeft());
    }
};

QAccessibleInterface *pictureAccessibleFactory(const QString &className, QObject *object)
{
    // Qt's accessibility cache owns the interface it is handed.
    if (className == QLatin1String("widgets::PictureBox") && object && object->isWidgetType())
        return new PictureAccessible(static_cast<PictureBox *>(object));
    // Any other object gets nullptr, leaving it to Qt's own interfaces.
    return nullptr;
}

} // namespace

PictureBox::PictureBox(QWidget *parent) : QFrame(parent)
{
    // The static initialiser installs the factory once, on the first box built.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(pictureAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
}

void PictureBox::setPicture(const Scene *scene, PictureVariant variant)
{
    // The same scene and variant keep the cached rendering and skip the repaint.
    if (scene == m_scene && variant == m_variant)
        return;
    m_scene = scene;
    m_variant = variant;
    // Emptying the cache makes the next paint render the new picture.
    m_cache = {};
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
    // The scene is rendered again on a resize or a move to a screen with another ratio: a 100 x 80
    // area at ratio 2 gives a 200 x 160 pixmap whose device-independent size is 100 x 80.
    if (m_cache.isNull() || m_cache.deviceIndependentSize().toSize() != area.size()
        || !qFuzzyCompare(m_cache.devicePixelRatio(), dpr))
        m_cache = renderScene(*m_scene, area.size(), dpr, m_variant);
    QPainter painter(this);
    painter.drawPixmap(area.topLeft(), m_cache);
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    // A left release inside the box counts as a click, so pressing and then dragging off cancels
    // it.
    if (m_clickable && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        Q_EMIT clicked();
        return;
    }
    QFrame::mouseReleaseEvent(event);
}

} // namespace widgets
