// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlists/file_menu.h"

#include "platform/stacking.h"
#include "widgets/controls.h"
#include "widgets/form.h"
#include "widgets/menu_tips.h"
#include "wordlists/installed_lists_dialog.h"
#include "listfiles/list_finder.h"
#include "wordlists/name_only_icons.h"
#include "wordlists/recent_lists.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

namespace wordlists {

namespace {

const QString kFilter = QStringLiteral("Word lists (*.kvtml *.csv *.tsv *.txt);;KVTML (*.kvtml);;"
                                       "CSV and TSV (*.csv *.tsv *.txt);;All files (*)");

void fillRecent(QMenu *recent, const OpenList &open)
{
    recent->clear();
    const QStringList paths = recentLists();
    for (int k = 0; k < int(paths.size()); ++k) {
        const QString &path = paths.at(k);
        // "&1 Állatok — Hungarian, 44 entries" as the list was opened last, or its file's name; the
        // folder in the tooltip. An ampersand in a name is a letter.
        QString name = recentCaption(path);
        if (name.isEmpty())
            name = QFileInfo(path).fileName();
        QAction *item = recent->addAction(QStringLiteral("&%1 %2").arg(k + 1).arg(name.replace(
            QLatin1Char('&'), QStringLiteral("&&"))));
        item->setObjectName(widgets::indexedName(QStringLiteral("mnuRecent"), k));
        item->setToolTip(QDir::toNativeSeparators(path));
        QObject::connect(item, &QAction::triggered, recent, [open, path] { open(path); });
    }
    widgets::setItemState(recent->menuAction(), !paths.isEmpty(),
                          paths.isEmpty() ? QStringLiteral("No word list has been opened yet.") : QString());
}

void showInstalledState(QAction *item)
{
    const bool any = !listfiles::installedHungarianListPaths().empty();
    widgets::setItemState(item, any,
                          any ? QString()
                              : QStringLiteral("No Hungarian word lists were found (Debian's kdeedu-kvtml-data "
                                               "package installs some)."));
}

// The file dialog warns with message boxes of its own (a name that is too long, a folder that is
// not there) that live on the stack of its handler, as its children: deleting the dialog while one
// is up would free them under their own loop. So a finished dialog goes only once they are gone.
constexpr int kRetryMs = 50;

void deleteWhenNoBoxIsUp(QFileDialog *dialog)
{
    if (dialog->findChildren<QMessageBox *>().isEmpty()) {
        dialog->deleteLater();
        return;
    }
    QTimer::singleShot(kRetryMs, dialog, [dialog] { deleteWhenNoBoxIsUp(dialog); });
}

void rejectBoxesOfHidden(QFileDialog *dialog)
{
    if (dialog->isVisible())
        return;
    for (QMessageBox *box : dialog->findChildren<QMessageBox *>()) {
        if (box->isVisible())
            box->reject();
    }
}

// A warning of the dialog's own that comes up while the dialog is hidden (finished, and waiting
// to go) would stand over nothing the learner can see or reach: it is answered at once, from the
// event loop, since its own loop has not begun while it is being shown.
class NoBoxOverHiddenDialog final : public QObject {
public:
    explicit NoBoxOverHiddenDialog(QFileDialog *dialog) : QObject(dialog), m_dialog(dialog)
    {
        dialog->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (watched == m_dialog && (type == QEvent::Hide || (type == QEvent::ChildPolished && !m_dialog->isVisible())))
            QTimer::singleShot(0, m_dialog, [dialog = m_dialog] { rejectBoxesOfHidden(dialog); });
        return false;
    }

private:
    QFileDialog *m_dialog;
};

// The dialog's icon provider, which it does not own, goes with it: made after the dialog's
// folder model, it is deleted after it too.
struct NameOnlyIcons : QObject {
    explicit NameOnlyIcons(QObject *parent) : QObject(parent) {}
    NameOnlyIconProvider provider;
};

} // namespace

void addFileMenu(widgets::Form &menu, const OpenList &open)
{
    QMenu *file = menu.addMenu(QStringLiteral("&File"), QStringLiteral("mnuFile"));
    file->setToolTipsVisible(true);

    QAction *openItem = menu.addMenuItem(file, QStringLiteral("&Open a word list..."), QStringLiteral("mnuOpenList"));
    openItem->setShortcut(QKeySequence::Open);
    // The dialogs are on the heap and never run a loop of their own, so the menu may close (the
    // program ending) while one is up.
    QObject::connect(openItem, &QAction::triggered, &menu, [&menu, open] {
        const QStringList recent = recentLists();
        const QString folder = recent.isEmpty() ? QDir::homePath() : QFileInfo(recent.constFirst()).absolutePath();
        // The dialog is a window of its own, not the menu's child: its warning boxes live on the
        // stack of its handlers as its children, and the menu may close and go while one is up.
        // It goes itself once it is finished and no box of its own is up.
        auto *dialog = new QFileDialog(nullptr, QStringLiteral("Open a word list"), folder, kFilter);
        dialog->setObjectName(QStringLiteral("openListDialog"));
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->setFileMode(QFileDialog::ExistingFile);
        // Opening a list never deletes or renames a file: no such items in the dialog's menu.
        dialog->setOption(QFileDialog::ReadOnly);
        // The list opens once the dialog has gone, so that what it tells stands over the menu.
        QObject::connect(dialog, &QFileDialog::fileSelected, &menu, [&menu, open](const QString &path) {
            QTimer::singleShot(0, &menu, [open, path] { open(path); });
        });
        QObject::connect(dialog, &QDialog::finished, dialog, [dialog] {
            // A warning of the dialog's own goes with it, never left over a window that is gone.
            for (QMessageBox *box : dialog->findChildren<QMessageBox *>())
                box->reject();
            // Out of the handler that finished it, which may be a warning box's own loop.
            QTimer::singleShot(0, dialog, [dialog] { deleteWhenNoBoxIsUp(dialog); });
        });
        QObject::connect(&menu, &QObject::destroyed, dialog, &QDialog::reject);
        new NoBoxOverHiddenDialog(dialog);
        // Not being the menu's child, the dialog would open behind a menu that stays on top.
        if (platform::isTopmost(&menu))
            dialog->setWindowFlag(Qt::WindowStaysOnTopHint);
        dialog->open();
        // After open(), which makes the folder model when the dialog is Qt's own; a desktop's
        // native dialog has none and tells types its own way.
        dialog->setIconProvider(&(new NameOnlyIcons(dialog))->provider);
    });

    QMenu *recent = file->addMenu(QStringLiteral("Open &recent"));
    recent->setObjectName(QStringLiteral("mnuRecent"));
    recent->setToolTipsVisible(true);
    fillRecent(recent, open);

    QAction *installed = menu.addMenuItem(file, QStringLiteral("&Hungarian word lists on this computer..."),
                                          QStringLiteral("mnuInstalledLists"));
    QObject::connect(installed, &QAction::triggered, &menu, [&menu, open] {
        auto *dialog = new InstalledListsDialog(&menu);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(dialog, &QDialog::accepted, &menu, [dialog, open] {
            if (const QString path = dialog->chosen(); !path.isEmpty())
                open(path);
        });
        dialog->open();
    });
    // The folders are looked through when the menu opens, not when the lesson menu starts.
    installed->setEnabled(true);
    QObject::connect(file, &QMenu::aboutToShow, &menu, [recent, installed, open] {
        fillRecent(recent, open);
        showInstalledState(installed);
    });
}

} // namespace wordlists
