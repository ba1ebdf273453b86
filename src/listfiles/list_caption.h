// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// How a word list is named where the learner picks one (the installed lists, "Open recent"): its
// title with its languages and size, "Otthon — English and Hungarian, 6 entries", and titles in the order
// Hungarian sorts them (Á after A, Sz after S).
#pragma once

#include <QString>

namespace listfiles {

struct WordList;

QString listCaption(const WordList &list);

// Below 0, 0 or above 0 as a Hungarian dictionary puts a before, with or after b.
int compareAsHungarian(const QString &a, const QString &b);

} // namespace listfiles
