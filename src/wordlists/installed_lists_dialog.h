// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// "Hungarian word lists on this computer": the installed lists by title, with their languages
// and sizes, one to choose.
#pragma once

#include "listfiles/list_finder.h"

#include <QDialog>

#include <vector>

class QListWidget;

namespace wordlists {

class InstalledListsDialog final : public QDialog {
    Q_OBJECT
public:
    explicit InstalledListsDialog(QWidget *parent);

    // The file of the list chosen, "" while none is.
    QString chosen() const;
    QListWidget *lists() const { return m_lists; }

private:
    void showLists(const std::vector<listfiles::InstalledList> &lists);

    QListWidget *m_lists;
};

} // namespace wordlists
