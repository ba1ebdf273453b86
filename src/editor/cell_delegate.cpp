// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/cell_delegate.h"

#include "input/hungarian_keys.h"
#include "input/hungarian_spelling.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

namespace editor {

namespace {

// A cell holds a line of a word list: long enough for any sentence, short enough that a paste of
// a whole book cannot make one cell of it.
constexpr int kMaxCellLength = 1000;

} // namespace

// createEditor sets the same limit again for plain cells as well.
HungarianLineEdit::HungarianLineEdit(QWidget *parent) : QLineEdit(parent)
{
    setMaxLength(kMaxCellLength);
}

// Only a single printable character with no Ctrl, Alt or Meta is mapped, so shortcuts such as
// Ctrl+C pass unchanged. mapHungarianKey changes the code in place; when it stays the same, the
// original event goes on as it is.
void HungarianLineEdit::keyPressEvent(QKeyEvent *event)
{
    const bool typed = event->text().size() == 1 && event->text().at(0).isPrint()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (typed && input::hungarianKeysOn()) {
        char16_t code = event->text().at(0).unicode();
        input::mapHungarianKey(code);
        if (code != event->text().at(0).unicode()) {
            // The replacement keeps the key, modifiers, repeat and count, with only the text
            // changed, and its acceptance is copied back to the original event.
            QKeyEvent replaced(event->type(), event->key(), event->modifiers(), QString(QChar(code)),
                               event->isAutoRepeat(), ushort(event->count()));
            QLineEdit::keyPressEvent(&replaced);
            event->setAccepted(replaced.isAccepted());
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

CellDelegate::CellDelegate(int hungarianColumn, QObject *parent)
    : QStyledItemDelegate(parent), m_hungarianColumn(hungarianColumn)
{
}

// The row and column are stored on the editor, so eventFilter can still report them while the
// editor is being closed.
QWidget *CellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    QLineEdit *editor = index.column() == m_hungarianColumn ? new HungarianLineEdit(parent) : new QLineEdit(parent);
    editor->setObjectName(index.column() == m_hungarianColumn ? QStringLiteral("hungarianCell") : QStringLiteral("cell"));
    editor->setMaxLength(kMaxCellLength);
    editor->setFrame(false);
    editor->setProperty("row", index.row());
    editor->setProperty("column", index.column());
    return editor;
}

bool CellDelegate::eventFilter(QObject *watched, QEvent *event)
{
    auto *editor = qobject_cast<QLineEdit *>(watched);
    if (editor && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Only a bare Return or Enter counts; the keypad's Enter carries the keypad modifier, and
        // it is allowed.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !(key->modifiers() & ~Qt::KeypadModifier)) {
            const int row = editor->property("row").toInt();
            const int column = editor->property("column").toInt();
            // Order matters: the text is committed before the editor closes, and enteredAt comes
            // last, so the table moves on only after the cell holds the text.
            Q_EMIT commitData(editor);
            Q_EMIT closeEditor(editor, QAbstractItemDelegate::NoHint);
            Q_EMIT enteredAt(row, column);
            // The key is consumed here, so the base filter does not also handle it.
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

void CellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The wave is drawn over the normally painted cell, and only in the Hungarian column when it
    // has text.
    QStyledItemDelegate::paint(painter, option, index);
    if (index.column() != m_hungarianColumn)
        return;
    const QString text = index.data().toString();
    const std::vector<input::WordSpan> wrong = text.isEmpty() ? std::vector<input::WordSpan>() : input::misspeltWords(text);
    if (wrong.empty())
        return;
    QStyleOptionViewItem shown = option;
    initStyleOption(&shown, index);
    const QWidget *widget = option.widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &shown, widget);
    // Where the style draws the text: its margin inside the rectangle, centred upright.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QFontMetrics metrics(shown.font);
    // Centres the text's body in the rectangle. For example, top 10, height 20, ascent 12 and
    // descent 3 give 10 + (20 + 12 − 3) / 2 = 24.
    const int baseline = textRect.top() + (textRect.height() + metrics.ascent() - metrics.descent()) / 2;
    painter->save();
    // The clip keeps waves for words past the visible text inside the text area.
    painter->setClipRect(textRect);
    painter->setPen(QPen(QColor(0xD0, 0x10, 0x10), 1));
    for (const input::WordSpan &span : wrong) {
        const int from = textRect.left() + margin + metrics.horizontalAdvance(text.left(span.start));
        const int to = from + metrics.horizontalAdvance(text.mid(span.start, span.length));
        // A wave two pixels high below the word.
        QPolygon wave;
        // A point every 2 px, alternating between 2 and 4 px below the baseline; a word 10 px wide
        // gets 6 points.
        for (int x = from, k = 0; x <= to; x += 2, ++k)
            wave << QPoint(x, baseline + 2 + (k % 2) * 2);
        painter->drawPolyline(wave);
    }
    painter->restore();
}

} // namespace editor
