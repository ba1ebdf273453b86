// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The Hungarian word lists other programs installed (KDE's KVTML files, Debian's kdeedu-kvtml-data),
// for the learner to pick from.
#pragma once

#include <QString>

#include <vector>

namespace listfiles {

struct InstalledList {
    QString path;    // absolute
    QString title;   // the file's own title, or its name without the extension
    QString caption; // as the learner picks it (see listCaption()); the title alone until read
};

// The .kvtml files in apps/kvtml/hu and kvtml/hu of every XDG data folder, each once, sorted by
// title; empty when there are none. Each file is read for its caption (only the start of one too
// large to read whole), off the window's thread: a file may be on a mount that does not answer.
std::vector<InstalledList> installedHungarianLists();

// The same files' paths in the folders' order, none of them read: quick enough for a menu.
std::vector<QString> installedHungarianListPaths();

// The title of a KVTML file as a list of lists shows it, read from its first few kilobytes; its
// name without the extension when it has none (or is no file to read).
QString kvtmlTitle(const QString &path);

// As Hungarian sorts the titles; the same title by path.
void sortByTitle(std::vector<InstalledList> &lists);

} // namespace listfiles
