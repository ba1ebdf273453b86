// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The word-list editor: a table of the list's entries (the Hungarian side, the other side, the
// comment and the lesson), every edit undoable, saved in the list's own format or as KVTML or
// CSV. Closing with changes not saved asks whether to save them; a save that fails says why and
// keeps every edit.
#pragma once

#include "editor/editor_values.h"
#include "listediting/list_document.h"
#include "widgets/form.h"

#include <functional>
#include <optional>

class QAction;
class QMenu;
class QModelIndex;
class QTableView;
class QTimer;
class QUndoStack;

namespace editor {

class EntryTableModel;

// Where "Save As" writes: the learner's choice of a file (its name tells the format), or nullopt
// when the learner gave none. Tests put their own in place of the file dialog.
using SaveAsChooser = std::function<std::optional<QString>(QWidget *parent, const QString &suggested)>;
void setSaveAsChooser(SaveAsChooser chooser); // an empty one brings the file dialog back

class EditorWindow final : public widgets::Form
{
    Q_OBJECT
public:
    explicit EditorWindow(EditorValues &values);
    ~EditorWindow() override;

    void load() override;

    const listediting::ListDocument &document() const { return m_document; }
    EntryTableModel *model() const { return m_model; }
    QUndoStack *undoStack() const { return m_undo; }
    QTableView *table() const { return m_table; }

    // Saves where the list came from (asking for a name when it has none); false when not saved.
    bool save();
    bool saveAs();

    // The spelling suggestions for a Hungarian cell's misspelt words, each a step that puts it in
    // the cell's text; added to menu (the table's context menu). None where all is spelt right.
    QList<QAction *> addSpellingItems(QMenu *menu, const QModelIndex &index);

    // A copy of the list is written this long after the last change, while changes are not saved.
    static constexpr int kRecoveryDelayMs = 3000;
    QString recoveryKey() const { return m_recoveryKey; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void closeHandler() override;

private:
    void buildMenus();
    void showTitle();
    bool saveTo(const QString &path, listediting::FileFormat format);
    void commitTyping();

    void keepRecoveryCopy();

    listediting::ListDocument m_document;
    bool m_recovered = false;
    QString m_recoveryKey;
    QTimer *m_recoveryTimer = nullptr;
    QUndoStack *m_undo = nullptr;
    EntryTableModel *m_model = nullptr;
    QTableView *m_table = nullptr;
};

} // namespace editor
