// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What both readers need: the file's name in messages, the fallback title, which language is
// Hungarian, and a picture or sound path that is safe to open.
#pragma once

#include <QString>

namespace wordlists {

// The file's name as messages quote it: “animals.kvtml”.
QString quotedFileName(const QString &path);

// The file's name without its extension.
QString titleFromPath(const QString &path);

// A locale "hu" or "hu_HU", or a name Hungarian / magyar, in any case.
bool namesHungarian(const QString &name, const QString &locale);

// reference as the file gives it (relative to the file's folder, or a file: URL): the absolute
// path when it names an existing file inside that folder, else "". A web address, a path that
// climbs out of the folder or a link pointing out of it never counts.
QString mediaInsideFolder(const QString &reference, const QString &listPath);

} // namespace wordlists
