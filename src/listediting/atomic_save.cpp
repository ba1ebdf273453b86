// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "listediting/atomic_save.h"

#include "listfiles/reading_helpers.h"

#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace listediting {

namespace {

QString withoutStop(QString reason)
{
    while (reason.endsWith(u'.'))
        reason.chop(1);
    return reason.isEmpty() ? u"unknown error"_s : reason;
}

} // namespace

QString writeAtomically(const QString &path, const QByteArray &bytes)
{
    const QString name = listfiles::quotedFileName(path);
    const QFileInfo info(path);
    if (info.isDir())
        return u"%1 could not be saved: it is a folder."_s.arg(name);
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir())
        return u"%1 could not be saved: its folder does not exist."_s.arg(name);
    // QSaveFile writes a new file beside the old one: a folder that may not be written in refuses
    // the save even where the old file itself could be written.
    if (!folder.isWritable())
        return u"%1 could not be saved: the folder %2 cannot be written to."_s.arg(name, folder.absoluteFilePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return u"%1 could not be saved: %2."_s.arg(name, withoutStop(file.errorString()));
    if (file.write(bytes) != bytes.size()) {
        const QString reason = withoutStop(file.errorString());
        file.cancelWriting();
        return u"%1 could not be saved: %2."_s.arg(name, reason);
    }
    if (!file.commit())
        return u"%1 could not be saved: %2."_s.arg(name, withoutStop(file.errorString()));
    return {};
}

} // namespace listediting
