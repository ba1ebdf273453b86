// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/form.h"

#include "platform/guarded.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace platform {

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
    qApp->installEventFilter(this);
}

void Form::setDefaultButton(QPushButton *button)
{
    if (m_defaultButton)
        m_defaultButton->setDefault(false);
    m_defaultButton = button;
    if (button)
        button->setDefault(true); // only the look: the key itself is handled by eventFilter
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
    throw RuntimeFailure("no control named " + name.toStdString());
}

void Form::closeEvent(QCloseEvent *event)
{
    if (m_closing) {
        event->accept();
        return;
    }
    // A window without a control box cannot be closed by the learner, whatever the window
    // manager still offers (some keep a close button or Alt+F4 despite the hints).
    if (!m_style.controlBox && event->spontaneous() && !m_skipHandler) {
        event->ignore();
        return;
    }
    m_closing = true;
    qApp->removeEventFilter(this);
    if (!m_skipHandler)
        guarded([this] { closeHandler(); });
    event->accept();
    Q_EMIT closed();
}

bool Form::pressDefaultButton(QWidget *from)
{
    // A focused button takes Enter itself, as it does on every desktop.
    if (auto *button = qobject_cast<QAbstractButton *>(from); button && button->isEnabled()) {
        button->click();
        return true;
    }
    if (m_defaultButton && m_defaultButton->isVisible() && m_defaultButton->isEnabled()) {
        m_defaultButton->click();
        return true;
    }
    return false;
}

bool Form::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (widget->window() != this)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    if (key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))
        return false;
    if (pressDefaultButton(widget))
        return true;
    // No usable default button: a multi-line box gets its line break, a single-line one nothing.
    return false;
}

} // namespace platform
