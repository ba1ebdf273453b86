// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A top-level window of the program: a client area sized in twips with the menu bar outside it,
// an objectName equal to the window's short name, load and close handlers, and one default button.
#pragma once

#include "widgets/twips.h"

#include <QMainWindow>
#include <QPointer>
#include <QPushButton>

class QAction;
class QMenu;

namespace widgets {

struct FormStyle {
    bool controlBox = true;      // false: no close box (nor any other title bar button)
    bool maximised = false;      // shown maximised and sizeable, like the background
};

class Form : public QMainWindow {
    Q_OBJECT
public:
    Form(const QString &name, TwipsSize clientSize, FormStyle style = {});

    // The area the layout tables place controls in.
    QWidget *client() const { return m_client; }
    const FormStyle &style() const { return m_style; }

    // Runs once, after the controls are built in their design state and before the first show.
    virtual void load() {}

    // Enter or Return anywhere in the window presses this button while it is visible and enabled;
    // on a focused push button Enter presses that button instead. A held key's repeats press nothing.
    void setDefaultButton(QPushButton *button);
    void clearDefaultButton() { setDefaultButton(nullptr); }
    QPushButton *defaultButton() const { return m_defaultButton; }
    bool hasUsableDefaultButton() const;

    // True from the moment the window starts closing; a closing window is no longer "open".
    bool isClosing() const { return m_closing; }

    // Closes the window without its close handler, for ending the program.
    void closeWithoutHandler();

    QMenu *addMenu(const QString &caption, const QString &name);
    QAction *addMenuItem(QMenu *menu, const QString &caption, const QString &name, bool checkable = false);

    // A child by objectName; a missing control is a run-time failure.
    template <typename T>
    T *control(const QString &name) const
    {
        T *found = findChild<T *>(name);
        if (!found)
            failMissingControl(name);
        return found;
    }

Q_SIGNALS:
    void closed(); // after the close handler ran

protected:
    // Runs whenever the window closes (its close box, Close, a jump); guarded.
    virtual void closeHandler() {}
    // Closing because the program ends (see closeWithoutHandler): nothing may be asked.
    bool closesWithoutHandler() const { return m_skipHandler; }

    void closeEvent(QCloseEvent *event) override;
    // A minimised window is read out by its icon text: it is kept equal to the title, so that a
    // screen reader still names the window.
    void changeEvent(QEvent *event) override;
    // Enter reaches the window when the focused control leaves it (check boxes, one-line boxes).
    void keyPressEvent(QKeyEvent *event) override;

private:
    [[noreturn]] static void failMissingControl(const QString &name);

    QWidget *m_client = nullptr;
    FormStyle m_style;
    QPointer<QPushButton> m_defaultButton;
    bool m_closing = false;
    bool m_skipHandler = false;
};

} // namespace widgets
