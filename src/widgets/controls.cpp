// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/controls.h"

#include "widgets/picture_box.h"
#include "widgets/text_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace widgets {

QString indexedName(const QString &name, int index)
{
    return QStringLiteral("%1(%2)").arg(name).arg(index);
}

void setBackground(QWidget *widget, const QColor &colour)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, colour);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

QColor systemWindowColour()
{
    return QApplication::palette().color(QPalette::Base);
}

QColor systemWindowTextColour()
{
    return QApplication::palette().color(QPalette::Text);
}

QPushButton *makeButton(QWidget *parent, const QString &name, TwipsRect place, const QString &caption,
                        const QFont &font)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(place.toPixels());
    button->setFont(font);
    button->setAutoDefault(false);
    return button;
}

QLabel *makeLabel(QWidget *parent, const QString &name, TwipsRect place, const QString &text,
                  const LabelStyle &style)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place.toPixels());
    label->setFont(style.font);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(style.alignment);
    label->setWordWrap(style.wordWrap);
    if (style.border) {
        label->setFrameShape(QFrame::Box);
        label->setFrameShadow(QFrame::Plain);
        label->setLineWidth(1);
    }
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, style.textColour);
    if (style.background) {
        p.setColor(QPalette::Window, *style.background);
        label->setAutoFillBackground(true);
    }
    label->setPalette(p);
    return label;
}

TextBox *makeTextBox(QWidget *parent, const QString &name, TwipsRect place, const TextBoxStyle &style)
{
    auto *box = new TextBox(parent);
    box->setObjectName(name);
    box->setGeometry(place.toPixels());
    box->setFont(style.font);
    box->setTextAlignment(style.alignment);
    box->setReadOnly(style.readOnly);
    box->setBackgroundColour(style.background);
    box->setTextColour(style.textColour);
    return box;
}

QCheckBox *makeCheckBox(QWidget *parent, const QString &name, TwipsRect place)
{
    auto *box = new QCheckBox(parent);
    box->setObjectName(name);
    box->setGeometry(place.toPixels());
    return box;
}

PictureBox *makePicture(QWidget *parent, const QString &name, TwipsRect place, bool border)
{
    auto *picture = new PictureBox(parent);
    picture->setObjectName(name);
    picture->setGeometry(place.toPixels());
    if (border) {
        picture->setFrameShape(QFrame::Box);
        picture->setFrameShadow(QFrame::Plain);
        picture->setLineWidth(1);
    }
    return picture;
}

QFrame *makeFrame(QWidget *parent, const QString &name, TwipsRect place, const QColor &background)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setGeometry(place.toPixels());
    setBackground(frame, background);
    return frame;
}

} // namespace widgets
