// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/form.h"

#include "platform/guarded.h"
#include "widgets/messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>

namespace widgets {

Form::Form(const QString &name, TwipsSize clientSize, FormStyle style) : m_style(style)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);

    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (style.controlBox)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style.controlBox && style.maximised)
        flags |= Qt::WindowMinMaxButtonsHint;
    setWindowFlags(flags);

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    m_client->setAutoFillBackground(true);
    setCentralWidget(m_client);
    if (style.maximised) {
        resize(clientSize.toPixels());
    } else {
        // The layouts are fixed: the window is exactly its client area plus the menu bar.
        m_client->setFixedSize(clientSize.toPixels());
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
}

void Form::setDefaultButton(QPushButton *button)
{
    if (m_defaultButton)
        m_defaultButton->setDefault(false);
    m_defaultButton = button;
    if (button)
        button->setDefault(true); // only the look: the key itself is handled by keyPressEvent
}

bool Form::hasUsableDefaultButton() const
{
    return m_defaultButton && m_defaultButton->isVisible() && m_defaultButton->isEnabled();
}

void Form::closeWithoutHandler()
{
    m_skipHandler = true;
    close();
}

QMenu *Form::addMenu(const QString &caption, const QString &name)
{
    QMenu *menu = menuBar()->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}

QAction *Form::addMenuItem(QMenu *menu, const QString &caption, const QString &name, bool checkable)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    action->setCheckable(checkable);
    return action;
}

void Form::failMissingControl(const QString &name)
{
    throw platform::RuntimeFailure("no control named " + name.toStdString());
}

void Form::closeEvent(QCloseEvent *event)
{
    if (m_closing) {
        event->accept();
        return;
    }
    // A handler below a message box still runs on this window: it closes once the box is answered.
    if (messagesUp() > 0) {
        event->ignore();
        afterMessages(this, [this] { close(); });
        return;
    }
    // A window without a control box cannot be closed by the learner, whatever the window
    // manager still offers (some keep a close button or Alt+F4 despite the hints).
    if (!m_style.controlBox && event->spontaneous() && !m_skipHandler) {
        event->ignore();
        return;
    }
    m_closing = true;
    if (!m_skipHandler)
        platform::guarded([this] { closeHandler(); });
    event->accept();
    Q_EMIT closed();
}

void Form::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowTitleChange && windowIconText() != windowTitle())
        setWindowIconText(windowTitle());
    QMainWindow::changeEvent(event);
}

void Form::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    // Only a fresh press answers: a held Enter would give answers to questions never seen. Nor
    // does an Enter that comes while a message box's own loop still runs (the box has just been
    // answered by the Enter before it): the handler that showed the box has not finished, and the
    // default button would run a second handler inside it, on a window that is about to change.
    if (m_closing || event->isAutoRepeat() || messagesUp() > 0) {
        event->accept();
        return;
    }
    // A focused push button takes Enter itself, as it does on every desktop.
    auto *focused = qobject_cast<QPushButton *>(focusWidget());
    if (focused && focused->isVisible() && focused->isEnabled()) {
        event->accept();
        focused->click();
        return;
    }
    if (hasUsableDefaultButton()) {
        event->accept();
        m_defaultButton->click();
        return;
    }
    event->ignore();
}

} // namespace widgets
