// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/regular_file.h"

#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

OpenedFile openRegularFile(QFile &file, const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {FileOpening::Missing, 0, {}};
    if (!info.isFile())
        return {FileOpening::NotAFile, 0, {}};
#ifdef Q_OS_UNIX
    // Without O_NONBLOCK, opening a pipe waits for a writer; with it, nothing here waits.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return {FileOpening::Missing, 0, {}};
        if (error == ENXIO) // a socket, or a device with nothing behind it
            return {FileOpening::NotAFile, 0, {}};
        return {FileOpening::Failed, 0, QString::fromLocal8Bit(std::strerror(error))};
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return {FileOpening::NotAFile, 0, {}};
    }
    file.setFileName(path);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {FileOpening::Failed, 0, file.errorString()};
    }
    return {FileOpening::Opened, qint64(status.st_size), {}};
#else
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return {FileOpening::Failed, 0, file.errorString()};
    return {FileOpening::Opened, file.size(), {}};
#endif
}

} // namespace platform
