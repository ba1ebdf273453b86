// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The values of the Exercise 5 window that outlive closing: the window itself is rebuilt in its
// design state each time; load fills the noun list anew and Start resets the counts.
#pragma once

#include "exercises/noun_pictures/noun_table.h"

#include <QString>

#include <array>

namespace exercises::noun_pictures {

struct NounPicturesValues {
    QString windowTitle;
    std::array<QString, kNounCount> nounTable;
    int currentItem = 0; // search position of the last OK
    int foundFlag = 0;   // whether the last OK named a picture
    int solvedCount = 0; // pictures named in the current run
};

} // namespace exercises::noun_pictures
