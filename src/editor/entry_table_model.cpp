// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/entry_table_model.h"

#include <QUndoCommand>
#include <QUndoStack>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace editor {

namespace {

// A cell's text changed; in the empty last row, the entry it makes. A lesson named that the list
// does not have yet is made with it.
class CellChange final : public QUndoCommand
{
public:
    CellChange(EntryTableModel &model, int row, int column, const QString &text)
        : m_model(model), m_row(row), m_column(column), m_text(text), m_adds(row == model.entryCount())
    {
        // For an added entry the cell was the empty last row, so the text to go back to is empty
        // rather than anything read from the list.
        m_before = m_adds ? QString() : model.cellText(row, column);
        setText(m_adds ? u"new entry"_s : u"change"_s);
    }

    // QUndoStack::push runs this at once. For an add, the empty last row becomes a real entry
    // first, so that putText and putLesson index an entry that exists.
    void redo() override
    {
        if (m_adds)
            m_model.fillLastRow();
        if (m_column == EntryTableModel::Lesson) {
            // Found once, on the first redo, from the lesson name the cell had. Later redos after
            // an undo keep that index instead of looking the name up again.
            if (!m_lessonBefore)
                m_lessonBefore = m_adds ? -1 : m_model.lessonNamed(m_before);
            int lesson = m_model.lessonNamed(m_text.trimmed());
            // Worked out again on each redo, because undo drops the lesson it made. A blank or
            // spaces-only name leaves the entry with no lesson (-1) and makes none. For example, "
            // Food " with lessons [Verbs] finds no match, so lesson 1, "Food", is appended.
            m_madeLesson = lesson < 0 && !m_text.trimmed().isEmpty();
            if (m_madeLesson)
                lesson = m_model.addLesson(m_text.trimmed());
            m_model.putLesson(m_row, lesson);
        } else {
            m_model.putText(m_row, m_column, m_text);
        }
    }

    // This reverses redo step by step. The cell goes back first, then the lesson made for it is
    // dropped, then the added row. The made lesson is still the last one because commands pushed
    // after this one are undone before it.
    void undo() override
    {
        if (m_column == EntryTableModel::Lesson) {
            m_model.putLesson(m_row, m_lessonBefore.value_or(-1));
            if (m_madeLesson)
                m_model.dropLastLesson();
        } else {
            m_model.putText(m_row, m_column, m_before);
        }
        if (m_adds)
            m_model.emptyLastEntry();
    }

private:
    EntryTableModel &m_model;
    int m_row;
    int m_column;
    QString m_text;
    QString m_before;
    bool m_adds;
    std::optional<int> m_lessonBefore;
    bool m_madeLesson = false;
};

// Deletes entries as one undo step; removeEntries hands it rows that are sorted, unique and all
// real entries.
class RowsRemoval final : public QUndoCommand
{
public:
    RowsRemoval(EntryTableModel &model, std::vector<int> rows) : m_model(model), m_rows(std::move(rows))
    {
        setText(m_rows.size() == 1 ? u"delete entry"_s : u"delete entries"_s);
    }

    // Takes rows from the highest down, so each removal leaves the lower rows' indexes unchanged.
    // With rows {1,3} it takes 3, then 1, giving [e3,e1]; reversing makes m_taken[i] the entry of
    // m_rows[i]. m_takenAt notes the save count at deletion.
    void redo() override
    {
        m_taken.clear();
        m_takenAt = m_model.saves();
        for (auto row = m_rows.rbegin(); row != m_rows.rend(); ++row)
            m_taken.push_back(m_model.takeEntry(*row));
        std::reverse(m_taken.begin(), m_taken.end());
    }

    // Puts entries back in ascending order, so each lands at its old index. [e0,e2,e4] becomes
    // [e0,e1,e2,e4] with e1 at 1, then [e0,e1,e2,e3,e4] with e3 at 3.
    void undo() override
    {
        for (std::size_t i = 0; i < m_rows.size(); ++i) {
            // A copy, so the origin reset below never changes what m_taken holds.
            listediting::ListEntry entry = m_taken[i];
            // Saved without it since: the file no longer has the entry it came from.
            if (m_takenAt != m_model.saves())
                entry.origin = -1;
            m_model.insertEntry(m_rows[i], entry);
        }
    }

private:
    EntryTableModel &m_model;
    std::vector<int> m_rows; // ascending
    std::vector<listediting::ListEntry> m_taken;
    int m_takenAt = 0;
};

} // namespace

EntryTableModel::EntryTableModel(listediting::ListDocument &document, QUndoStack &undo, QObject *parent)
    : QAbstractTableModel(parent), m_document(document), m_undo(undo)
{
}

int EntryTableModel::rowCount(const QModelIndex &parent) const
{
    // The row below the last entry is the empty one where a new entry is typed. The table is flat,
    // so no index has children.
    return parent.isValid() ? 0 : entryCount() + 1;
}

int EntryTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString EntryTableModel::cellText(int row, int column) const
{
    // The empty last row and any row out of range read as empty text.
    if (row < 0 || row >= entryCount())
        return {};
    const listediting::ListEntry &entry = m_document.entries[std::size_t(row)];
    switch (column) {
    case Hungarian:
        return entry.hungarian;
    case Other:
        return entry.other;
    case Comment:
        return entry.comment;
    case Lesson:
        // An entry whose lesson is -1, or no lesson in the list, shows an empty cell.
        return entry.lesson >= 0 && entry.lesson < int(m_document.lessons.size())
            ? m_document.lessons[std::size_t(entry.lesson)].name
            : QString();
    default:
        return {};
    }
}

QVariant EntryTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return cellText(index.row(), index.column());
    return {};
}

QVariant EntryTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section < entryCount() ? QString::number(section + 1) : u"*"_s;
    switch (section) {
    case Hungarian:
        return m_document.hungarian.name.isEmpty() ? u"Hungarian"_s : m_document.hungarian.name;
    case Other:
        return m_document.other.name.isEmpty() ? u"Other language"_s : m_document.other.name;
    case Comment:
        return u"Comment"_s;
    case Lesson:
        return u"Lesson"_s;
    default:
        return {};
    }
}

Qt::ItemFlags EntryTableModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable : Qt::NoItemFlags;
}

bool EntryTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // The row may be the empty last row (equal to entryCount) but none below it.
    if (!index.isValid() || role != Qt::EditRole || index.row() > entryCount())
        return false;
    const QString text = value.toString();
    // Nothing typed in the last row adds nothing; the same text again is no change.
    if (text == cellText(index.row(), index.column()))
        return false;
    // The push applies the change at once through CellChange::redo.
    m_undo.push(new CellChange(*this, index.row(), index.column(), text));
    return true;
}

void EntryTableModel::removeEntries(std::vector<int> rows)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // Out-of-range rows are removed, the empty last row among them. If none are left, nothing is
    // pushed, so no empty undo step is made.
    std::erase_if(rows, [this](int row) { return row < 0 || row >= entryCount(); });
    if (!rows.empty())
        m_undo.push(new RowsRemoval(*this, std::move(rows)));
}

void EntryTableModel::putText(int row, int column, const QString &text)
{
    listediting::ListEntry &entry = m_document.entries[std::size_t(row)];
    // Any column other than Hungarian or Other writes the comment. Lessons go through putLesson
    // instead.
    QString &cell = column == Hungarian ? entry.hungarian : column == Other ? entry.other : entry.comment;
    cell = text;
    Q_EMIT dataChanged(index(row, column), index(row, column));
}

void EntryTableModel::putLesson(int row, int lesson)
{
    m_document.entries[std::size_t(row)].lesson = lesson;
    Q_EMIT dataChanged(index(row, Lesson), index(row, Lesson));
}

void EntryTableModel::insertEntry(int row, const listediting::ListEntry &entry)
{
    beginInsertRows({}, row, row);
    m_document.entries.insert(m_document.entries.begin() + row, entry);
    endInsertRows();
}

// The empty last row becomes the entry, and a new empty row comes below it: the row the learner is
// in stays the row of what was typed.
void EntryTableModel::fillLastRow()
{
    // The view's new row is inserted at row + 1, below the former empty row, which now shows the
    // entry. Hence the dataChanged for row, and the header change for row (now a number) and row +
    // 1 (now "*").
    const int row = entryCount();
    beginInsertRows({}, row + 1, row + 1);
    m_document.entries.emplace_back();
    endInsertRows();
    Q_EMIT dataChanged(index(row, 0), index(row, ColumnCount - 1));
    Q_EMIT headerDataChanged(Qt::Vertical, row, row + 1);
}

void EntryTableModel::emptyLastEntry()
{
    // Mirrors fillLastRow: the view loses its last row, and row shows empty text again with the
    // "*" header.
    const int row = entryCount() - 1;
    beginRemoveRows({}, row + 1, row + 1);
    m_document.entries.pop_back();
    endRemoveRows();
    Q_EMIT dataChanged(index(row, 0), index(row, ColumnCount - 1));
    Q_EMIT headerDataChanged(Qt::Vertical, row, row);
}

listediting::ListEntry EntryTableModel::takeEntry(int row)
{
    beginRemoveRows({}, row, row);
    // Moved out before erase, which would otherwise destroy it.
    listediting::ListEntry entry = std::move(m_document.entries[std::size_t(row)]);
    m_document.entries.erase(m_document.entries.begin() + row);
    endRemoveRows();
    return entry;
}

int EntryTableModel::lessonNamed(const QString &name) const
{
    if (name.isEmpty())
        return -1;
    for (std::size_t l = 0; l < m_document.lessons.size(); ++l) {
        if (m_document.lessons[l].name == name)
            return int(l);
    }
    return -1;
}

int EntryTableModel::addLesson(const QString &name)
{
    // Appended, so the new lesson's index is the old lesson count.
    m_document.lessons.push_back({name, -1});
    return int(m_document.lessons.size()) - 1;
}

void EntryTableModel::dropLastLesson()
{
    if (!m_document.lessons.empty())
        m_document.lessons.pop_back();
}

void EntryTableModel::saved()
{
    // Counts successful saves, against which RowsRemoval judges whether the file still holds a
    // deleted entry.
    ++m_saves;
}

} // namespace editor
