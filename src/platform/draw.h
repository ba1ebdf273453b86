// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Random draws: r uniform in [0, 1), reseeded from the system clock before every draw; tests
// hand in a fixed sequence instead.
#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace platform {

class Draw {
public:
    virtual ~Draw() = default;
    virtual double next() = 0; // r in [0, 1)
};

class ClockDraw final : public Draw {
public:
    double next() override;
};

// Hands out the given values in turn, starting again at the first after the last.
class SequenceDraw final : public Draw {
public:
    explicit SequenceDraw(std::vector<double> values) : m_values(std::move(values)) {}
    double next() override;

private:
    std::vector<double> m_values;
    std::size_t m_next = 0;
};

Draw &draw();
void setDraw(Draw *source); // nullptr restores the clock

// The integer part of (count * r + first).
int drawPosition(Draw &source, int first, int count);

// Draws positions in [lo, hi] until isFresh accepts one. Never spins: returns nothing when no
// position of the range is fresh, and after many misses takes the first fresh position at or
// after the last one drawn.
std::optional<int> drawFresh(Draw &source, int lo, int hi, const std::function<bool(int)> &isFresh);

} // namespace platform
