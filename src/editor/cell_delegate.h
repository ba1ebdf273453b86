// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The editor's cells: the Hungarian cells type the accented letters from the English keyboard's
// keys as the answer boxes do, while the learner's key map is on, and show their misspelt words.
#pragma once

#include <QLineEdit>
#include <QStyledItemDelegate>

namespace editor {

// A cell's one-line editor that maps each typed key through the Hungarian key map; pasted text
// stays as it is.
class HungarianLineEdit final : public QLineEdit
{
    Q_OBJECT
public:
    explicit HungarianLineEdit(QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

class CellDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
public:
    CellDelegate(int hungarianColumn, QObject *parent);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // A Hungarian cell's misspelt words are underlined with a red wave.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

Q_SIGNALS:
    // Enter put a cell's text in: the table moves on from that cell.
    void enteredAt(int row, int column);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int m_hungarianColumn;
};

} // namespace editor
