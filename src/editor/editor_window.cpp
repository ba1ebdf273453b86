// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/editor_window.h"

#include "editor/cell_delegate.h"
#include "editor/entry_table_model.h"
#include "input/hungarian_keys.h"
#include "input/hungarian_spelling.h"
#include "listediting/recovery_copy.h"
#include "platform/guarded.h"
#include "platform/stacking.h"
#include "progress/record_keeper.h"
#include "shell/shared_state.h"
#include "shell/window_names.h"
#include "shell/window_registry.h"
#include "shell/working_window_watch.h"
#include "widgets/menu_tips.h"
#include "widgets/messages.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QLayout>
#include <QMenu>
#include <QTableView>
#include <QTimer>

#include <utility>
#include <QUuid>
#include <QUndoStack>
#include <QVBoxLayout>

#include <set>

using namespace Qt::StringLiterals;

namespace editor {

namespace {

const QString kTitle = u"Word list editor"_s;
// The window opens at this size and may be made larger or smaller.
constexpr widgets::TwipsSize kStartSize{11000, 7500};

SaveAsChooser &chooser()
{
    static SaveAsChooser chosen;
    return chosen;
}

std::optional<QString> askForFile(QWidget *parent, const QString &suggested)
{
    if (chooser())
        return chooser()(parent, suggested);
    const QString path = QFileDialog::getSaveFileName(parent, u"Save the word list as"_s, suggested,
                                                      u"KVTML (*.kvtml);;CSV (*.csv);;TSV (*.tsv)"_s);
    return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}

// A name chosen without an extension is given the one of the format chosen by default.
QString withExtension(const QString &path)
{
    return QFileInfo(path).suffix().isEmpty() ? path + u".kvtml"_s : path;
}

} // namespace

void setSaveAsChooser(SaveAsChooser chosen)
{
    chooser() = std::move(chosen);
}

EditorWindow::EditorWindow(EditorValues &values)
    : widgets::Form(kEditorWindow, kStartSize),
      m_document(values.pending ? *std::exchange(values.pending, std::nullopt)
                                : listediting::ListDocument(u"New word list"_s, {u"Hungarian"_s, u"hu"_s},
                                                          {u"English"_s, u"en"_s})),
      m_recovered(std::exchange(values.recovered, false)),
      m_recoveryKey(QUuid::createUuid().toString(QUuid::Id128))
{
    // Unlike the exercise windows, the editor's table takes whatever room the learner gives it.
    client()->setMinimumSize(kStartSize.toPixels() / 2);
    client()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    resize(kStartSize.toPixels());

    m_undo = new QUndoStack(this);
    m_model = new EntryTableModel(m_document, *m_undo, this);
    m_table = new QTableView(client());
    m_table->setObjectName(u"entries"_s);
    m_table->setAccessibleName(u"Entries"_s);
    m_table->setModel(m_model);
    auto *delegate = new CellDelegate(EntryTableModel::Hungarian, m_table);
    m_table->setItemDelegate(delegate);
    // Enter moves on as a list is filled: from the Hungarian to the other side, from there to the
    // next entry's Hungarian (the empty last row's, after the last entry).
    connect(delegate, &CellDelegate::enteredAt, this, [this](int row, int column) {
        const QModelIndex next = column == EntryTableModel::Hungarian ? m_model->index(row, EntryTableModel::Other)
                                                                       : m_model->index(row + 1, EntryTableModel::Hungarian);
        if (next.isValid())
            m_table->setCurrentIndex(next);
    });
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                             | QAbstractItemView::AnyKeyPressed);
    m_table->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_table->horizontalHeader()->setStretchLastSection(true);
    for (int column = 0; column < EntryTableModel::Lesson; ++column)
        m_table->setColumnWidth(column, kStartSize.toPixels().width() / 4);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_table, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        const QModelIndex index = m_table->indexAt(at);
        auto *menu = new QMenu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        if (addSpellingItems(menu, index).isEmpty()) {
            delete menu;
            return;
        }
        menu->popup(m_table->viewport()->mapToGlobal(at));
    });
    auto *box = new QVBoxLayout(client());
    box->setContentsMargins(4, 4, 4, 4);
    box->addWidget(m_table);

    buildMenus();
    connect(m_undo, &QUndoStack::cleanChanged, this, [this](bool clean) { setWindowModified(!clean); });

    // Every change is copied aside a moment later, so that a crash or a kill loses none.
    m_recoveryTimer = new QTimer(this);
    m_recoveryTimer->setSingleShot(true);
    m_recoveryTimer->setInterval(kRecoveryDelayMs);
    connect(m_recoveryTimer, &QTimer::timeout, this, [this] { platform::guarded([this] { keepRecoveryCopy(); }); });
    connect(m_undo, &QUndoStack::indexChanged, this, [this] { m_recoveryTimer->start(); });
    if (m_recovered) {
        // What the copy held is not in the list's file yet.
        m_undo->resetClean();
        setWindowModified(true);
        m_recoveryTimer->start();
    }
}

