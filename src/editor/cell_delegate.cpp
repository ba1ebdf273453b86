// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/cell_delegate.h"

#include "input/hungarian_keys.h"

#include <QKeyEvent>

namespace editor {

namespace {

// A cell holds a line of a word list: long enough for any sentence, short enough that a paste of
// a whole book cannot make one cell of it.
constexpr int kMaxCellLength = 1000;

} // namespace

HungarianLineEdit::HungarianLineEdit(QWidget *parent) : QLineEdit(parent)
{
    setMaxLength(kMaxCellLength);
}

void HungarianLineEdit::keyPressEvent(QKeyEvent *event)
{
    const bool typed = event->text().size() == 1 && event->text().at(0).isPrint()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (typed && input::hungarianKeysOn()) {
        char16_t code = event->text().at(0).unicode();
        input::mapHungarianKey(code);
        if (code != event->text().at(0).unicode()) {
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

QWidget *CellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    QLineEdit *editor = index.column() == m_hungarianColumn ? new HungarianLineEdit(parent) : new QLineEdit(parent);
    editor->setObjectName(index.column() == m_hungarianColumn ? QStringLiteral("hungarianCell") : QStringLiteral("cell"));
    editor->setMaxLength(kMaxCellLength);
    editor->setFrame(false);
    return editor;
}

} // namespace editor
