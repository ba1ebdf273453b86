// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The word-list editor driven as a learner drives it: opened from the lesson menu and the drill
// window, a word typed with the Hungarian keys, saved and opened again; undo and redo; the
// question before unsaved changes are lost, with each answer; and a save that fails, which keeps
// every edit.
#include "test_session.h"

#include "editor/editor_opening.h"
#include "editor/editor_values.h"
#include "editor/editor_window.h"
#include "editor/entry_table_model.h"
#include "editor/new_list_dialog.h"
#include "input/hungarian_keys.h"
#include "input/hungarian_spelling.h"
#include "listediting/list_document.h"
#include "listediting/recovery_copy.h"
#include "shell/menu_hooks.h"
#include "shell/shared_state.h"
#include "shell/window_names.h"
#include "shell/window_registry.h"
#include "widgets/form.h"
#include "wordlists/drill_window.h"
#include "wordlists/list_opening.h"
#include "listfiles/list_reading.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

using namespace Qt::StringLiterals;
using editor::EditorWindow;
using editor::EntryTableModel;

// Drives the word-list editor through its windows, menus and keys, not through its model alone.
// Each test starts a TestSession. Most tests write a list into a temporary folder with Files and
// open it from the lesson menu with editFromMenu, which replaces the file dialog with a chooser
// that returns a fixed path. Edits go in as typed keys, model setData calls or menu actions. The
// results are read back from the model, the window's modified flag, the recorded messages and the
// bytes on disk. The metatype declaration lets UnsavedChoice be a column of the data-driven close
// test.
Q_DECLARE_METATYPE(widgets::UnsavedChoice)

namespace {

// Two entries: translation 0 is English and translation 1 is Hungarian. Entry 0 carries a grade
// that the editor's table has no column for, and the save tests look for it in the written bytes
// to show that untouched data survives.
const QByteArray kList = R"(<?xml version="1.0" encoding="UTF-8"?>
<kvtml version="2.0">
  <information><title>Otthon</title></information>
  <identifiers>
    <identifier id="0"><name>English</name><locale>en</locale></identifier>
    <identifier id="1"><name>Hungarian</name><locale>hu</locale></identifier>
  </identifiers>
  <entries>
    <entry id="0"><translation id="0"><text>house</text><grade><currentgrade>2</currentgrade></grade></translation><translation id="1"><text>ház</text></translation></entry>
    <entry id="1"><translation id="0"><text>garden</text></translation><translation id="1"><text>kert</text></translation></entry>
  </entries>
</kvtml>
)";

// Owns a QTemporaryDir, so every list written here is removed together with the Files object at
// the end of the test.
class Files {
public:
    QString write(const QString &name, const QByteArray &bytes = kList)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        // A failed open or a short write stops the whole run with qFatal, so no test goes on
        // against a missing or partial list.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    QTemporaryDir dir;
};

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    // Gives an empty array when the file cannot be opened, so a later contains() check reads
    // false.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

widgets::Form *openMenu()
{
    // aboutShown is set to 1 before the menu window is created, so the menu sees the flag already
    // set; every test reaches the menu through this helper.
    shell::shared().aboutShown = 1;
    return shell::openWindow(shell::kMenu);
}

EditorWindow *editorWindow()
{
    // Null when no editor is registered under its window name; the checks use this to tell that
    // the editor has closed.
    return qobject_cast<EditorWindow *>(TestSession::window(editor::kEditorWindow));
}

// The editor on the list at path, opened with the lesson menu's "Edit a word list...".
EditorWindow *editFromMenu(const QString &path)
{
    widgets::Form *menu = openMenu();
    // The chooser ignores its parent widget and always hands back path, so the menu action opens
    // that file without a dialog.
    editor::setListChooser([path](QWidget *) { return std::optional<QString>(path); });
    controlOf<QAction>(menu, u"mnuEditAList"_s)->trigger();
    // settle lets queued events run, so the editor is open and the menu is closed before the
    // window is looked up.
    TestSession::settle();
    return editorWindow();
}

void trigger(QWidget *window, const QString &item)
{
    controlOf<QAction>(window, item)->trigger();
}