EditorWindow::~EditorWindow()
{
    // The stack, a child, is emptied after this part of the window is gone: it must tell it nothing.
    disconnect(m_undo, nullptr, this, nullptr);
}

void EditorWindow::keepRecoveryCopy()
{
    if (m_undo->isClean() && !m_recovered) {
        listediting::removeRecoveryCopy(m_recoveryKey);
        return;
    }
    // A copy that cannot be written is no reason to stop the learner: the list itself can still be saved.
    listediting::writeRecoveryCopy(m_document, m_recoveryKey);
}

void EditorWindow::load()
{
    showTitle();
    platform::centreWindow(this);
    platform::makeTopmost(this);
    m_table->setCurrentIndex(m_model->index(0, 0));
    m_table->setFocus();
    if (m_recovered)
        keepRecoveryCopy(); // under this window's own name, before the copy it came from goes
}

void EditorWindow::buildMenus()
{
    QMenu *file = addMenu(u"&File"_s, u"mnuEditorFile"_s);
    QAction *saveItem = addMenuItem(file, u"&Save"_s, u"mnuSave"_s);
    saveItem->setShortcut(QKeySequence::Save);
    connect(saveItem, &QAction::triggered, this, [this] { platform::guarded([this] { save(); }); });
    QAction *saveAsItem = addMenuItem(file, u"Save &As..."_s, u"mnuSaveAs"_s);
    saveAsItem->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connect(saveAsItem, &QAction::triggered, this, [this] { platform::guarded([this] { saveAs(); }); });
    file->addSeparator();
    QAction *closeItem = addMenuItem(file, u"&Close"_s, u"mnuCloseEditor"_s);
    connect(closeItem, &QAction::triggered, this, &QWidget::close);

    QMenu *edit = addMenu(u"&Edit"_s, u"mnuEdit"_s);
    QAction *undoItem = addMenuItem(edit, u"&Undo"_s, u"mnuUndo"_s);
    undoItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // A greyed item says why, as every other greyed item does.
    const auto showUndo = [undoItem](bool can) {
        widgets::setItemState(undoItem, can, can ? QString() : u"No change made to this list is left to undo."_s);
    };
    showUndo(false);
    connect(undoItem, &QAction::triggered, m_undo, &QUndoStack::undo);
    connect(m_undo, &QUndoStack::canUndoChanged, undoItem, showUndo);
    QAction *redoItem = addMenuItem(edit, u"&Redo"_s, u"mnuRedo"_s);
    redoItem->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    const auto showRedo = [redoItem](bool can) {
        widgets::setItemState(redoItem, can, can ? QString() : u"Nothing undone is left to make again."_s);
    };
    showRedo(false);
    connect(redoItem, &QAction::triggered, m_undo, &QUndoStack::redo);
    connect(m_undo, &QUndoStack::canRedoChanged, redoItem, showRedo);
    edit->addSeparator();
    QAction *deleteItem = addMenuItem(edit, u"&Delete entries"_s, u"mnuDeleteEntries"_s);
    deleteItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    connect(deleteItem, &QAction::triggered, this, [this] {
        std::set<int> rows;
        for (const QModelIndex &index : m_table->selectionModel()->selectedIndexes())
            rows.insert(index.row());
        if (rows.empty() && m_table->currentIndex().isValid())
            rows.insert(m_table->currentIndex().row());
        m_model->removeEntries({rows.begin(), rows.end()});
    });

    // The key map is the learner's one setting for every window: switched here, it is switched there.
    QMenu *options = addMenu(u"&Options"_s, u"mnuEditorOptions"_s);
    input::addHungarianKeysItem(options);

    QMenu *help = addMenu(u"&Help"_s, u"mnuHelp"_s);
    QAction *howTo = addMenuItem(help, u"&How to ..."_s, u"mnuHow"_s);
    connect(howTo, &QAction::triggered, this, [] {
        widgets::showMessage(
            kTitle,
            u"Type a Hungarian word and the other side in the empty last row to add an entry: Enter moves "
            "on to the other side, then to the next entry. The Hungarian column types the accented "
            "letters with the same keys as the answer boxes, and underlines a word the Hungarian "
            "dictionary does not know: click it with the right mouse button for suggestions."_s
                + shell::kLineBreak + shell::kLineBreak
                + u"Ctrl+Z undoes a change and Ctrl+Shift+Z makes it again; Ctrl+Delete deletes the chosen "
                  "entries; Ctrl+S saves. While you work, a copy of your changes is kept, and Pitrenka "
                  "offers it back if it was ended before you saved."_s,
            widgets::MessageIcon::Information);
    });
}

