// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The two ways readKvtml reads a file: quickly, for the plain UTF-8 files vocabulary programs
// write, and strictly with QXmlStreamReader, for everything else and for the message about a file
// that is not well-formed. Both make the same list of the same file.
#pragma once

#include "wordlists/list_reading.h"

#include <optional>

namespace wordlists {

// Empty when the file is not of the plain form.
std::optional<ReadOutcome> readKvtmlQuickly(const QByteArray &bytes, const QString &path);
ReadOutcome readKvtmlStrictly(const QByteArray &bytes, const QString &path);

// The quick way reads a large list's entries in two halves at once, from this many bytes of them
// on; tests make it do so for small ones too, to see that the halves make the same list.
inline constexpr qsizetype kReadInTwoHalvesFromBytes = 4 * 1024 * 1024;
void setReadInTwoHalvesFrom(qsizetype bytes);

} // namespace wordlists
