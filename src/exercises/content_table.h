// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// An exercise window works on lists copied from its content table, one list a column: it empties
// an entry once the learner has solved it, and copies the column again for a new run.
#pragma once

#include <array>
#include <cstddef>

namespace exercises {

// The column `field` of `table`, position for position.
template <typename Row, typename Value, std::size_t N>
std::array<Value, N> columnOf(const std::array<Row, N> &table, Value Row::*field)
{
    std::array<Value, N> column;
    for (std::size_t k = 0; k < N; ++k)
        column.at(k) = table.at(k).*field;
    return column;
}

} // namespace exercises
