// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/memory_hints.h"

#include <cstdint>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace platform {

// Only pages lying wholly inside the range are asked for. With 4096-byte pages, from = 0x1010 and
// bytes = 0x3000 give begin = 0x2000 and end = 0x4000, so two pages. A partly covered page at
// either end, which may belong to other memory, is left alone.
void prefault(void *from, std::size_t bytes)
{
#if defined(Q_OS_LINUX) && defined(MADV_POPULATE_WRITE)
    static const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(from) + page - 1) & ~(page - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(from) + bytes) & ~(page - 1);
    // A range shorter than one whole page leaves end at or below begin, and nothing is asked.
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_POPULATE_WRITE);
#else
    Q_UNUSED(from);
    Q_UNUSED(bytes);
#endif
}

PrefaultedBuffer::PrefaultedBuffer(qsizetype size)
{
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
    constexpr qsizetype kHuge = 2 * 1024 * 1024;
    // Rounds up to a whole number of 2 MiB pieces so that huge pages can cover all of it: 3 MiB
    // becomes 4 MiB.
    const qsizetype length = (size + kHuge - 1) / kHuge * kHuge;
    void *mapped = mmap(nullptr, std::size_t(length), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped != MAP_FAILED) {
        m_mapped = mapped;
        m_length = length;
        // The huge-page hint is given before the pages are filled, so the filling can already use
        // 2 MiB pages.
        madvise(mapped, std::size_t(length), MADV_HUGEPAGE);
#ifdef MADV_POPULATE_WRITE
        madvise(mapped, std::size_t(length), MADV_POPULATE_WRITE);
#endif
        m_data = static_cast<char *>(mapped);
        return;
    }
#endif
    // Reached when mmap fails or the platform lacks the hint: a plain array of exactly size bytes.
    m_fallback.resize(size);
    m_data = m_fallback.data();
}

PrefaultedBuffer::~PrefaultedBuffer()
{
#ifdef Q_OS_LINUX
    // Only a mapping is released here; the fallback array frees itself.
    if (m_mapped)
        munmap(m_mapped, std::size_t(m_length));
#endif
}

} // namespace platform
