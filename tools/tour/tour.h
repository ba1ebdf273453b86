// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The screenshot tour: drives the real windows under a private X display and saves one PNG per
// step, message boxes included.
#pragma once

#include <QDir>
#include <QString>

class QWidget;

namespace widgets {
class Form;
class TextBox;
}

class Tour {
public:
    explicit Tour(const QDir &folder) : m_folder(folder) {}

    // Saves the whole screen as "NN-name.png" after letting the windows settle. After a file
    // that could not be written it says so once and saves nothing more.
    void shot(const QString &name);
    bool failed() const { return m_failed; }
    // Lets pending events and timers run for ms milliseconds.
    static void wait(int ms);

    // Input as a learner gives it: real key and mouse events.
    static void type(QWidget *box, const QString &text);
    static void pressEnter(QWidget *widget);
    static void click(QWidget *widget);

    // The next message box is captured into a screenshot of that name and then closed.
    void expectMessage(const QString &name) { m_pendingMessage = name; }
    const QString &pendingMessage() const { return m_pendingMessage; }
    void messageCaptured() { m_pendingMessage.clear(); }

private:
    QDir m_folder;
    int m_step = 0;
    bool m_failed = false;
    QString m_pendingMessage;
};
