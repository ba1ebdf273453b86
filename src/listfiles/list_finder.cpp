// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "listfiles/list_finder.h"

#include "platform/regular_file.h"
#include "listfiles/list_caption.h"
#include "listfiles/list_reading.h"
#include "listfiles/reading_helpers.h"
#include "listfiles/xml_scanner.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace listfiles {

namespace {

// The title sits in <information> at the top; a list of lists must not read whole files.
constexpr qint64 kTitleBytes = 16 * 1024;
// A list up to this size is read whole for its languages and entries; a larger one gives its title.
constexpr qint64 kCaptionBytes = 4 * 1024 * 1024;

} // namespace

QString kvtmlTitle(const QString &path)
{
    QFile file;
    if (platform::openRegularFile(file, path).result != platform::FileOpening::Opened)
        return titleFromPath(path);
    XmlScanner xml(file.read(kTitleBytes), XmlScanner::Extent::Prefix);
    if (!xml.readNextStartElement() || xml.name() != "kvtml"_L1)
        return titleFromPath(path);
    // KVTML 1.0 has it on the root, 2.0 in <information> (or any element before the entries).
    if (const QString old = xml.attribute("title"_L1).trimmed(); !old.isEmpty())
        return old;
    while (xml.readNextStartElement() && xml.name() != "entries"_L1) {
        while (xml.readNextStartElement()) {
            if (xml.name() != "title"_L1) {
                xml.skipCurrentElement();
                continue;
            }
            const QString title = xml.readElementText().trimmed();
            if (!title.isEmpty() && !xml.failed())
                return title;
        }
    }
    return titleFromPath(path);
}

std::vector<QString> installedHungarianListPaths()
{
    std::vector<QString> paths;
    QSet<QString> seen;
    const QStringList roots = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (const QString &root : roots) {
        for (const QString &sub : {u"apps/kvtml/hu"_s, u"kvtml/hu"_s}) {
            const QDir folder(QDir(root).filePath(sub));
            const QStringList files = folder.entryList({u"*.kvtml"_s}, QDir::Files | QDir::Readable, QDir::Name);
            for (const QString &name : files) {
                // The folder's filter lets a link to a pipe or a device through.
                const QFileInfo file(folder.filePath(name));
                const QString path = file.canonicalFilePath();
                if (path.isEmpty() || !file.isFile() || seen.contains(path))
                    continue;
                seen.insert(path);
                paths.push_back(path);
            }
        }
    }
    return paths;
}

std::vector<InstalledList> installedHungarianLists()
{
    std::vector<InstalledList> lists;
    for (const QString &path : installedHungarianListPaths()) {
        if (QFileInfo(path).size() <= kCaptionBytes) {
            if (const ReadOutcome read = readWordList(path); read.list) {
                lists.push_back({path, read.list->title, listCaption(*read.list)});
                continue;
            }
        }
        const QString title = kvtmlTitle(path);
        lists.push_back({path, title, title});
    }
    sortByTitle(lists);
    return lists;
}

void sortByTitle(std::vector<InstalledList> &lists)
{
    std::sort(lists.begin(), lists.end(), [](const InstalledList &a, const InstalledList &b) {
        const int order = compareAsHungarian(a.title, b.title);
        return order != 0 ? order < 0 : a.path < b.path;
    });
}

} // namespace listfiles
