// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A list as CSV or TSV text that Pitrenka's reader (and a spreadsheet) reads back: the two sides
// and the comment, in UTF-8, under a line naming the columns.
#pragma once

#include "listediting/list_document.h"

#include <QByteArray>

namespace listediting {

// separator: ',' or '\t'. note: what the format cannot hold (lessons, pictures, entries with an
// empty side, which the reader leaves out), or "".
QByteArray csvBytes(const ListContents &contents, QChar separator, QString *note);

// The separator a file's name asks for: a tab for .tsv and .txt, else a comma.
QChar separatorForName(const QString &path);

} // namespace listediting
