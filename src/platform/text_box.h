// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A text box: single text, alignment, read-only or locked, a change signal on every change, and a
// key-press hook that may replace each typed character before it is inserted.
#pragma once

#include <QTextEdit>

#include <functional>

namespace platform {

class TextBox : public QTextEdit {
    Q_OBJECT
public:
    // Receives the code of the character about to be inserted and may replace it.
    using KeyHook = std::function<void(char16_t &code)>;

    explicit TextBox(QWidget *parent);

    QString text() const { return toPlainText(); }
    void setText(const QString &text);

    void setTextAlignment(Qt::Alignment alignment);
    void setTextColour(const QColor &colour);
    void setBackgroundColour(const QColor &colour);

    // Locked and read-only boxes refuse the learner's typing; the program can still write.
    void setLocked(bool locked) { setReadOnly(locked); }
    bool isLocked() const { return isReadOnly(); }

    // With false, Enter that no default button takes inserts nothing (a box meant for one line).
    void setAcceptsLineBreaks(bool accepts) { m_acceptsLineBreaks = accepts; }

    void setKeyHook(KeyHook hook) { m_keyHook = std::move(hook); }

    void select(int start, int length);
    void replaceSelection(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    KeyHook m_keyHook;
    bool m_acceptsLineBreaks = true;
};

} // namespace platform
