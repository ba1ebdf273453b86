// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The two ways readKvtml reads a file: quickly, for the plain UTF-8 files vocabulary programs
// write, and strictly with QXmlStreamReader, for everything else and for the message about a file
// that is not well-formed. Both make the same list of the same file.
#pragma once

#include "listfiles/read_outcome.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace listfiles {

// On bytes already read; path names the file in messages and anchors relative image and sound
// paths.
ReadOutcome readKvtml(const QByteArray &bytes, const QString &path);

// Empty when the file is not of the plain form.
std::optional<ReadOutcome> readKvtmlQuickly(const QByteArray &bytes, const QString &path);
ReadOutcome readKvtmlStrictly(const QByteArray &bytes, const QString &path);


} // namespace listfiles
