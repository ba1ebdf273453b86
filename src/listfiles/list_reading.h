// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads a word list from a file the learner chose. The file is outside input: whatever it holds,
// reading ends with a list or with one clear sentence naming what is wrong, never a crash, a fetch
// from the network or a wait without end.
#pragma once

#include "listfiles/read_outcome.h"

#include <QByteArrayView>
#include <QString>


namespace listfiles {

// Files larger than this are refused with a message rather than read.
inline constexpr qint64 kMaxListBytes = 64 * 1024 * 1024;

// Picks the format from the content (see isXml()). Only a regular file is read: a pipe or a device
// is refused without waiting on it.
ReadOutcome readWordList(const QString &path);
// The same, handing the file's bytes to bytes as well, for what keeps the file to write it again.
ReadOutcome readWordList(const QString &path, QByteArray *bytes);

// Whether a file holds XML: after a byte order mark (UTF-8 or UTF-16) or none, and blank space,
// "<?xml" or "<kvtml". Anything else is read as delimited text.
bool isXml(QByteArrayView bytes);

} // namespace listfiles
