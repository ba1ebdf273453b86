// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A vocabulary file as Pitrenka drills it, whichever format it came in (KVTML or CSV/TSV): its
// languages, its entries with one translation per language, and its lessons.
#pragma once

#include <QByteArray>
#include <QSharedData>
#include <QSharedDataPointer>
#include <QString>
#include <QStringList>

#include <vector>

namespace listfiles {

struct Language {
    QString name;   // as the file names it ("Hungarian", "magyar", "English", the CSV's column)
    QString locale; // "hu", "en", ... or "" when the file gives none
};

// What few translations have, kept apart so that a translation with none of it is one text and a
// null pointer.
struct TranslationExtras : QSharedData {
    QString comment;
    QStringList synonyms;
    QString image;
    QString sound;
};

class Translation {
public:
    QString text; // as the file has it, brackets of a gap included

    const QString &comment() const { return extras().comment; } // a definition or a note; "" when none
    const QStringList &synonyms() const { return extras().synonyms; }
    const QString &image() const { return extras().image; } // an absolute path inside the file's folder that exists, or ""
    const QString &sound() const { return extras().sound; } // the same for a sound file

    void setComment(const QString &comment);
    void addSynonym(const QString &synonym);
    void setImage(const QString &image);
    void setSound(const QString &sound);

    bool isEmpty() const { return text.trimmed().isEmpty(); }

private:
    const TranslationExtras &extras() const;
    // Made only when something is set, so that setting "" costs nothing.
    TranslationExtras &extrasToChange();

    QSharedDataPointer<TranslationExtras> m_extras;
};

struct Entry {
    QString key;                           // stable within the file: the KVTML id, or the CSV row
    std::vector<Translation> translations; // one per language, in the order of WordList::languages
    bool inactive = false;                 // kept in the file but not drilled
};

struct Lesson {
    QString name;
    std::vector<int> entries; // indexes into WordList::entries
};

struct WordList {
    QString path;     // the file, absolute
    QString title;    // the file's own title, or its name without the extension
    QString format;   // "KVTML 2.0", "KVTML 1.0", "CSV", "TSV"
    std::vector<Language> languages;
    std::vector<Entry> entries;
    std::vector<Lesson> lessons; // empty when the file has none
    int hungarian = -1;          // the index of the Hungarian language, -1 when none was found
    // What the learner is told once the list has opened: entries left out and why, the encoding
    // assumed ("3 entries without a Hungarian side were left out.").
    QStringList notes;
};

// The list's identity in the learner's record: a hash of its entries' texts (not of the path, so
// that a moved file keeps its history where the content is the same), as 64 hexadecimal digits of
// SHA-256 over the languages and every translation's text, comment and synonyms.
QByteArray contentHash(const WordList &list);

} // namespace listfiles
