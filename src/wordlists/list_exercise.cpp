// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlists/list_exercise.h"

#include "progress/list_identity.h"
#include "progress/record_keeper.h"
#include "listfiles/word_list.h"

namespace wordlists {

int exerciseOfList(const listfiles::WordList &list, const QByteArray &hash)
{
    return progress::keeper().listExercise(progress::ListIdentity{list.path, hash, list.title});
}

} // namespace wordlists
