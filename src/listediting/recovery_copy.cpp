// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "listediting/recovery_copy.h"

#include "listediting/atomic_save.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace listediting {

namespace {

// The copy and its note share the key and differ only in extension; recoveryCopies pairs them by
// this.
QString copyPath(const QString &key)
{
    return recoveryFolder() + u'/' + key + u".kvtml"_s;
}

QString notePath(const QString &key)
{
    return recoveryFolder() + u'/' + key + u".json"_s;
}

} // namespace

QString recoveryFolder()
{
    // An unset or relative XDG_STATE_HOME falls back to ~/.local/state.
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + u"/.local/state"_s;
    return state + u"/pitrenka/recovery"_s;
}

QString writeRecoveryCopy(const ListDocument &document, const QString &key)
{
    const QString folder = recoveryFolder();
    if (!QDir().mkpath(folder))
        return u"The folder %1 cannot be made."_s.arg(folder);
    // Permissions are set on every write, so a folder that already existed is also limited to its
    // owner.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The copy is written before its note. Listing goes by notes and skips a note whose copy is
    // missing, so a write that fails in between leaves nothing listed.
    if (const QString problem = writeAtomically(copyPath(key), document.kvtmlBytes()); !problem.isEmpty())
        return problem;
    QJsonObject note;
    note.insert(u"list"_s, document.path());
    note.insert(u"format"_s, document.format() == FileFormat::Csv ? u"csv"_s : u"kvtml"_s);
    note.insert(u"title"_s, document.title);
    // The UTC time, in milliseconds, orders the copies newest first.
    note.insert(u"written"_s, QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    return writeAtomically(notePath(key), QJsonDocument(note).toJson());
}

void removeRecoveryCopy(const QString &key)
{
    QFile::remove(copyPath(key));
    QFile::remove(notePath(key));
}

std::vector<RecoveryCopy> recoveryCopies()
{
    std::vector<RecoveryCopy> copies;
    const QDir folder(recoveryFolder());
    for (const QFileInfo &info : folder.entryInfoList({u"*.json"_s}, QDir::Files)) {
        const QString key = info.completeBaseName();
        // A note whose copy is gone is passed over.
        if (!QFileInfo::exists(copyPath(key)))
            continue;
        QFile file(info.absoluteFilePath());
        // An unreadable note, or one over 64 KiB, is skipped. JSON that does not parse gives an
        // empty object: empty fields, KVTML and an invalid time.
        if (!file.open(QIODevice::ReadOnly) || file.size() > 64 * 1024)
            continue;
        const QJsonObject note = QJsonDocument::fromJson(file.readAll()).object();
        RecoveryCopy copy;
        copy.key = key;
        copy.listPath = note.value(u"list"_s).toString();
        copy.format = note.value(u"format"_s).toString() == u"csv"_s ? FileFormat::Csv : FileFormat::Kvtml;
        copy.title = note.value(u"title"_s).toString();
        copy.written = QDateTime::fromString(note.value(u"written"_s).toString(), Qt::ISODateWithMs);
        copies.push_back(copy);
    }
    std::sort(copies.begin(), copies.end(),
              [](const RecoveryCopy &a, const RecoveryCopy &b) { return a.written > b.written; });
    return copies;
}

std::optional<ListDocument> openRecoveryCopy(const RecoveryCopy &copy, QString *problem)
{
    // The copy is always KVTML, so it is read like any list file, its tree included.
    OpenedDocument opened = openDocument(copyPath(copy.key));
    if (!opened.document) {
        if (problem)
            *problem = opened.problem;
        return std::nullopt;
    }
    ListDocument document = *std::move(opened.document);
    // The note's title overrides the one in the copy.
    if (!copy.title.isEmpty())
        document.title = copy.title;
    // belongTo also clears the hash, so the first save after recovery records no history change.
    if (!copy.listPath.isEmpty())
        document.belongTo(copy.listPath, copy.format);
    else
        document.belongTo(QString(), FileFormat::Kvtml);
    return document;
}

} // namespace listediting