void EditorWindow::showTitle()
{
    const QString file = m_document.path().isEmpty() ? u"new list"_s : QFileInfo(m_document.path()).fileName();
    setWindowTitle(u"%1 (%2)[*] - %3"_s.arg(m_document.title, file, kTitle));
}

void EditorWindow::commitTyping()
{
    // A cell still being typed in is part of the list: its editor is the focused widget inside the table.
    QWidget *focused = QApplication::focusWidget();
    if (focused && focused->parentWidget() == m_table->viewport() && qobject_cast<QLineEdit *>(focused))
        Q_EMIT m_table->itemDelegate()->commitData(focused);
}

QList<QAction *> EditorWindow::addSpellingItems(QMenu *menu, const QModelIndex &index)
{
    QList<QAction *> items;
    if (!index.isValid() || index.column() != EntryTableModel::Hungarian)
        return items;
    const QString text = m_model->cellText(index.row(), index.column());
    for (const input::WordSpan &span : input::misspeltWords(text)) {
        const QString word = text.mid(span.start, span.length);
        const QStringList offered = input::spellingSuggestions(word);
        if (offered.isEmpty())
            continue;
        menu->addSection(word);
        for (const QString &suggestion : offered) {
            QAction *item = menu->addAction(suggestion);
            const QPersistentModelIndex cell(index);
            connect(item, &QAction::triggered, this, [this, cell, text, span, suggestion] {
                // The cell may have changed since the menu opened: only the text it was made for is mended.
                if (cell.isValid() && m_model->cellText(cell.row(), cell.column()) == text)
                    m_model->setData(cell, QString(text).replace(span.start, span.length, suggestion));
            });
            items.append(item);
        }
    }
    return items;
}

bool EditorWindow::save()
{
    commitTyping();
    if (!m_document.savesInPlace())
        return saveAs();
    return saveTo(m_document.path(), m_document.format());
}

bool EditorWindow::saveAs()
{
    commitTyping();
    QString suggested = m_document.path();
    if (suggested.isEmpty() || !m_document.savesInPlace())
        suggested = QFileInfo(suggested.isEmpty() ? m_document.title + u".kvtml"_s : suggested).completeBaseName()
            + u".kvtml"_s;
    const std::optional<QString> chosen = askForFile(this, suggested);
    if (!chosen)
        return false;
    const QString path = withExtension(*chosen);
    return saveTo(path, listediting::formatForName(path));
}

bool EditorWindow::saveTo(const QString &path, listediting::FileFormat format)
{
    const QString problem = m_document.save(path, format);
    if (!problem.isEmpty()) {
        // The edits stay in the window, unsaved, to be saved once the learner has mended the cause.
        widgets::showMessage(kTitle, problem, widgets::MessageIcon::Exclamation);
        return false;
    }
    m_model->saved();
    m_recovered = false;
    m_undo->setClean();
    m_recoveryTimer->stop();
    listediting::removeRecoveryCopy(m_recoveryKey);
    showTitle();
    if (const auto &change = m_document.lastHistoryChange())
        progress::keeper().listEdited(change->before, change->after,
                                      std::make_shared<const std::vector<progress::KeyMove>>(change->moves));
    if (!m_document.lastSaveNote().isEmpty())
        widgets::showMessage(kTitle, m_document.lastSaveNote(), widgets::MessageIcon::Information);
    return true;
}

void EditorWindow::closeEvent(QCloseEvent *event)
{
    commitTyping();
    // The program ends with changes not saved: the copy has the last of them, for the next start.
    if (closesWithoutHandler() && !isClosing() && isWindowModified())
        keepRecoveryCopy();
    if (!isClosing() && !closesWithoutHandler() && isWindowModified() && widgets::messagesUp() == 0) {
        const QString question = u"The word list “%1” has changes that are not saved. Save them?"_s.arg(m_document.title);
        bool stay = false;
        switch (widgets::messages().askToSave(kTitle, question)) {
        case widgets::UnsavedChoice::Save:
            stay = !save();
            break;
        case widgets::UnsavedChoice::Discard:
            break;
        case widgets::UnsavedChoice::Cancel:
            stay = true;
            break;
        }
        if (stay) {
            event->ignore();
            return;
        }
    }
    widgets::Form::closeEvent(event);
}

void EditorWindow::closeHandler()
{
    // Saved, discarded or never changed: nothing is left to recover. (A window closed because the
    // program ends keeps its copy, and never comes here.)
    m_recoveryTimer->stop();
    listediting::removeRecoveryCopy(m_recoveryKey);
    // Closed by the learner: back to the lesson menu, as from an exercise. Closed for another
    // window (a list opened from here), that window is up already; a switch that left no window
    // up still brings the menu back.
    const bool switching = std::exchange(shell::shared().switchingFlag, false);
    if (switching && shell::anotherWorkingWindowShown(this))
        return;
    shell::openWindow(shell::kMenu);
}

} // namespace editor
