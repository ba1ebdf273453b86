// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The number under which a word list's runs and answers go onto the event hub and into the
// learner's record: the same list (by its entries, wherever the file lies) keeps its number.
#pragma once

class QByteArray;

namespace listfiles {
struct WordList;
} // namespace listfiles

namespace wordlists {

// hash: contentHash(list), worked out where the list was read.
int exerciseOfList(const listfiles::WordList &list, const QByteArray &hash);

} // namespace wordlists
