// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/item_key.h"

#include "input/answer_check.h"
#include "progress/list_identity.h"

#include <cstdint>

namespace progress {

namespace {

// FNV-1a over the UTF-16 code units. The keys are stored, so the hash must never change with the
// Qt version, as qHash may; 64 bits keep the chance of two items of one list sharing a key far
// below one in a billion even for the largest lists.
class KeyHash {
public:
    KeyHash() = default;
    explicit KeyHash(std::uint64_t from) : m_value(from) {}
    void add(char16_t unit)
    {
        for (const std::uint64_t byte : {std::uint64_t(unit & 0xFF), std::uint64_t(unit >> 8)}) {
            m_value ^= byte;
            m_value *= 0x100000001b3ULL;
        }
    }
    void add(const QString &text)
    {
        for (const QChar c : text)
            add(c.unicode());
        add(u'\x1F'); // a unit no side holds after tidying: "ab"+"c" differs from "a"+"bc"
    }
    std::uint64_t value() const { return m_value; }

private:
    std::uint64_t m_value = 0xcbf29ce484222325ULL;
};

} // namespace

ListItemKeys::ListItemKeys(const QString &tidiedItem, const QString &tidiedOther)
{
    KeyHash hash;
    hash.add(tidiedItem);
    m_item = hash.value();
    hash.add(tidiedOther);
    m_pair = hash.value();
}

qint64 ListItemKeys::in(int direction) const
{
    // The answers of older versions name the Hungarian side alone.
    KeyHash hash(direction == kNoDirection ? m_item : m_pair);
    hash.add(char16_t(direction + 2));
    return qint64(hash.value());
}

qint64 listItemKey(int direction, const QString &item, const QString &other)
{
    return ListItemKeys(input::tidied(item), direction == kNoDirection ? QString() : input::tidied(other)).in(direction);
}

qint64 itemKey(int exercise, int position, const QString &item, const QString &other, int direction)
{
    return isListExercise(exercise) ? listItemKey(direction, item, other) : qint64(position);
}

} // namespace progress
