// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlists/word_list.h"

#include <QCryptographicHash>
#include <QStringEncoder>

namespace wordlists {

namespace {

// Each text is preceded by its length, so that moving a character from one field to the next
// changes the hash. The UTF-8 is written into one buffer used again for every text: a list of
// 100,000 entries would otherwise make a million small arrays.
class TextHash {
public:
    void add(const QString &text)
    {
        m_buffer.resize(m_encoder.requiredSpace(text.size()));
        const char *end = m_encoder.appendToBuffer(m_buffer.data(), text);
        const quint64 length = quint64(end - m_buffer.constData());
        m_hash.addData(QByteArrayView(reinterpret_cast<const char *>(&length), sizeof length));
        m_hash.addData(QByteArrayView(m_buffer.constData(), qsizetype(length)));
    }
    void add(qsizetype number) { add(QString::number(number)); }
    QByteArray hex() const { return m_hash.result().toHex(); }

private:
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
    QStringEncoder m_encoder{QStringEncoder::Utf8, QStringEncoder::Flag::Stateless};
    QByteArray m_buffer;
};

} // namespace

const TranslationExtras &Translation::extras() const
{
    static const TranslationExtras none;
    return m_extras ? *m_extras : none;
}

TranslationExtras &Translation::extrasToChange()
{
    if (!m_extras)
        m_extras = new TranslationExtras;
    return *m_extras;
}

void Translation::setComment(const QString &comment)
{
    if (!comment.isEmpty() || m_extras)
        extrasToChange().comment = comment;
}

void Translation::addSynonym(const QString &synonym)
{
    extrasToChange().synonyms.append(synonym);
}

void Translation::setImage(const QString &image)
{
    if (!image.isEmpty() || m_extras)
        extrasToChange().image = image;
}

void Translation::setSound(const QString &sound)
{
    if (!sound.isEmpty() || m_extras)
        extrasToChange().sound = sound;
}

QByteArray contentHash(const WordList &list)
{
    TextHash hash;
    hash.add(qsizetype(list.languages.size()));
    for (const Language &language : list.languages) {
        hash.add(language.name);
        hash.add(language.locale);
    }
    hash.add(qsizetype(list.entries.size()));
    for (const Entry &entry : list.entries) {
        hash.add(qsizetype(entry.translations.size()));
        for (const Translation &translation : entry.translations) {
            hash.add(translation.text);
            hash.add(translation.comment());
            hash.add(translation.synonyms().size());
            for (const QString &synonym : translation.synonyms())
                hash.add(synonym);
        }
    }
    return hash.hex();
}

} // namespace wordlists