// Types text into a cell of the table as a learner does: the keys go to the table, which opens
// the cell's editor, and Enter puts the text in.
void typeInCell(EditorWindow *window, int row, int column, const QString &text)
{
    QTableView *table = window->table();
    table->setCurrentIndex(window->model()->index(row, column));
    table->setFocus();
    // Only the first character goes to the table. The test then expects the focus on a QLineEdit,
    // the cell's editor, and sends the rest of the text there.
    QTest::keyClicks(table, text.left(1));
    QWidget *cell = QApplication::focusWidget();
    QVERIFY(qobject_cast<QLineEdit *>(cell));
    QTest::keyClicks(cell, text.mid(1));
    // Return commits the text. Where the current cell goes next is checked by the callers.
    QTest::keyClick(cell, Qt::Key_Return);
    TestSession::settle(); // the cell's text is put in from the event loop
}

QStringList cells(const EntryTableModel &model, int column)
{
    QStringList out;
    // entryCount leaves out the empty row at the end. On kList it is 2, while row 2 can still be
    // typed into.
    for (int row = 0; row < model.entryCount(); ++row)
        out.append(model.cellText(row, column));
    return out;
}

} // namespace

class EditorWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup()
    {
        // The Save As chooser in failedSaveKeepsTheEdits captures files by reference, and files is
        // gone once that test ends. Both choosers are cleared after every test so no later test
        // can call a stale one.
        editor::setListChooser({});
        editor::setSaveAsChooser({});
    }

    void editSaveAndReopen()
    {
        TestSession session;
        // With this setting on, the Hungarian column turns "ajt=" into "ajtó", as checked below.
        // The comment cell later shows that other columns keep the keys as typed.
        session.settings.setFlag(input::kHungarianKeysSetting, true);
        Files files;
        const QString path = files.write(u"otthon.kvtml"_s);
        EditorWindow *window = editFromMenu(path);
        QVERIFY(window);
        // Opening the editor closes the lesson menu. Closing the editor brings the menu back
        // below.
        QVERIFY(!TestSession::window(shell::kMenu));
        QCOMPARE(cells(*window->model(), EntryTableModel::Hungarian), QStringList({u"ház"_s, u"kert"_s}));
        QVERIFY(!window->isWindowModified());

        // In the empty last row: a new entry, its Hungarian typed with the English keyboard's keys.
        CHECKED(typeInCell(window, 2, EntryTableModel::Hungarian, u"ajt="_s));
        // After the Hungarian cell, Enter moves to the Other cell of the same row. The Lesson cell
        // is typed next, out of that order.
        QCOMPARE(window->table()->currentIndex(), window->model()->index(2, EntryTableModel::Other));
        CHECKED(typeInCell(window, 2, EntryTableModel::Lesson, u"Rooms"_s));
        CHECKED(typeInCell(window, 2, EntryTableModel::Other, u"door"_s));
        // Typing into the empty row 2 made it a third entry, and another empty row now follows it.
        QCOMPARE(window->model()->entryCount(), 3);
        QCOMPARE(window->model()->cellText(2, EntryTableModel::Hungarian), u"ajtó"_s);
        // Enter moved on as a list is filled: to the other side, then to the next entry.
        QCOMPARE(window->table()->currentIndex(), window->model()->index(3, EntryTableModel::Hungarian));
        // The other language's cells type what the keys say.
        CHECKED(typeInCell(window, 1, EntryTableModel::Comment, u"a ;"_s));
        QCOMPARE(window->model()->cellText(1, EntryTableModel::Comment), u"a ;"_s);
        QVERIFY(window->isWindowModified());
        // The title carries Qt's [*] placeholder, which Qt shows as a mark while isWindowModified
        // is true.
        QVERIFY(window->windowTitle().contains(u"[*]"_s));

        trigger(window, u"mnuSave"_s);
        QVERIFY(!window->isWindowModified());
        // A save that works records no message.
        QVERIFY(session.messages.isEmpty());
        const QByteArray saved = bytesOf(path);
        QVERIFY(saved.contains("<currentgrade>2</currentgrade>")); // what the editor does not show stays
        // Reading the file back with the list reader checks the list's structure, not just its
        // bytes. The new Hungarian text is in translation 1, the hu identifier of kList, and the
        // comment belongs to entry 1.
        const listfiles::ReadOutcome read = listfiles::readWordList(path);
        QVERIFY(read.list);
        QCOMPARE(read.list->entries.size(), 3u);
        QCOMPARE(read.list->entries[2].translations[1].text, u"ajtó"_s);
        QCOMPARE(read.list->entries[1].translations[1].comment(), u"a ;"_s);
        // "Rooms" is the only lesson. Typing its name into a Lesson cell created it.
        QCOMPARE(read.list->lessons.size(), 1u);
        QCOMPARE(read.list->lessons[0].name, u"Rooms"_s);

        // Closed unchanged: no question, and the lesson menu is back.
        window->close();
        TestSession::settle();
        QVERIFY(!editorWindow());
        QVERIFY(TestSession::window(shell::kMenu));
        QVERIFY(session.messages.isEmpty());
        // The menu opens the list again, so the third entry and its lesson come back from disk
        // rather than from the closed window.
        window = editFromMenu(path);
        QCOMPARE(cells(*window->model(), EntryTableModel::Hungarian), QStringList({u"ház"_s, u"kert"_s, u"ajtó"_s}));
        QCOMPARE(cells(*window->model(), EntryTableModel::Lesson), QStringList({QString(), QString(), u"Rooms"_s}));
    }

    void undoAndRedo()
    {
        TestSession session;
        Files files;
        EditorWindow *window = editFromMenu(files.write(u"otthon.kvtml"_s));
        QVERIFY(window);
        EntryTableModel &model = *window->model();
        QAction *undo = controlOf<QAction>(window, u"mnuUndo"_s);
        QAction *redo = controlOf<QAction>(window, u"mnuRedo"_s);
        // Undo starts disabled on a list that was just opened.
        QVERIFY(!undo->isEnabled());
        QCOMPARE(undo->shortcut(), QKeySequence(u"Ctrl+Z"_s));
        QCOMPARE(redo->shortcut(), QKeySequence(u"Ctrl+Shift+Z"_s));

        // Four undoable steps: a changed translation, a new entry made by writing into the empty
        // row 2, a lesson made by naming it in the Lesson cell of entry 1, and the deletion of the
        // current entry 0, which leaves kert first.
        QVERIFY(model.setData(model.index(0, EntryTableModel::Other), u"home"_s));
        QVERIFY(model.setData(model.index(2, EntryTableModel::Hungarian), u"ablak"_s)); // a new entry
        QVERIFY(model.setData(model.index(1, EntryTableModel::Lesson), u"Kint"_s));      // a new lesson
        window->table()->setCurrentIndex(model.index(0, 0));
        trigger(window, u"mnuDeleteEntries"_s);
        QCOMPARE(cells(model, EntryTableModel::Hungarian), QStringList({u"kert"_s, u"ablak"_s}));

        for (int k = 0; k < 4; ++k)
            undo->trigger();
        QCOMPARE(cells(model, EntryTableModel::Hungarian), QStringList({u"ház"_s, u"kert"_s}));
        QCOMPARE(cells(model, EntryTableModel::Other), QStringList({u"house"_s, u"garden"_s}));
        QCOMPARE(window->document().lessons.size(), 0u);
        QVERIFY(!window->isWindowModified()); // back where the file is
        QVERIFY(!undo->isEnabled());

        for (int k = 0; k < 4; ++k)
            redo->trigger();
        QCOMPARE(cells(model, EntryTableModel::Hungarian), QStringList({u"kert"_s, u"ablak"_s}));
        QCOMPARE(cells(model, EntryTableModel::Lesson), QStringList({u"Kint"_s, QString()}));
        // The state is the edited one again, which differs from the file, so the window is
        // modified and nothing is left to redo.
        QVERIFY(window->isWindowModified());
        QVERIFY(!redo->isEnabled());
    }

    void unsavedChangesAreAskedAbout_data()
    {
        // Each row gives the answer the recorded message box returns. It also gives whether the
        // editor must then close and whether the file on disk must get the edit.
        QTest::addColumn<widgets::UnsavedChoice>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("saved");
        QTest::newRow("save") << widgets::UnsavedChoice::Save << true << true;
        QTest::newRow("discard") << widgets::UnsavedChoice::Discard << true << false;
        QTest::newRow("cancel") << widgets::UnsavedChoice::Cancel << false << false;
    }

    void unsavedChangesAreAskedAbout()
    {
        QFETCH(widgets::UnsavedChoice, answer);
        QFETCH(bool, closes);
        QFETCH(bool, saved);
        TestSession session;
        Files files;
        const QString path = files.write(u"otthon.kvtml"_s);
        EditorWindow *window = editFromMenu(path);
        QVERIFY(window);
        // One unsaved change, which the close must ask about.
        QVERIFY(window->model()->setData(window->model()->index(1, EntryTableModel::Hungarian), u"kertek"_s));
        // The recorded messages answer the unsaved-changes question with this value. It is set
        // before close because the question comes during close.
        session.messages.unsavedAnswer = answer;
        window->close();
        TestSession::settle();
        // Every answer gets exactly one question, and the text of that question says the list is
        // not saved.
        QCOMPARE(session.messages.count(), 1);
        QVERIFY(session.messages.last().text.contains(u"not saved"_s));
        QCOMPARE(editorWindow() == nullptr, closes);
        // The lesson menu comes back only when the editor really closed.
        QCOMPARE(TestSession::window(shell::kMenu) != nullptr, closes);
        QCOMPARE(bytesOf(path).contains("kertek"), saved);
        // Cancel leaves the window open, with the edit still in the model and still marked
        // modified.
        if (!closes) {
            QCOMPARE(editorWindow()->model()->cellText(1, EntryTableModel::Hungarian), u"kertek"_s);
            QVERIFY(editorWindow()->isWindowModified());
        }
    }

    void failedSaveKeepsTheEdits()
    {
        TestSession session;
        Files files;
        // The list is kept in its own subfolder so that the folder, not only the file, can be
        // moved away.
        QVERIFY(QDir(files.dir.path()).mkdir(u"lists"_s));
        const QString path = files.write(u"lists/otthon.kvtml"_s);
        EditorWindow *window = editFromMenu(path);
        QVERIFY(window);
        QVERIFY(window->model()->setData(window->model()->index(0, EntryTableModel::Hungarian), u"házak"_s));

        // The list's folder is gone (a stick pulled out): the save says why and loses nothing.
        const QString away = files.dir.filePath(u"away"_s);
        // After the rename, the list's path points into a folder that does not exist, and the file
        // itself is not deleted.
        QVERIFY(QDir().rename(files.dir.filePath(u"lists"_s), away));
        trigger(window, u"mnuSave"_s);
        QCOMPARE(session.messages.count(), 1);
        QCOMPARE(session.messages.last().text, u"“otthon.kvtml” could not be saved: its folder does not exist."_s);
        QVERIFY(window->isWindowModified());
        QCOMPARE(window->model()->cellText(0, EntryTableModel::Hungarian), u"házak"_s);
        // The failed save leaves the undo history in place, so the edit can still be taken back.
        QVERIFY(controlOf<QAction>(window, u"mnuUndo"_s)->isEnabled());

        // Save As into a folder that is not there either; then back where it was.
        editor::setSaveAsChooser([&files](QWidget *, const QString &) {
            // The chooser ignores the suggested name and points into a folder named nowhere, so
            // Save As fails as well.
            return std::optional<QString>(files.dir.filePath(u"nowhere/otthon.csv"_s));
        });
        trigger(window, u"mnuSaveAs"_s);
        // The failed Save As adds a second message and leaves the document's path on the original
        // list.
        QCOMPARE(session.messages.count(), 2);
        QCOMPARE(window->document().path(), path);
        QVERIFY(QDir().rename(away, files.dir.filePath(u"lists"_s)));
        // With the folder back, plain Save writes to the old path, adds no message and clears the
        // modified flag.
        trigger(window, u"mnuSave"_s);
        QCOMPARE(session.messages.count(), 2);
        QVERIFY(!window->isWindowModified());
        QVERIFY(bytesOf(path).contains("házak"));
    }

    void misspeltHungarianIsMendedFromTheContextMenu()
    {
        // The test needs Hungarian spelling support. Without it the case is skipped, not failed.
        if (!input::hungarianSpellingAvailable())
            QSKIP("Hunspell or its Hungarian dictionary (hunspell-hu) is not installed.");
        TestSession session;
        Files files;
        EditorWindow *window = editFromMenu(files.write(u"otthon.kvtml"_s));
        QVERIFY(window);
        EntryTableModel &model = *window->model();
        // Entry 1's Hungarian becomes two words: one spelt right and one not.
        QVERIFY(model.setData(model.index(1, EntryTableModel::Hungarian), u"szép kerrt"_s));
        QMenu menu;
        // The other side is no Hungarian, and a word spelt right offers nothing.
        QVERIFY(window->addSpellingItems(&menu, model.index(1, EntryTableModel::Other)).isEmpty());
        QVERIFY(window->addSpellingItems(&menu, model.index(0, EntryTableModel::Hungarian)).isEmpty());
        // For the misspelt cell, the items returned include the suggestion "kert".
        const QList<QAction *> items = window->addSpellingItems(&menu, model.index(1, EntryTableModel::Hungarian));
        const auto kert = std::find_if(items.begin(), items.end(), [](QAction *item) { return item->text() == u"kert"_s; });
        QVERIFY(kert != items.end());
        (*kert)->trigger();
        QCOMPARE(model.cellText(1, EntryTableModel::Hungarian), u"szép kert"_s);
        controlOf<QAction>(window, u"mnuUndo"_s)->trigger();
        QCOMPARE(model.cellText(1, EntryTableModel::Hungarian), u"szép kerrt"_s);
        // The table is painted with the underline without trouble.
        window->table()->viewport()->repaint();
    }

    // A crash or the program's end with changes not saved leaves a copy, which the next start
    // offers back; saved, it goes.
    void recoveryCopyIsOfferedBack_data()
    {
        // Whether the learner takes the copy back at the next start.
        QTest::addColumn<bool>("wanted");
        QTest::newRow("opened again") << true;
        QTest::newRow("refused") << false;
    }

    void recoveryCopyIsOfferedBack()
    {
        QFETCH(bool, wanted);
        QTemporaryDir state;
        // The state folder points at a new temporary directory before the session starts, so the
        // count of recovery copies below begins with none.
        qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
        TestSession session;
        Files files;
        const QString path = files.write(u"otthon.kvtml"_s);
        EditorWindow *window = editFromMenu(path);
        QVERIFY(window);
        QVERIFY(window->model()->setData(window->model()->index(1, EntryTableModel::Other), u"yard"_s));
        // A moment after the change, the copy is there.
        QTRY_COMPARE_WITH_TIMEOUT(listediting::recoveryCopies().size(), 1u, EditorWindow::kRecoveryDelayMs + 3000);
        QCOMPARE(listediting::recoveryCopies().front().listPath, path);
        // Only the owner may read, write or enter the recovery folder. Group and others get
        // nothing.
        QVERIFY(QFileInfo(listediting::recoveryFolder()).permissions() == (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser));
        // The program ends (or is killed) without the question.
        window->closeWithoutHandler();
        TestSession::settle();
        QVERIFY(!editorWindow());
        QVERIFY(!bytesOf(path).contains("yard"));
        QCOMPARE(listediting::recoveryCopies().size(), 1u);

        // The next start.
        shell::WindowRegistry::instance().clear();
        TestSession restarted;
        // The confirm answer decides whether the copy is opened.
        restarted.messages.confirmAnswer = wanted;
        // The offer is made before openMenu. QTRY waits for the question, which may come after
        // openMenu returns, and the question names the list file.
        editor::offerRecoveredListAtStart();
        openMenu();
        QTRY_COMPARE(restarted.messages.count(), 1);
        QVERIFY(restarted.messages.last().text.contains(u"“otthon.kvtml”"_s));
        TestSession::settle();
        QCOMPARE(editorWindow() != nullptr, wanted);
        // When refused, the copy is removed and no editor opens.
        if (!wanted) {
            QVERIFY(listediting::recoveryCopies().empty());
            return;
        }
        window = editorWindow();
        QCOMPARE(window->model()->cellText(1, EntryTableModel::Other), u"yard"_s);
        // When accepted, the editor opens on the original path with the recovered edit. It is
        // marked modified because the file itself still lacks the edit.
        QVERIFY(window->isWindowModified());
        QCOMPARE(window->document().path(), path);
        trigger(window, u"mnuSave"_s);
        QVERIFY(!window->isWindowModified());
        QVERIFY(bytesOf(path).contains("yard"));
        QVERIFY(bytesOf(path).contains("<currentgrade>2</currentgrade>"));
        // Saving writes the edit, keeps the grade that is not shown, and removes the copy.
        QVERIFY(listediting::recoveryCopies().empty());
        window->close();
        TestSession::settle();
        qunsetenv("XDG_STATE_HOME");
    }

    void newListAndTheDrillsWayIn()
    {
        TestSession session;
        Files files;
        widgets::Form *menu = openMenu();
        // The editor's items come after every item the File menu had.
        const QList<QAction *> items = controlOf<QMenu>(menu, u"mnuFile"_s)->actions();
        // The last two File menu items belong to the editor: New word list with Ctrl+N, then Edit
        // a word list.
        QCOMPARE(items.at(items.size() - 2)->text(), u"&New word list..."_s);
        QCOMPARE(items.at(items.size() - 2)->shortcut(), QKeySequence(u"Ctrl+N"_s));
        QCOMPARE(items.last()->text(), u"&Edit a word list..."_s);

        trigger(menu, u"mnuNewList"_s);
        // The dialog is found with findChild as a child of the menu.
        auto *dialog = menu->findChild<editor::NewListDialog *>();
        QVERIFY(dialog);
        controlOf<QLineEdit>(dialog, u"newListTitle"_s)->setText(u"Német szavak"_s);
        // Language index 1 gives German with locale de, as the check on the document's other side
        // shows.
        controlOf<QComboBox>(dialog, u"newListLanguage"_s)->setCurrentIndex(1);
        dialog->accept();
        TestSession::settle();
        EditorWindow *window = editorWindow();
        QVERIFY(window);
        QCOMPARE(window->document().other, (listediting::Side{u"German"_s, u"de"_s}));
        QVERIFY(window->model()->setData(window->model()->index(0, EntryTableModel::Hungarian), u"kutya"_s));
        QVERIFY(window->model()->setData(window->model()->index(0, EntryTableModel::Other), u"Hund"_s));
        // A new list has no file yet: Save asks for one.
        const QString path = files.dir.filePath(u"nemet"_s);
        editor::setSaveAsChooser([path](QWidget *, const QString &suggested) {
            // The chooser answers only when the suggested name ends in .kvtml. Any other name gets
            // nullopt, which would leave no file to read below.
            return suggested.endsWith(u".kvtml"_s) ? std::optional<QString>(path) : std::nullopt;
        });
        trigger(window, u"mnuSave"_s);
        QVERIFY(session.messages.isEmpty());
        const listfiles::ReadOutcome read = listfiles::readWordList(path + u".kvtml"_s);
        QVERIFY(read.list);
        QCOMPARE(read.list->title, u"Német szavak"_s);
        // The Hungarian side of the saved list has locale hu.
        QCOMPARE(read.list->languages[read.list->hungarian].locale, u"hu"_s);
        window->close();
        TestSession::settle();

        // From the drill window, the list drilled.
        menu = TestSession::window(shell::kMenu);
        QVERIFY(menu);
        shell::menuHooks().openFile(*menu, path + u".kvtml"_s);
        // The list is read from the lesson menu, and the reading runs until isReadingList turns
        // false, hence QTRY. Only then is the drill window looked up.
        QTRY_VERIFY(!wordlists::isReadingList());
        widgets::Form *drill = TestSession::window(wordlists::kDrillWindow);
        QVERIFY(drill);
        // Edit list in the drill window closes both the drill window and the menu and opens the
        // editor on the drilled list. Closing the editor brings the menu back.
        trigger(drill, u"mnuEditList"_s);
        TestSession::settle();
        QVERIFY(!TestSession::window(wordlists::kDrillWindow));
        QVERIFY(!TestSession::window(shell::kMenu));
        window = editorWindow();
        QVERIFY(window);
        QCOMPARE(window->document().title, u"Német szavak"_s);
        window->close();
        TestSession::settle();
        QVERIFY(TestSession::window(shell::kMenu));
    }
};

QTEST_MAIN(EditorWindowTest)
#include "editor_window_test.moc"
