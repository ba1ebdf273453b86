// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/editor_opening.h"

#include "editor/editor_values.h"
#include "editor/editor_window.h"
#include "editor/new_list_dialog.h"
#include "listediting/recovery_copy.h"
#include "platform/guarded.h"
#include "shell/menu_hooks.h"
#include "shell/menu_window.h"
#include "shell/shared_state.h"
#include "shell/window_registry.h"
#include "widgets/form.h"
#include "widgets/messages.h"
#include "wordlists/edit_list_item.h"
#include "wordlists/recent_lists.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

namespace editor {

namespace {

// Empty until setListChooser sets it; while set, it takes the place of the file dialog.
ListChooser &chooser()
{
    static ListChooser chosen;
    return chosen;
}

// The dialog starts in the folder of the most recent list, or in the home folder when there is
// none. A cancelled dialog gives an empty path, which becomes nullopt.
std::optional<QString> askForList(QWidget *parent)
{
    if (chooser())
        return chooser()(parent);
    const QStringList recent = wordlists::recentLists();
    const QString folder = recent.isEmpty() ? QDir::homePath() : QFileInfo(recent.constFirst()).absolutePath();
    const QString path = QFileDialog::getOpenFileName(parent, u"Edit a word list"_s, folder,
                                                      u"Word lists (*.kvtml *.csv *.tsv *.txt);;All files (*)"_s);
    return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}

// The editor in place of the window it was opened from: the lesson menu steps aside as it does
// for an exercise, another working window closes without bringing the menu back.
void openWindowFrom(widgets::Form &from, EditorValues &values)
{
    shell::WindowRegistry &registry = shell::WindowRegistry::instance();
    if (auto *menu = qobject_cast<shell::MenuWindow *>(&from)) {
        // The menu steps aside only if the editor actually opened.
        if (registry.open(kEditorWindow))
            menu->leaveForWindow();
        return;
    }
    // Another working window goes first: one that stays (its run not to be ended, a box still up)
    // keeps the learner, and the editor does not open beside it.
    if (from.objectName() != kEditorWindow && !from.isClosing()) {
        // The flag is raised before close() and lowered if the window refuses. In that case the
        // pending document and the recovered mark are dropped, so that a later opening does not
        // take them up.
        shell::shared().switchingFlag = true;
        if (!from.close()) {
            shell::shared().switchingFlag = false;
            values.pending.reset();
            values.recovered = false;
            return;
        }
    }
    registry.open(kEditorWindow);
}

// Set at start: the first lesson menu looks for a recovery copy.
bool g_offerRecovered = false;
// The interval at which a delayed offer tries again.
constexpr int kOfferDelayMs = 500;

// Tries again every 500 ms until the menu shows, is not closing and has no message up; the timer
// belongs to the menu, so the retries stop with it. Only the first copy is offered. It is removed
// whether the learner accepts or declines and whether or not it opens, and it is read before it is
// removed.
void offerRecovered(widgets::Form &menu, EditorValues &values)
{
    // The menu may have been made while the splash was up: the question waits until it shows.
    if (!menu.isVisible() || menu.isClosing() || widgets::messagesUp() > 0) {
        QTimer::singleShot(kOfferDelayMs, &menu, [&menu, &values] { offerRecovered(menu, values); });
        return;
    }
    const std::vector<listediting::RecoveryCopy> copies = listediting::recoveryCopies();
    if (copies.empty())
        return;
    const listediting::RecoveryCopy &copy = copies.front();
    const QString name = copy.listPath.isEmpty() ? copy.title : QFileInfo(copy.listPath).fileName();
    const bool wanted = widgets::messages().confirm(
        u"Word list editor"_s,
        u"The word list “%1” had changes that were not saved when Pitrenka last ended. Open them in the editor?"_s.arg(name));
    QString problem;
    std::optional<listediting::ListDocument> document = wanted ? listediting::openRecoveryCopy(copy, &problem) : std::nullopt;
    listediting::removeRecoveryCopy(copy.key);
    if (!wanted)
        return;
    if (!document) {
        widgets::showMessage(u"Word list editor"_s, problem, widgets::MessageIcon::Exclamation);
        return;
    }
    values.pending = std::move(document);
    values.recovered = true;
    // The menu may have started closing while the question was up.
    if (!menu.isClosing())
        openWindowFrom(menu, values);
}

void addMenuItems(widgets::Form &menu, const std::shared_ptr<EditorValues> &values)
{
    // std::exchange makes only the first menu that gets these items after
    // offerRecoveredListAtStart make the offer.
    if (std::exchange(g_offerRecovered, false))
        QTimer::singleShot(kOfferDelayMs, &menu, [&menu, values] { offerRecovered(menu, *values); });
    // Uses the menu's own File menu when there is one; otherwise it makes one.
    QMenu *file = menu.findChild<QMenu *>(u"mnuFile"_s);
    if (!file)
        file = menu.addMenu(u"&File"_s, u"mnuFile"_s);
    file->addSeparator();
    QAction *newItem = menu.addMenuItem(file, u"&New word list..."_s, u"mnuNewList"_s);
    newItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    QObject::connect(newItem, &QAction::triggered, &menu, [&menu, values] {
        // The dialog deletes itself when closed, and open() does not wait, so the acceptance is
        // handled in the connection.
        auto *dialog = new NewListDialog(&menu);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(dialog, &QDialog::accepted, &menu, [&menu, dialog, values] {
            values->pending.emplace(dialog->title(), kHungarian, dialog->other());
            // Once the dialog has gone, so that the menu it stood on can step aside.
            QPointer<widgets::Form> from(&menu);
            widgets::afterMessages(&menu, [from, values] {
                if (from && !from->isClosing())
                    platform::guarded([&from, &values] { openWindowFrom(*from, *values); });
            });
        });
        dialog->open();
    });
    QAction *editItem = menu.addMenuItem(file, u"&Edit a word list..."_s, u"mnuEditAList"_s);
    QObject::connect(editItem, &QAction::triggered, &menu, [&menu, values] {
        // A cancelled choice does nothing.
        if (const std::optional<QString> path = askForList(&menu))
            editList(menu, *path, *values);
    });
}

} // namespace

void offerRecoveredListAtStart()
{
    g_offerRecovered = true;
}

void setListChooser(ListChooser chosen)
{
    chooser() = std::move(chosen);
}

// If the list cannot be opened, the learner sees the reason, and the window from which it was
// asked stays.
void editList(widgets::Form &from, const QString &path, EditorValues &values)
{
    listediting::OpenedDocument opened = listediting::openDocument(path);
    if (!opened.document) {
        widgets::showMessage(u"Word list editor"_s, opened.problem, widgets::MessageIcon::Exclamation);
        return;
    }
    values.pending = std::move(opened.document);
    openWindowFrom(from, values);
}

void registerEditor(shell::WindowRegistry &registry)
{
    // One EditorValues is shared by the window factory, the menu items and the edit-list hook; the
    // shared pointer keeps it alive as long as any of them.
    auto values = std::make_shared<EditorValues>();
    registry.add(kEditorWindow, [values] { return std::make_unique<EditorWindow>(*values); });
    shell::MenuHooks hooks = shell::menuHooks();
    // Any earlier addMenus hook is kept and runs first, and these items are added after its own.
    hooks.addMenus = [before = hooks.addMenus, values](widgets::Form &menu) {
        if (before)
            before(menu);
        addMenuItems(menu, values);
    };
    shell::setMenuHooks(std::move(hooks));
    wordlists::setEditListHook([values](widgets::Form &from, const QString &path) { editList(from, path, *values); });
}

} // namespace editor
