// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/item_keys_schema.h"

#include "progress/fsrs.h"
#include "progress/item_key.h"
#include "progress/list_identity.h"
#include "progress/memory_states.h"
#include "progress/sql_function.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace progress {

namespace {

struct Place {
    int exercise;
    int position;
    bool operator==(const Place &) const = default;
};

struct PlaceHash {
    std::size_t operator()(const Place &place) const
    {
        return std::hash<quint64>()(quint64(quint32(place.exercise)) << 32 | quint32(place.position));
    }
};

// An exercise's item: its key within the exercise.
using ItemOf = std::pair<int, qint64>;

struct ItemOfHash {
    std::size_t operator()(const ItemOf &item) const
    {
        return std::hash<qint64>()(item.second) ^ std::size_t(item.first);
    }
};

// The list entries' places and the keys their texts give, gathered as the answers are keyed.
class ListPlaces {
public:
    // The key of an answer's text (arguments exercise, position, item), its place noted.
    qint64 keyOf(const SqlArguments &answer)
    {
        const Place place{int(answer.integer(0)), int(answer.integer(1))};
        // Texts told apart as SQL tells them, by their bytes.
        const QByteArrayView bytes = answer.utf8(2);
        const std::string_view stored(bytes.data(), std::size_t(bytes.size()));
        // An answer to no item has no state to move.
        const Text **first = place.position >= 0 ? &firstTextAt(place) : nullptr;
        // Most answers repeat the text their place was first answered with: nothing to hash then.
        if (first && *first && (*first)->first == stored)
            return (*first)->second;
        const Text &text = textOf(stored, answer);
        if (first)
            noteText(place, *first, text);
        return text.second;
    }

    // The item's key a state kept at the place moves to; none when the item is replayed.
    std::optional<qint64> movedKey(const Place &place) const
    {
        const std::optional<qint64> key = keyAt(place);
        return key && !replayed.contains({place.exercise, *key}) ? key : std::nullopt;
    }

    // The key the place's first text gives, if it was answered.
    std::optional<qint64> keyAt(const Place &place) const
    {
        const Text *first = nullptr;
        if (place.position >= kTabledPositions) {
            if (const auto found = m_farFirstText.find(place); found != m_farFirstText.end())
                first = found->second;
        } else if (const auto table = m_firstText.find(place.exercise); table != m_firstText.end()) {
            if (place.position >= 0 && std::size_t(place.position) < table->second.size())
                first = table->second[std::size_t(place.position)];
        }
        return first ? std::optional(first->second) : std::nullopt;
    }

    // Items whose state is made again from their answers: answered at two places, or at a place
    // answered with two texts (a list edited between them), whose state mixes both.
    std::set<ItemOf> replayed;

private:
    // Each text's key worked out once, however many answers name it: looked up by the bytes SQLite
    // holds, without copying them, and with the standard library's hash, which costs less than
    // Qt's seeded one a million times over.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    using Texts = std::unordered_map<std::string, qint64, TextHash, std::equal_to<>>;
    using Text = Texts::value_type; // where it lies stays put while texts are added

    // A list's places are its entries, numbered from 0: a table by position finds a place's
    // first text without hashing for each of a million answers. A place beyond any list's
    // length, which only a damaged record holds, is looked up by hashing.
    static constexpr int kTabledPositions = 1 << 20;

    const Text *&firstTextAt(const Place &place)
    {
        if (place.position >= kTabledPositions)
            return m_farFirstText.try_emplace(place, nullptr).first->second;
        if (m_lastExercise != place.exercise || !m_lastTable) {
            m_lastTable = &m_firstText[place.exercise];
            m_lastExercise = place.exercise;
        }
        std::vector<const Text *> &table = *m_lastTable;
        if (std::size_t(place.position) >= table.size())
            table.resize(std::size_t(place.position) + 1, nullptr);
        return table[std::size_t(place.position)];
    }

    const Text &textOf(std::string_view stored, const SqlArguments &answer)
    {
        auto text = m_texts.find(stored);
        if (text == m_texts.end()) {
            std::string copied(stored); // before the text is read again
            text = m_texts.emplace(std::move(copied), listItemKey(kNoDirection, answer.text(2), {})).first;
        }
        return *text;
    }

    void noteText(const Place &place, const Text *&first, const Text &text)
    {
        if (!first) {
            first = &text;
            if (++m_placesOf[{place.exercise, text.second}] > 1)
                replayed.insert({place.exercise, text.second});
        } else if (first != &text) {
            // Another text at a place: its items' states mix answers to both.
            replayed.insert({place.exercise, first->second});
            replayed.insert({place.exercise, text.second});
        }
    }

