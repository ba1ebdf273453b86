// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlists/reading_helpers.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <cstdint>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace wordlists {

// Wraps only the last path component in typographic quotes, so "/home/a/animals.kvtml" is shown as
// “animals.kvtml”.
QString quotedFileName(const QString &path)
{
    return u"“"_s + QFileInfo(path).fileName() + u"”"_s;
}

// completeBaseName drops only the last suffix: "verbs.part1.kvtml" gives "verbs.part1".
QString titleFromPath(const QString &path)
{
    return QFileInfo(path).completeBaseName();
}

// The locale decides first; the name is asked only when the locale does not say Hungarian.
bool namesHungarian(const QString &name, const QString &locale)
{
    const QString loc = locale.trimmed().toLower();
    // The locale is lower-cased first, so "HU_hu" and "hu-HU" count, while a locale of "hun" or
    // "hungarian" does not.
    if (loc == u"hu"_s || loc.startsWith(u"hu_"_s) || loc.startsWith(u"hu-"_s))
        return true;
    const QString n = name.trimmed();
    return n.compare(u"Hungarian"_s, Qt::CaseInsensitive) == 0 || n.compare(u"magyar"_s, Qt::CaseInsensitive) == 0;
}

QString mediaInsideFolder(const QString &reference, const QString &listPath)
{
    QString ref = reference.trimmed();
    if (ref.isEmpty() || ref.size() > 4096 || ref.contains(QChar(0)))
        return {};
    if (ref.startsWith(u"file:"_s, Qt::CaseInsensitive)) {
        ref = QUrl(ref).toLocalFile();
        if (ref.isEmpty())
            return {};
    } else {
        // Any other scheme (http:, ftp:, data:) is never fetched. One letter before the colon
        // would be a Windows drive, which is no path on this system either.
        const qsizetype colon = ref.indexOf(u':');
        const qsizetype slash = ref.indexOf(u'/');
        if (colon > 0 && (slash < 0 || colon < slash))
            return {};
    }
    const QFileInfo list(listPath);
    // canonicalPath resolves links and "..", so both sides of the prefix test below are real
    // locations; it is empty when the folder does not exist.
    const QString folder = list.absoluteDir().canonicalPath();
    if (folder.isEmpty())
        return {};
    const QFileInfo media(QDir::isAbsolutePath(ref) ? ref : list.absoluteDir().filePath(ref));
    const QString resolved = media.canonicalFilePath(); // "" when it does not exist
    if (resolved.isEmpty() || !QFileInfo(resolved).isFile())
        return {};
    // The trailing slash keeps a sibling folder such as "/lists-old" from passing as inside
    // "/lists"; only the root already ends with one.
    const QString inside = folder.endsWith(u'/') ? folder : folder + u'/';
    return resolved.startsWith(inside) ? resolved : QString();
}

void prefault(void *from, std::size_t bytes)
{
#if defined(Q_OS_LINUX) && defined(MADV_POPULATE_WRITE)
    static const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    // Only whole pages inside the range are touched: with 4096-byte pages, from 0x1010 and 0x3000
    // bytes give begin 0x2000 and end 0x4000, two pages.
    const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(from) + page - 1) & ~(page - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(from) + bytes) & ~(page - 1);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_POPULATE_WRITE);
#else
    Q_UNUSED(from);
    Q_UNUSED(bytes);
#endif
}

} // namespace wordlists
