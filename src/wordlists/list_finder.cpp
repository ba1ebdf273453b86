// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlists/list_finder.h"

#include "wordlists/reading_helpers.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QSet>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace wordlists {

namespace {

// The title sits in <information> at the top; a list of lists must not read whole files.
constexpr qint64 kTitleBytes = 16 * 1024;

} // namespace

// Parses only the first 16 KiB and counts element depth as it goes. A title attribute on the root
// kvtml element is taken first. Otherwise a title element three levels down is used, such as
// kvtml, information, title. If the file cannot be opened, the chunk is not well-formed, or the
// chunk ends before a title, the name is taken from the path.
QString kvtmlTitle(const QString &path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QXmlStreamReader xml(file.read(kTitleBytes));
        // The file is outside input. Capping entity expansion keeps a small chunk from growing
        // into a large amount of text while it is parsed.
        xml.setEntityExpansionLimit(1024);
        int depth = 0;
        while (!xml.atEnd() && !xml.hasError()) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (token == QXmlStreamReader::EndElement) {
                --depth;
            } else if (token == QXmlStreamReader::StartElement) {
                ++depth;
                // Titles come before the entries, so the first entries element, at any depth, ends
                // the search without reading further.
                if (xml.name() == u"entries")
                    break;
                if (depth == 1 && xml.name() == u"kvtml") {
                    const QString old = xml.attributes().value("title"_L1).toString().trimmed();
                    if (!old.isEmpty())
                        return old;
                } else if (depth == 3 && xml.name() == u"title") {
                    const QString title = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
                    if (!title.isEmpty())
                        return title;
                    // readElementText consumes the title's end element, so the loop never sees
                    // that EndElement. This decrement keeps the depth count right after an empty
                    // title.
                    --depth;
                }
            }
        }
    }
    return titleFromPath(path);
}

// Searches every generic data location, under both sub-folders, for readable .kvtml files. Each
// file is listed once, with its title.
std::vector<InstalledList> installedHungarianLists()
{
    std::vector<InstalledList> lists;
    QSet<QString> seen;
    const QStringList roots = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (const QString &root : roots) {
        for (const QString &sub : {u"apps/kvtml/hu"_s, u"kvtml/hu"_s}) {
            const QDir folder(QDir(root).filePath(sub));
            const QStringList files = folder.entryList({u"*.kvtml"_s}, QDir::Files | QDir::Readable, QDir::Name);
            for (const QString &name : files) {
                // canonicalFilePath resolves links, so the same file reached from two roots counts
                // once. It is empty for a broken link, which is then skipped.
                const QString path = QFileInfo(folder.filePath(name)).canonicalFilePath();
                if (path.isEmpty() || seen.contains(path))
                    continue;
                seen.insert(path);
                lists.push_back({path, kvtmlTitle(path)});
            }
        }
    }
    // Sorts by title in the user's locale. Two lists with the same title are ordered by path, so
    // the order is the same on every call.
    std::sort(lists.begin(), lists.end(), [](const InstalledList &a, const InstalledList &b) {
        const int order = QString::localeAwareCompare(a.title, b.title);
        return order != 0 ? order < 0 : a.path < b.path;
    });
    return lists;
}

} // namespace wordlists
