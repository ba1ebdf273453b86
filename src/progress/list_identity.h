// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// How the learner's record knows a word list: by the hash of its entries wherever the file lies,
// and by its path once the file has been edited.
#pragma once

#include <QByteArray>
#include <QString>

namespace progress {

// The exercise numbers of word lists start here; the lesson's exercises are 1 to 5.
inline constexpr int kFirstListExercise = 1000;

inline bool isListExercise(int exercise)
{
    return exercise >= kFirstListExercise;
}

struct ListIdentity {
    QString path;
    QByteArray hash; // of the entries' texts
    QString title;
    bool operator==(const ListIdentity &) const = default;
};

// A list as the Progress window shows it.
struct ListInfo {
    int exercise = 0;
    QString title;
    QString path;
    QByteArray hash; // of the entries' texts when last seen: a review tells an edited file by it
    // Two lists shown alike are alike: the hash is not shown.
    bool operator==(const ListInfo &other) const
    {
        return exercise == other.exercise && title == other.title && path == other.path;
    }
};

// A list the record knows, as it is stored.
struct KnownList {
    int exercise = 0;
    ListIdentity identity;
    qint64 firstUsed = 0; // ms since the epoch, UTC
    qint64 lastUsed = 0;
    bool answered = false;
    // Counts the changes to identity; the record holds the list as it was at storedVersion.
    int version = 1;
    int storedVersion = 0;
};

} // namespace progress
