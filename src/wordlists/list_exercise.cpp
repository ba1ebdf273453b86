// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlists/list_exercise.h"

#include "wordlists/word_list.h"

namespace wordlists {

int exerciseOfList(const WordList &list)
{
    // Until the record keeps lists: a number of its own above the lesson's exercises.
    return 1000 + int(qHash(contentHash(list)) % 100000);
}

} // namespace wordlists
