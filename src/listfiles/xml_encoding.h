// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A document in UTF-8, whatever encoding XML allows it came in: the scanner reads UTF-8 alone.
#pragma once

#include <QByteArray>
#include <QString>

namespace listfiles::xml {

struct Utf8Document {
    QByteArray bytes;    // the document as it came, when in UTF-8, or what it decoded to
    qsizetype start = 0; // after a UTF-8 byte order mark
    // When it cannot be decoded: why, where in bytes, and whether it is refused rather than not
    // well-formed (an encoding Pitrenka does not know).
    QString fault;
    qsizetype faultAt = 0;
    bool refused = false;
};

// UTF-16 is told by its byte order mark (or the zero byte of its first "<"), any other encoding by
// the declaration; a UTF-8 mark wins over a declaration. A prefix (the first kilobytes of a file)
// may end in a character cut short.
Utf8Document toUtf8(const QByteArray &bytes, bool prefix);

} // namespace listfiles::xml
