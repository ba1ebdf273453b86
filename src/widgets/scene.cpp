// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/scene.h"

#include <QFile>
#include <QHash>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTransform>

#include <memory>

namespace widgets {

namespace {

QString resourcePath(const QString &source, PictureVariant variant)
{
    if (source.startsWith(QLatin1String("own:")))
        return QStringLiteral(":/own/%1.svg").arg(source.mid(4));
    const auto set = variant == PictureVariant::Line ? QLatin1String("black") : QLatin1String("color");
    return QStringLiteral(":/openmoji/%1/%2.svg").arg(set, source);
}

// The project's own drawings have no outline set: their line variant turns every fill white and
// draws every line black, like a page of a colouring book. A line drawn light on a dark fill (the
// grout between tiles) would otherwise vanish, white on white. Black and currentColor are left as
// they are, so a drawing can keep a part dark in both variants: a blackboard with white chalk on it.
QByteArray toLineDrawing(QByteArray svg)
{
    // A colour other than black: #rgb or #rrggbb, or a name other than none or black.
    static const QString colour = QStringLiteral(R"((#(?!000\b|000000\b)[0-9a-fA-F]{3,6}|(?!none|black|#)[a-z]+)\b)");
    static const QRegularExpression fill(QStringLiteral(R"((fill\s*[=:]\s*"?))") + colour);
    static const QRegularExpression stroke(QStringLiteral(R"((stroke\s*[=:]\s*"?))") + colour);
    QString text = QString::fromUtf8(svg);
    text.replace(fill, QStringLiteral("\\1#ffffff"));
    text.replace(stroke, QStringLiteral("\\1#000000"));
    return text.toUtf8();
}

QSvgRenderer *rendererFor(const QString &source, PictureVariant variant)
{
    // The grey variant is drawn from the colour one.
    const PictureVariant drawn = variant == PictureVariant::Grey ? PictureVariant::Colour : variant;
    const QString path = resourcePath(source, drawn);
    const QString key = path + (drawn == PictureVariant::Line ? QStringLiteral("#line") : QString());
    static QHash<QString, std::shared_ptr<QSvgRenderer>> cache;
    if (auto found = cache.constFind(key); found != cache.constEnd())
        return found->get();
    QFile file(path);
    std::shared_ptr<QSvgRenderer> renderer;
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray svg = file.readAll();
        if (drawn == PictureVariant::Line && source.startsWith(QLatin1String("own:")))
            svg = toLineDrawing(std::move(svg));
        renderer = std::make_shared<QSvgRenderer>(svg);
        if (!renderer->isValid())
            renderer.reset();
    }
    cache.insert(key, renderer);
    return renderer.get();
}

void desaturate(QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            const int alpha = qAlpha(p);
            if (alpha == 0)
                continue;
            // Premultiplied pixels stay premultiplied: the grey of premultiplied channels is the
            // premultiplied grey.
            const int g = qGray(p);
            line[x] = qRgba(g, g, g, alpha);
        }
    }
}

// OpenMoji's outline set is see-through: whatever lies behind a drawing (a road, a meadow) shows
// through its body. The shape of the colour drawing, painted white under the outline, makes the
// line drawing as solid as the colour one.
void paintWhiteShape(QPainter &painter, QSvgRenderer &colour, const QRectF &place)
{
    const QRect device = painter.transform().mapRect(place).toAlignedRect();
    if (device.isEmpty())
        return;
    QImage shape(device.size(), QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    {
        QPainter layer(&shape);
        layer.setRenderHint(QPainter::Antialiasing);
        layer.setTransform(painter.transform() * QTransform::fromTranslate(-device.x(), -device.y()));
        colour.render(&layer, place);
        layer.resetTransform();
        layer.setCompositionMode(QPainter::CompositionMode_SourceIn);
        layer.fillRect(shape.rect(), Qt::white);
    }
    painter.save();
    painter.resetTransform();
    painter.drawImage(device.topLeft(), shape);
    painter.restore();
}

} // namespace

QPixmap renderScene(const Scene &scene, QSize size, qreal devicePixelRatio, PictureVariant variant)
{
    const QSize pixels = (QSizeF(size) * devicePixelRatio).toSize();
    if (pixels.isEmpty())
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(scene.background);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.scale(pixels.width() / scene.canvas.width(), pixels.height() / scene.canvas.height());
        for (const Drawing &drawing : scene.drawings) {
            QSvgRenderer *renderer = rendererFor(drawing.source, variant);
            if (!renderer)
                continue;
            QSvgRenderer *underlay = variant == PictureVariant::Line && !drawing.source.startsWith(QLatin1String("own:"))
                                         ? rendererFor(drawing.source, PictureVariant::Colour)
                                         : nullptr;
            painter.save();
            if (drawing.mirrored) {
                painter.translate(drawing.place.left() + drawing.place.right(), 0);
                painter.scale(-1, 1);
            }
            if (underlay)
                paintWhiteShape(painter, *underlay, drawing.place);
            renderer->render(&painter, drawing.place);
            painter.restore();
        }
    }
    if (variant == PictureVariant::Grey)
        desaturate(image);
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

bool sceneIsComplete(const Scene &scene)
{
    for (const Drawing &drawing : scene.drawings) {
        for (auto variant : {PictureVariant::Colour, PictureVariant::Line})
            if (!rendererFor(drawing.source, variant))
                return false;
    }
    return !scene.drawings.empty();
}

namespace {

// Paints a scene at whatever size and device pixel ratio an icon is asked for, and only then:
// a button or a title bar that never shows a size costs nothing for it.
class SceneIconEngine final : public QIconEngine {
public:
    explicit SceneIconEngine(const Scene &scene) : m_scene(scene) {}

    QIconEngine *clone() const override { return new SceneIconEngine(m_scene); }
    QString key() const override { return QStringLiteral("pitrenka-scene"); }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, scale));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        const PictureVariant variant = mode == QIcon::Disabled ? PictureVariant::Grey : PictureVariant::Colour;
        const QString key = QStringLiteral("%1x%2@%3/%4").arg(size.width()).arg(size.height()).arg(scale).arg(int(variant));
        auto found = m_cache.constFind(key);
        if (found == m_cache.constEnd())
            found = m_cache.insert(key, renderScene(m_scene, size, scale, variant));
        return *found;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }

    // The sizes a window manager may take for a window's title bar and task switcher. On X11 every
    // size is rendered and sent with each window before it is first shown, at eight bytes a pixel:
    // larger ones cost start-up time and memory on every window. Desktops that show larger icons
    // take them from the installed icon theme, which the desktop file name points them to.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48)};
    }

private:
    const Scene &m_scene;
    QHash<QString, QPixmap> m_cache;
};

} // namespace

QIcon sceneIcon(const Scene &scene)
{
    // One icon per scene: buttons that show the same picture share its renderings.
    // Kept for the whole run and never destroyed: pixmaps must not outlive the application object.
    static auto *const icons = new QHash<const Scene *, QIcon>;
    auto found = icons->constFind(&scene);
    if (found == icons->constEnd())
        found = icons->insert(&scene, QIcon(new SceneIconEngine(scene))); // the icon owns its engine
    return *found;
}

} // namespace widgets
