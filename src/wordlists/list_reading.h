// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads a word list from a file the learner chose. The file is outside input: whatever it holds,
// reading ends with a list or with one clear sentence naming what is wrong, never a crash, a fetch
// from the network or a wait without end.
#pragma once

#include "wordlists/word_list.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace wordlists {

struct ReadOutcome {
    std::optional<WordList> list;
    QString problem; // when there is no list: what is wrong, naming the file (and line and column)
};

// Files larger than this are refused with a message rather than read.
inline constexpr qint64 kMaxListBytes = 64 * 1024 * 1024;

// Picks the format from the content (see isXml()). Only a regular file is read: a pipe or a device
// is refused without waiting on it.
ReadOutcome readWordList(const QString &path);

// Whether a file holds XML: after a byte order mark (UTF-8 or UTF-16) or none, and blank space,
// "<?xml" or "<kvtml". Anything else is read as delimited text.
bool isXml(QByteArrayView bytes);

// A large list is read in two halves at once, on two threads, where the file allows it (the
// readers check that the halves make the list read in order). Tests have it done for lists of
// any size, to see that they do.
void setTwoHalvesAlways(bool always);
bool twoHalvesWorthIt(qsizetype size, qsizetype from);

// The two readers, on bytes already read; path names the file in messages and anchors relative
// image and sound paths.
ReadOutcome readKvtml(const QByteArray &bytes, const QString &path);
ReadOutcome readDelimited(const QByteArray &bytes, const QString &path);

} // namespace wordlists
