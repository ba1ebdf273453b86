// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text_box.h"

#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace platform {

// Takes plain text only and shows no scroll bars; Tab moves the focus instead of inserting, and a
// word too long for a line is broken anywhere.
TextBox::TextBox(QWidget *parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document()->setDocumentMargin(2);
}

void TextBox::setText(const QString &text)
{
    // An unchanged text returns early, so the caret stays where it is and no change is made.
    if (text == toPlainText())
        return;
    // The alignment from setTextAlignment lives in the default text option; it is saved around
    // setPlainText and put back, so new text keeps it.
    const QTextOption option = document()->defaultTextOption();
    setPlainText(text);
    document()->setDefaultTextOption(option);
    moveCursor(QTextCursor::End);
}

void TextBox::setTextAlignment(Qt::Alignment alignment)
{
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(alignment);
    document()->setDefaultTextOption(option);
}

void TextBox::setTextColour(const QColor &colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Text, colour);
    setPalette(p);
}

void TextBox::setBackgroundColour(const QColor &colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, colour);
    setPalette(p);
}

// Positions count characters: the anchor sits at start and the caret at start + length, so
// select(2, 3) covers characters 2 to 4.
void TextBox::select(int start, int length)
{
    QTextCursor cursor = textCursor();
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void TextBox::replaceSelection(const QString &text)
{
    // insertText replaces whatever the cursor selects; setting the cursor back puts the visible
    // caret after the inserted text.
    QTextCursor cursor = textCursor();
    cursor.insertText(text);
    setTextCursor(cursor);
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    // The swallowed Enter is accepted, so it goes no further.
    if (!m_acceptsLineBreaks && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        event->accept();
        return;
    }
    // Only a single printable character counts as typed; Shift is allowed, so capitals reach the
    // hook, but shortcuts with Ctrl, Alt or Meta do not.
    const bool typed = event->text().size() == 1 && event->text().at(0).isPrint()
                       && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (m_keyHook && typed && !isReadOnly()) {
        const char16_t original = event->text().at(0).unicode();
        char16_t code = original;
        try {
            m_keyHook(code);
        } catch (...) {
            code = original; // a failing hook lets the character pass
        }
        // A changed code is typed through a copy of the event that carries the new character, and
        // the copy's accepted state is handed back to the original.
        if (code != original) {
            QKeyEvent replaced(event->type(), event->key(), event->modifiers(), QString(QChar(code)),
                               event->isAutoRepeat(), ushort(event->count()));
            QTextEdit::keyPressEvent(&replaced);
            event->setAccepted(replaced.isAccepted());
            return;
        }
    }
    QTextEdit::keyPressEvent(event);
}

void TextBox::focusInEvent(QFocusEvent *event)
{
    // Restores the caret that focusOutEvent hid by setting its width to 0.
    setCursorWidth(1);
    QTextEdit::focusInEvent(event);
}

void TextBox::focusOutEvent(QFocusEvent *event)
{
    QTextEdit::focusOutEvent(event);
    // Qt can leave the caret drawn in a box that lost the focus while its window was inactive
    // (a message box was up); a box without the focus shows no caret at all.
    setCursorWidth(0);
}

} // namespace platform
