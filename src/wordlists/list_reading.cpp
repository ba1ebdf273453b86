// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlists/list_reading.h"

#include "wordlists/reading_helpers.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

using namespace Qt::StringLiterals;

namespace wordlists {

namespace {

bool g_twoHalvesAlways = false;

// XML begins, after a byte order mark and blank space, with "<": no CSV line of words does.
bool looksLikeXml(const QByteArray &bytes)
{
    qsizetype i = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    const qsizetype end = std::min<qsizetype>(bytes.size(), 4096);
    while (i < end && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    return i < end && bytes[i] == '<';
}

// Memory for a whole file, mapped in one piece and filled in one call. A large list read into
// memory that the kernel hands out a page at a time costs a fault per 4 KiB, which on a virtual
// machine is more than the parsing: here the pages come at once, and in 2 MiB pieces where the
// kernel has them.
class FileBuffer {
public:
    explicit FileBuffer(qsizetype size)
    {
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
        constexpr qsizetype kHuge = 2 * 1024 * 1024;
        const qsizetype length = (size + kHuge - 1) / kHuge * kHuge;
        void *mapped = mmap(nullptr, std::size_t(length), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped != MAP_FAILED) {
            m_mapped = mapped;
            m_length = length;
            madvise(mapped, std::size_t(length), MADV_HUGEPAGE);
#ifdef MADV_POPULATE_WRITE
            madvise(mapped, std::size_t(length), MADV_POPULATE_WRITE);
#endif
            m_data = static_cast<char *>(mapped);
            return;
        }
#endif
        m_fallback.resize(size);
        m_data = m_fallback.data();
    }
    ~FileBuffer()
    {
#ifdef Q_OS_LINUX
        if (m_mapped)
            munmap(m_mapped, std::size_t(m_length));
#endif
    }
    FileBuffer(const FileBuffer &) = delete;
    FileBuffer &operator=(const FileBuffer &) = delete;

    char *data() { return m_data; }

private:
    void *m_mapped = nullptr;
    qsizetype m_length = 0;
    QByteArray m_fallback;
    char *m_data = nullptr;
};

} // namespace

void setTwoHalvesAlways(bool always)
{
    g_twoHalvesAlways = always;
}

bool twoHalvesWorthIt(qsizetype size, qsizetype from)
{
    return g_twoHalvesAlways || size >= from;
}

ReadOutcome readWordList(const QString &path)
{
    const QFileInfo info(path);
    const QString name = quotedFileName(path);
    if (!info.exists())
        // Said alike of a name that never was and of a list moved or deleted since it was opened.
        return {std::nullopt, u"%1 does not exist."_s.arg(name)};
    // A pipe or a device would never end, or never begin.
    if (!info.isFile())
        return {std::nullopt, u"%1 is not a file."_s.arg(name)};
    if (info.size() > kMaxListBytes)
        return {std::nullopt, u"%1 is too large for a word list (%2 MB; at most %3 MB are read)."_s.arg(
                                  name, QString::number(info.size() / (1024 * 1024)),
                                  QString::number(kMaxListBytes / (1024 * 1024)))};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, u"%1 cannot be read: %2"_s.arg(name, file.errorString())};
    // The file may grow between the look at its size and the reading: one byte more than its size
    // tells, and the file is then read as it is now.
    const qsizetype expected = qsizetype(info.size());
    FileBuffer buffer(expected + 1);
    const qint64 got = file.read(buffer.data(), expected + 1);
    QByteArray bytes;
    if (got >= 0 && got <= expected)
        bytes = QByteArray::fromRawData(buffer.data(), qsizetype(got));
    if (got > expected && file.seek(0))
        bytes = file.read(kMaxListBytes + 1);
    if (bytes.size() > kMaxListBytes)
        return {std::nullopt, u"%1 is too large for a word list (more than %2 MB)."_s.arg(
                                  name, QString::number(kMaxListBytes / (1024 * 1024)))};
    if (file.error() != QFileDevice::NoError)
        return {std::nullopt, u"%1 cannot be read: %2"_s.arg(name, file.errorString())};
    const QString absolute = info.absoluteFilePath();
    const bool xml = looksLikeXml(bytes) || info.suffix().compare(u"kvtml"_s, Qt::CaseInsensitive) == 0;
    return xml ? readKvtml(bytes, absolute) : readDelimited(bytes, absolute);
}

} // namespace wordlists
