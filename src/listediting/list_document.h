// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A word list as the learner edits it: its title, its Hungarian side and one other language, its
// lessons and its entries. A KVTML 2.0 file keeps the whole XML it was read from, so that a save
// changes only what was edited and keeps what other programs wrote (grades, conjugations, word
// types, elements unknown here).
#pragma once

#include "progress/item_key.h"
#include "progress/list_identity.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace listediting {

class KvtmlTree;

enum class FileFormat { Kvtml, Csv };

struct Side {
    QString name;   // "Hungarian", "English", ...
    QString locale; // as KVTML writes it: "hu", "en", ...
    bool operator==(const Side &) const = default;
};

struct ListLesson {
    QString name;
    int origin = -1; // the lesson it was when the list was last opened or saved, -1 when added since
    bool operator==(const ListLesson &) const = default;
};

struct ListEntry {
    QString hungarian;
    QString other;
    QString comment;
    int lesson = -1;  // an index into ListDocument::lessons, -1 for none
    QString picture;  // as the file stores it: relative to the list's folder
    // The entry it was when the list was last opened or saved (an index into the entries then),
    // -1 when added since.
    int origin = -1;
    bool operator==(const ListEntry &) const = default;
};

// What the learner edits.
struct ListContents {
    QString title;
    Side hungarian;
    Side other;
    std::vector<ListLesson> lessons;
    std::vector<ListEntry> entries;
};

class ListDocument : public ListContents
{
public:
    // A new list, without a file until it is saved; written as KVTML.
    ListDocument(const QString &title, const Side &hungarian, const Side &other);
    ListDocument(const ListDocument &);
    ListDocument &operator=(const ListDocument &);
    ListDocument(ListDocument &&) noexcept;
    ListDocument &operator=(ListDocument &&) noexcept;
    ~ListDocument();

    QString path() const { return m_path; } // "" for a new list
    FileFormat format() const { return m_format; }
    // A KVTML 1.0 file is read, but written only as KVTML 2.0 under another name: Save asks for one.
    bool savesInPlace() const { return !m_path.isEmpty() && !m_olderKvtml; }

    // Writes the list atomically (written beside, then renamed over the file), and makes path and
    // format the document's own. "" when saved, else one sentence saying why not; the file as it
    // was and the document are then unchanged.
    QString save(const QString &path, FileFormat format);
    // Said after a successful save when the format could not hold everything (CSV has no lessons
    // or pictures); "" when it held all.
    QString lastSaveNote() const { return m_saveNote; }
    // The hash the learner's record knows the file by as last opened or saved (see
    // listfiles::contentHash); empty for a list never saved.
    QByteArray contentHash() const { return m_hash; }

    // What the last save did to the history of the items edited: the list as the record knew it,
    // as it is now, and the keys that moved. Set only by a save over the file the list was read
    // from (a list saved elsewhere leaves its history with the file it came from).
    struct HistoryChange {
        progress::ListIdentity before;
        progress::ListIdentity after;
        std::vector<progress::KeyMove> moves;
    };
    const std::optional<HistoryChange> &lastHistoryChange() const { return m_historyChange; }

    // The list as it is now, as KVTML (whatever its own format), for its recovery copy: the
    // document is left as it is.
    QByteArray kvtmlBytes() const;
    // A list read back from its recovery copy becomes again the list at path, in its format: the
    // next save writes there (with all the copy kept of the file's XML).
    void belongTo(const QString &path, FileFormat format);

private:
    friend struct DocumentOpening;
    ListDocument() = default;

    QString m_path;
    FileFormat m_format = FileFormat::Kvtml;
    bool m_olderKvtml = false;
    std::shared_ptr<const KvtmlTree> m_tree; // null for a list read from CSV or KVTML 1.0, or a new one
    QString m_saveNote;
    QByteArray m_hash;
    ListContents m_saved; // as last opened or saved
    std::optional<HistoryChange> m_historyChange;
};

struct OpenedDocument {
    std::optional<ListDocument> document;
    QString problem; // when there is no document: what is wrong, naming the file
    QStringList notes;
};

// Reads the file with the checks that reading a list to drill makes (a regular file, its size,
// its encoding, well-formed XML).
OpenedDocument openDocument(const QString &path);

// The format a file name asks for: CSV for .csv, .tsv and .txt, KVTML otherwise.
FileFormat formatForName(const QString &path);

} // namespace listediting
