// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlists/word_list.h"

#include <QCryptographicHash>

namespace wordlists {

namespace {

// Each text is preceded by its length, so that moving a character from one field to the next
// changes the hash.
void addText(QCryptographicHash &hash, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    const quint64 length = quint64(bytes.size());
    hash.addData(QByteArrayView(reinterpret_cast<const char *>(&length), sizeof length));
    hash.addData(bytes);
}

} // namespace

QByteArray contentHash(const WordList &list)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    addText(hash, QString::number(list.languages.size()));
    for (const Language &language : list.languages) {
        addText(hash, language.name);
        addText(hash, language.locale);
    }
    addText(hash, QString::number(list.entries.size()));
    for (const Entry &entry : list.entries) {
        addText(hash, QString::number(entry.translations.size()));
        for (const Translation &translation : entry.translations) {
            addText(hash, translation.text);
            addText(hash, translation.comment);
            addText(hash, QString::number(translation.synonyms.size()));
            for (const QString &synonym : translation.synonyms)
                addText(hash, synonym);
        }
    }
    return hash.result().toHex();
}

} // namespace wordlists