    Texts m_texts;
    std::unordered_map<int, std::vector<const Text *>> m_firstText; // by exercise, then position
    std::unordered_map<Place, const Text *, PlaceHash> m_farFirstText;
    std::vector<const Text *> *m_lastTable = nullptr; // the answers come in runs of one exercise
    int m_lastExercise = 0;
    std::unordered_map<ItemOf, int, ItemOfHash> m_placesOf;
};

// Moves each state kept by position onto its key; what cannot be moved as it is, is replayed.
QSqlError moveStates(const QSqlDatabase &db, const ListPlaces &places)
{
    // A review stamped more than a day ahead is made again as the writer makes it now.
    const qint64 soon = QDateTime::currentMSecsSinceEpoch() + fsrs::kDayMs;
    const SqlFunction movedKey(db, "moved_item_key", 2, [&places](const SqlArguments &place) {
        return places.movedKey({int(place.integer(0)), int(place.integer(1))});
    });
    if (movedKey.error().isValid())
        return movedKey.error();
    QSqlQuery q(db);
    // The list states in key order: each row goes at the end of the table instead of somewhere in
    // its middle.
    if (!q.exec(QStringLiteral("INSERT INTO memory_states SELECT o.exercise, o.position, o.stability, o.difficulty,"
                               " o.last_review, o.due, o.reviews, o.lapses, o.last_run FROM memory_states_by_position o"
                               " WHERE o.exercise < %1 AND o.position >= 0 AND o.last_review <= %2")
                    .arg(kFirstListExercise)
                    .arg(soon))
        || !q.exec(QStringLiteral("INSERT INTO memory_states SELECT * FROM (SELECT o.exercise,"
                                  " moved_item_key(o.exercise, o.position) AS item_key, o.stability, o.difficulty,"
                                  " o.last_review, o.due, o.reviews, o.lapses, o.last_run"
                                  " FROM memory_states_by_position o WHERE o.exercise >= %1 AND o.last_review <= %2)"
                                  " WHERE item_key IS NOT NULL ORDER BY exercise, item_key")
                       .arg(kFirstListExercise)
                       .arg(soon)))
        return q.lastError();
    std::set<ItemOf> replayed = places.replayed;
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT exercise, position FROM memory_states_by_position WHERE last_review > %1")
                    .arg(soon)))
        return q.lastError();
    while (q.next()) {
        const Place place{q.value(0).toInt(), q.value(1).toInt()};
        if (!isListExercise(place.exercise))
            replayed.insert({place.exercise, place.position});
        else if (const std::optional<qint64> key = places.keyAt(place))
            replayed.insert({place.exercise, *key});
    }
    q.finish();
    for (const auto &[exercise, key] : replayed) {
        if (const QSqlError error = replayItem(db, exercise, key); error.isValid())
            return error;
    }
    return {};
}

} // namespace

const std::vector<const char *> &itemKeysSchema()
{
    static const std::vector<const char *> steps{
        "ALTER TABLE answers ADD COLUMN item_key INTEGER NOT NULL DEFAULT 0",   // see item_key.h
        "ALTER TABLE answers ADD COLUMN other TEXT NOT NULL DEFAULT ''",        // a list entry's other side
        "ALTER TABLE answers ADD COLUMN direction INTEGER NOT NULL DEFAULT -1", // a list's direction asked
        "DROP INDEX answers_missed", // answers_by_item takes its place once the answers are keyed
        "DROP INDEX memory_states_by_due",
        "ALTER TABLE memory_states RENAME TO memory_states_by_position",
        keyedMemoryStatesTable(),
    };
    return steps;
}

QSqlError keyOlderAnswers(const QSqlDatabase &db, bool statesKept)
{
    ListPlaces places;
    QSqlQuery q(db);
    {
        // One pass over the answers that keys them and notes where each list entry was answered,
        // and the index on the keys made after it rather than kept up through a million changes.
        const SqlFunction olderKey(db, "older_item_key", 3,
                                   [&places](const SqlArguments &answer) { return places.keyOf(answer); });
        if (olderKey.error().isValid())
            return olderKey.error();
        if (!q.exec(QStringLiteral("UPDATE answers SET item_key = CASE WHEN exercise < %1 THEN position"
                                   " ELSE older_item_key(exercise, position, item) END")
                        .arg(kFirstListExercise)))
            return q.lastError();
    }
    // The most missed items, and an item's answers when its state is made again.
    if (!q.exec(QStringLiteral("CREATE INDEX answers_by_item ON answers(exercise, item_key, verdict)")))
        return q.lastError();
    const QSqlError error = statesKept ? moveStates(db, places) : rebuildMemoryStates(db);
    if (error.isValid())
        return error;
    // The index by due made from the states in one go, rather than kept up through each of them.
    if (!q.exec(QString::fromLatin1(memoryStatesByDue()))
        || !q.exec(QStringLiteral("DROP TABLE memory_states_by_position")))
        return q.lastError();
    return {};
}

} // namespace progress
