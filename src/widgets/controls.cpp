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
#include <QSignalBlocker>
#include <QTimerEvent>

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

namespace {

// An access key clicks its button 100 ms after the key, from the button's timer. A button hidden or
// disabled meanwhile (the run it belongs to has just ended) takes no click: its handler would run
// on a window that is no longer in the state the click was meant for.
class CommandButton final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void timerEvent(QTimerEvent *event) override
    {
        if (isVisible() && isEnabled()) {
            QPushButton::timerEvent(event);
            return;
        }
        // The base stops its timer and lets the button up; the click it would give is held back.
        const QSignalBlocker quiet(this);
        QPushButton::timerEvent(event);
    }
};

} // namespace

QPushButton *makeButton(QWidget *parent, const QString &name, TwipsRect place, const QString &caption,
                        const QFont &font)
{
    auto *button = new CommandButton(caption, parent);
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
