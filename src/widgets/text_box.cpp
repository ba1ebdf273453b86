// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/text_box.h"

#include "widgets/form.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace widgets {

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
    if (text == toPlainText())
        return;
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

void TextBox::select(int start, int length)
{
    QTextCursor cursor = textCursor();
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void TextBox::replaceSelection(const QString &text)
{
    QTextCursor cursor = textCursor();
    cursor.insertText(text);
    setTextCursor(cursor);
}

int TextBox::room() const
{
    const QTextCursor cursor = textCursor();
    return kMaxLength - (document()->characterCount() - 1) + (cursor.selectionEnd() - cursor.selectionStart());
}

char16_t TextBox::mapped(char16_t code) const
{
    if (!m_keyHook)
        return code;
    const char16_t original = code;
    try {
        m_keyHook(code);
    } catch (...) {
        code = original; // a failing hook lets the character pass
    }
    return code;
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The window presses its default button (or refuses the key); a box for one line never
        // takes a line break, whatever the window does with the key.
        const auto *form = qobject_cast<const Form *>(window());
        if (!m_acceptsLineBreaks || (form && form->hasUsableDefaultButton()) || room() < 1) {
            event->ignore();
            return;
        }
    }
    const bool typed = event->text().size() == 1 && event->text().at(0).isPrint()
                       && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (typed && !isReadOnly() && room() < 1) {
        event->accept(); // the box is full
        return;
    }
    if (typed && !isReadOnly()) {
        const char16_t original = event->text().at(0).unicode();
        const char16_t code = mapped(original);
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

void TextBox::inputMethodEvent(QInputMethodEvent *event)
{
    QString commit = event->commitString();
    // A dead key or compose sequence that gives one character is a typed key like any other.
    if (commit.size() == 1 && event->preeditString().isEmpty())
        commit = QString(QChar(mapped(commit.at(0).unicode())));
    const int free = room() + int(event->replacementLength());
    if (commit.size() > free)
        commit.truncate(qMax(0, free));
    if (commit == event->commitString()) {
        QTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent replaced(event->preeditString(), event->attributes());
    replaced.setCommitString(commit, event->replacementStart(), event->replacementLength());
    QTextEdit::inputMethodEvent(&replaced);
    event->setAccepted(replaced.isAccepted());
}

void TextBox::insertFromMimeData(const QMimeData *source)
{
    if (isReadOnly() || !source || !source->hasText())
        return;
    // Pasted text stays as it is (no key map), but no longer than the box takes: cut before it
    // reaches the document, so that a huge paste costs no more than a short one.
    QString text = source->text();
    const int free = room();
    if (free < 1)
        return;
    if (text.size() > free) {
        text.truncate(free);
        if (text.back().isHighSurrogate())
            text.chop(1);
    }
    textCursor().insertText(text);
    ensureCursorVisible();
}

void TextBox::focusInEvent(QFocusEvent *event)
{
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

} // namespace widgets
