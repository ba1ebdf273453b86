// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A picture control: shows a scene stretched to the control, crisp at the screen's device pixel
// ratio; two boxes showing the same scene in the same variant show "the same picture".
#pragma once

#include "widgets/scene.h"

#include <QFrame>

namespace widgets {

class PictureBox : public QFrame {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent);

    void setPicture(const Scene *scene, PictureVariant variant = PictureVariant::Colour);
    void copyPictureFrom(const PictureBox &other) { setPicture(other.m_scene, other.m_variant); }
    void clear() { setPicture(nullptr); }

    const Scene *scene() const { return m_scene; }
    PictureVariant variant() const { return m_variant; }
    bool isEmpty() const { return m_scene == nullptr; }
    bool showsSamePictureAs(const PictureBox &other) const
    {
        return m_scene == other.m_scene && (m_scene == nullptr || m_variant == other.m_variant);
    }

    // A picture box that reports clicks, like a picture one can click on.
    void setClickable(bool clickable) { m_clickable = clickable; }

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    const Scene *m_scene = nullptr;
    PictureVariant m_variant = PictureVariant::Colour;
    QPixmap m_cache;
    bool m_clickable = false;
};

} // namespace widgets
