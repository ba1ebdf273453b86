// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Writing a file so that it is either the new one or the old one, never half of each.
#pragma once

#include <QByteArray>
#include <QString>

namespace listediting {

// Writes bytes to a file beside path and renames it over path. "" when written, else one sentence
// naming the file and the reason; the file at path is then as it was.
QString writeAtomically(const QString &path, const QByteArray &bytes);

} // namespace listediting
