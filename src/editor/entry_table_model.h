// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The editor's table over a list's entries: a row per entry and an empty last row, in which typing
// adds an entry. The model reads the list itself (no item per cell), and every change goes through
// the undo stack, so that each can be undone and done again.
#pragma once

#include "listediting/list_document.h"

#include <QAbstractTableModel>

#include <vector>

class QUndoStack;

namespace editor {

class EntryTableModel final : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { Hungarian, Other, Comment, Lesson, ColumnCount };

    EntryTableModel(listediting::ListDocument &document, QUndoStack &undo, QObject *parent);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // A change of a cell's text, as an undoable step; typed in the last row it adds an entry.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // Deletes the entries of these rows (the empty last row and repeats ignored) as one step.
    void removeEntries(std::vector<int> rows);

    int entryCount() const { return int(m_document.entries.size()); }
    QString cellText(int row, int column) const;

    // What the steps on the stack do to the list; each keeps the table's rows in step.
    void putText(int row, int column, const QString &text);
    void putLesson(int row, int lesson);
    void insertEntry(int row, const listediting::ListEntry &entry);
    listediting::ListEntry takeEntry(int row);
    void fillLastRow();
    void emptyLastEntry();
    int lessonNamed(const QString &name) const;
    int addLesson(const QString &name);
    void dropLastLesson();

    // Counts the saves: an entry set aside by a step before the last save is, put back after it,
    // an entry the file no longer has.
    int saves() const { return m_saves; }
    void saved();

private:
    listediting::ListDocument &m_document;
    QUndoStack &m_undo;
    int m_saves = 0;
};

} // namespace editor
