// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// An entry edited in Pitrenka keeps its history: the keys the learner's record knows its items
// by, before and after the edit, for each direction the list is drilled in.
#pragma once

#include "listediting/list_document.h"
#include "progress/item_key.h"
#include "listfiles/word_list.h"

#include <vector>

namespace listediting {

// The list as the drill would read it from a file of these contents: the Hungarian side first,
// the other language second when the list has one.
listfiles::WordList asWordList(const ListContents &contents);

// For every entry of after that came from an entry of before (its origin) with other texts: its
// keys before, each with its key now. A deleted entry moves nowhere: its history stays where it is.
std::vector<progress::KeyMove> historyMoves(const ListContents &before, const ListContents &after);

} // namespace listediting
