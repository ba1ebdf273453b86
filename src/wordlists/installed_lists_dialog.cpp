// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlists/installed_lists_dialog.h"

#include "listfiles/list_finder.h"
#include "listfiles/reading_aside.h"
#include "listfiles/reading_helpers.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace wordlists {

namespace {

// The lists are read whole only when small: this is for files that never answer.
constexpr std::chrono::milliseconds kTitlesTimeLimit = std::chrono::seconds(10);

} // namespace

// The files found are listed at once under names taken from their paths; the read below then runs
// with the dialog as its context and hands its result to showLists, which replaces those rows.
InstalledListsDialog::InstalledListsDialog(QWidget *parent) : QDialog(parent), m_lists(new QListWidget(this))
{
    setObjectName(QStringLiteral("installedLists"));
    setWindowTitle(QStringLiteral("Hungarian word lists on this computer"));
    auto *layout = new QVBoxLayout(this);
    auto *caption = new QLabel(QStringLiteral("Choose a list to drill:"), this);
    caption->setBuddy(m_lists);
    layout->addWidget(caption);
    m_lists->setObjectName(QStringLiteral("lists"));
    m_lists->setAccessibleName(QStringLiteral("Word lists"));
    // The files by name at once; their titles, languages and sizes once they are read, off the
    // window's thread.
    std::vector<listfiles::InstalledList> named;
    for (const QString &path : listfiles::installedHungarianListPaths())
        named.push_back({path, listfiles::titleFromPath(path), listfiles::titleFromPath(path)});
    listfiles::sortByTitle(named);
    showLists(named);
    listfiles::readAside<std::vector<listfiles::InstalledList>>(
        this, [] { return listfiles::installedHungarianLists(); },
        [this](std::vector<listfiles::InstalledList> titled) { showLists(titled); }, kTitlesTimeLimit, [] {});
    layout->addWidget(m_lists);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel, this);
    // Open is enabled only if the first, path-based listing found at least one file.
    buttons->button(QDialogButtonBox::Open)->setEnabled(m_lists->count() > 0);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Double-clicking an item or pressing Enter on it accepts, like Open.
    connect(m_lists, &QListWidget::itemActivated, this, &QDialog::accept);
    resize(420, 360);
}

// Refilling keeps the learner's choice: the path current before clear() is made current again if
// it is still listed, otherwise the first row is, so the late read does not move the selection.
void InstalledListsDialog::showLists(const std::vector<listfiles::InstalledList> &lists)
{
    // Taken before clear(), which drops the current item.
    const QString wasChosen = chosen();
    m_lists->clear();
    for (const listfiles::InstalledList &list : lists) {
        auto *item = new QListWidgetItem(list.caption, m_lists);
        item->setData(Qt::UserRole, list.path);
        item->setToolTip(QDir::toNativeSeparators(list.path));
        if (list.path == wasChosen)
            m_lists->setCurrentItem(item);
    }
    // An empty list leaves no current item, and chosen() then returns an empty string.
    if (!m_lists->currentItem() && m_lists->count() > 0)
        m_lists->setCurrentRow(0);
}

QString InstalledListsDialog::chosen() const
{
    const QListWidgetItem *item = m_lists->currentItem();
    // The path is kept in the item's UserRole data, so two rows with the same caption still lead
    // to their own files.
    return item ? item->data(Qt::UserRole).toString() : QString();
}

} // namespace wordlists
