// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "listfiles/reading_helpers.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace listfiles {

namespace {

bool g_twoHalvesAlways = false;

} // namespace

QString quotedFileName(const QString &path)
{
    return u"“"_s + QFileInfo(path).fileName() + u"”"_s;
}

QString titleFromPath(const QString &path)
{
    return QFileInfo(path).completeBaseName();
}

bool namesHungarian(const QString &name, const QString &locale)
{
    const QString loc = locale.trimmed().toLower();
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
    const QString folder = list.absoluteDir().canonicalPath();
    if (folder.isEmpty())
        return {};
    const QFileInfo media(QDir::isAbsolutePath(ref) ? ref : list.absoluteDir().filePath(ref));
    const QString resolved = media.canonicalFilePath(); // "" when it does not exist
    if (resolved.isEmpty() || !QFileInfo(resolved).isFile())
        return {};
    const QString inside = folder.endsWith(u'/') ? folder : folder + u'/';
    return resolved.startsWith(inside) ? resolved : QString();
}

void setTwoHalvesAlways(bool always)
{
    g_twoHalvesAlways = always;
}

bool twoHalvesWorthIt(qsizetype size, qsizetype from)
{
    return g_twoHalvesAlways || size >= from;
}

} // namespace listfiles
