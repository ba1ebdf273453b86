// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "listfiles/word_list.h"

#include "platform/sha256.h"

#include <QStringEncoder>

#include <charconv>
#include <cstring>

namespace listfiles {

namespace {

// Each text is preceded by its length, so that moving a character from one field to the next
// changes the hash. The texts' UTF-8 is gathered into one buffer handed to the hash in large
// pieces: a list of 100,000 entries would otherwise make a million small arrays and calls.
class TextHash {
public:
    TextHash() { m_buffer.reserve(kPiece + 1024); }

    void add(const QString &text)
    {
        const qsizetype at = m_buffer.size();
        m_buffer.resize(at + qsizetype(sizeof(quint64)) + m_encoder.requiredSpace(text.size()));
        char *begin = m_buffer.data() + at + sizeof(quint64);
        const char *end = m_encoder.appendToBuffer(begin, text);
        const quint64 length = quint64(end - begin);
        std::memcpy(m_buffer.data() + at, &length, sizeof length);
        m_buffer.resize(at + qsizetype(sizeof length) + qsizetype(length));
        if (m_buffer.size() >= kPiece)
            flush();
    }
    // A number counts as its decimal digits.
    void add(qsizetype number)
    {
        char digits[24];
        const auto [end, error] = std::to_chars(digits, digits + sizeof digits, number);
        const quint64 length = quint64(end - digits);
        m_buffer.append(reinterpret_cast<const char *>(&length), sizeof length);
        m_buffer.append(digits, qsizetype(length));
    }
    QByteArray hex()
    {
        flush();
        return m_hash.result().toHex();
    }

private:
    static constexpr qsizetype kPiece = 64 * 1024;

    void flush()
    {
        m_hash.addData(m_buffer);
        m_buffer.resize(0);
    }

    platform::Sha256 m_hash;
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

} // namespace listfiles
