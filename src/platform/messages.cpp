// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/messages.h"

#include "platform/message_width.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {

namespace {

// Stop, Exclamation and Information map to Qt's icons; None, and any value the switch does not
// list, gives no icon.
QMessageBox::Icon toQtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Stop:
        return QMessageBox::Critical;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

Messages *g_override = nullptr;

} // namespace

// The beep sounds before the box opens, because exec() below blocks until the learner presses Ok.
void QtMessages::show(const QString &title, const QString &text, MessageIcon icon, bool beep)
{
    if (beep)
        QApplication::beep();
    // The texts join paragraphs with CR LF; the box wants plain line feeds.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QMessageBox box(toQtIcon(icon), title, shown, QMessageBox::Ok, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("messageBox"));
    box.setTextFormat(Qt::PlainText);
    // The working windows stay on top of the desktop; the message must come above them.
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setDefaultButton(QMessageBox::Ok);
    keepTitleWhole(box);
    box.exec();
}

// Returns true only when the learner presses Yes. No is the default button, so a hasty Enter
// refuses.
bool QtMessages::confirm(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.setObjectName(QStringLiteral("questionBox"));
    box.setTextFormat(Qt::PlainText);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

Messages &messages()
{
    static QtMessages real;
    return g_override ? *g_override : real;
}

void setMessages(Messages *service)
{
    g_override = service;
}

void showMessage(const QString &title, const QString &text, MessageIcon icon, bool beep)
{
    messages().show(title, text, icon, beep);
}

} // namespace platform
