// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Memory whose pages are there before the first write. A large word list written into memory
// that the kernel hands out a page at a time costs a fault per 4 KiB, which on a virtual machine
// is more than the parsing. Hints only: where the kernel ignores them, the memory works the same.
#pragma once

#include <QByteArray>

#include <cstddef>

namespace platform {

// Asks the kernel for the memory of [from, from + bytes) in one call. Only for memory the caller
// owns and will write.
void prefault(void *from, std::size_t bytes);

// Memory for a whole file, mapped in one piece and filled in one call, in 2 MiB pages where the
// kernel has them.
class PrefaultedBuffer {
public:
    explicit PrefaultedBuffer(qsizetype size);
    ~PrefaultedBuffer();
    PrefaultedBuffer(const PrefaultedBuffer &) = delete;
    PrefaultedBuffer &operator=(const PrefaultedBuffer &) = delete;

    char *data() { return m_data; }

private:
    void *m_mapped = nullptr;
    qsizetype m_length = 0;
    QByteArray m_fallback;
    char *m_data = nullptr;
};

} // namespace platform
