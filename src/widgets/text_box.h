// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A text box: single text, alignment, read-only or locked, a change signal on every change, and a
// key-press hook that may replace each typed character before it is inserted.
#pragma once

#include <QTextEdit>

#include <functional>

namespace widgets {

class TextBox : public QTextEdit {
    Q_OBJECT
public:
    // The most a learner can type or paste into a box; a longer paste is cut here, in one edit.
    static constexpr int kMaxLength = 1000;

    // Receives the code of the character about to be inserted and may replace it.
    using KeyHook = std::function<void(char16_t &code)>;

    explicit TextBox(QWidget *parent);

    // The plain text, with every no-break space given as a plain space (the document does that), so
    // a no-break space typed or pasted at either end of an answer is trimmed as a space.
    QString text() const { return toPlainText(); }
    void setText(const QString &text);

    void setTextAlignment(Qt::Alignment alignment);
    void setTextColour(const QColor &colour);
    void setBackgroundColour(const QColor &colour);

    // Locked and read-only boxes refuse the learner's typing; the program can still write.
    void setLocked(bool locked) { setReadOnly(locked); }
    bool isLocked() const { return isReadOnly(); }

    // With false, Enter never inserts a line break (a box meant for one line). Either way Enter
    // goes to the window while it has a usable default button.
    void setAcceptsLineBreaks(bool accepts) { m_acceptsLineBreaks = accepts; }

    void setKeyHook(KeyHook hook) { m_keyHook = std::move(hook); }

    void select(int start, int length);
    void replaceSelection(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // Room left for the learner's input, the selection (which the input replaces) counted as free.
    int room() const;
    char16_t mapped(char16_t code) const;

    KeyHook m_keyHook;
    bool m_acceptsLineBreaks = true;
};

} // namespace widgets
