// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Icons and types for the file dialog from a file's name alone. Qt's own provider reads the start
// of every file a folder shows to tell its type, on the window's thread: a file whose reading never
// ends (/proc/kmsg for an administrator, a hung network share) would freeze the program as soon as
// the learner looked into its folder.
#pragma once

#include <QFileIconProvider>

namespace wordlists {

class NameOnlyIconProvider final : public QFileIconProvider {
public:
    QIcon icon(IconType type) const override { return QFileIconProvider::icon(type); }
    QIcon icon(const QFileInfo &info) const override;
    QString type(const QFileInfo &info) const override;
};

} // namespace wordlists
