// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// SHA-256 that uses the processor's SHA instructions where it has them. A word list's identity in
// the record is a SHA-256 of its texts; over a large list, Qt's portable code takes longer than
// the rest of opening it, and the instructions make it nearly free. The value is the same either
// way, so a list keeps its history on any machine.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <cstdint>

namespace platform {

class Sha256 {
public:
    void addData(QByteArrayView data);
    QByteArray result() const; // the 32 bytes of the digest; more data may still be added

    // Whether this processor has the instructions; tests turn them off to check the portable code.
    static bool hasShaInstructions();
    static void setShaInstructionsAllowed(bool allowed);

private:
    std::array<std::uint32_t, 8> m_state{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                         0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::array<unsigned char, 64> m_block{};
    std::size_t m_blockUsed = 0;
    std::uint64_t m_length = 0; // bytes added
};

} // namespace platform
