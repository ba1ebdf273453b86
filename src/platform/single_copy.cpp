// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/single_copy.h"

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int kAnswerWithinMs = 5000;
constexpr qint64 kLongestRequest = 64 * 1024; // a path, never more

QString g_channel;

QString objectPathOf(const QString &appId)
{
    return u'/' + QString(appId).replace(u'.', u'/');
}

// What the running copy does with a request, whichever channel brought it.
class RequestSink : public QObject {
public:
    RequestSink(CopyRequests requests, QObject *parent) : QObject(parent), m_requests(std::move(requests)) {}

    // Both are carried out from the event loop, after the request has been answered: the copy that
    // asked is never kept waiting by what opening the file brings up (a message box, say).
    void activate()
    {
        QTimer::singleShot(0, this, [this] {
            if (m_requests.activate)
                m_requests.activate();
        });
    }
    void open(const QString &path)
    {
        if (path.isEmpty() || !m_requests.open) {
            activate();
            return;
        }
        QTimer::singleShot(0, this, [this, path] { m_requests.open(path); });
    }

private:
    CopyRequests m_requests;
};

// org.freedesktop.Application on the running copy's object.
class ApplicationAdaptor final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    ApplicationAdaptor(RequestSink *sink) : QDBusAbstractAdaptor(sink), m_sink(sink) {}

public Q_SLOTS:
    void Activate(const QVariantMap &) { m_sink->activate(); }
    void Open(const QStringList &uris, const QVariantMap &)
    {
        // A file manager hands the files as URIs; only a file on this computer is a word list.
        for (const QString &uri : uris) {
            const QUrl url(uri);
            if (url.isLocalFile()) {
                m_sink->open(url.toLocalFile());
                return;
            }
        }
        m_sink->activate();
    }
    void ActivateAction(const QString &, const QVariantList &, const QVariantMap &) { m_sink->activate(); }

private:
    RequestSink *m_sink;
};

// A bus that is there: without an address libdbus would start one of its own through X11.
bool sessionBusConfigured()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo(runtime + QStringLiteral("/bus")).exists();
}

std::optional<CopyRole> claimOnBus(const QString &appId, const QString &file, const CopyRequests &requests)
{
    if (!sessionBusConfigured())
        return std::nullopt;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return std::nullopt;
    // The object is there before the name: a second copy that sees the name finds it answering.
    auto *sink = new RequestSink(requests, QCoreApplication::instance());
    new ApplicationAdaptor(sink);
    const QString path = objectPathOf(appId);
    bus.registerObject(path, sink);
    const auto reply = bus.interface()->registerService(appId, QDBusConnectionInterface::DontQueueService,
                                                        QDBusConnectionInterface::DontAllowReplacement);
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered)
        return CopyRole::Running;
    bus.unregisterObject(path);
    delete sink;

    QDBusMessage call = file.isEmpty()
        ? QDBusMessage::createMethodCall(appId, path, QStringLiteral("org.freedesktop.Application"), QStringLiteral("Activate"))
        : QDBusMessage::createMethodCall(appId, path, QStringLiteral("org.freedesktop.Application"), QStringLiteral("Open"));
    if (file.isEmpty())
        call << QVariantMap();
    else
        call << QStringList{QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()).toString()} << QVariantMap();
    const QDBusMessage answer = bus.call(call, QDBus::Block, kAnswerWithinMs);
    if (answer.type() == QDBusMessage::ReplyMessage)
        return CopyRole::HandedOver;
    // The owner did not answer (hung, or gone just now): this copy runs without the name.
    return CopyRole::Running;
}

QString runtimeFolder()
{
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder;
}

// Requests on the local socket: one line, "open <file URL>" or "activate"; the answer is "ok". The
// URL form keeps a line break in a file name from ending the line. Plain POSIX sockets: a Qt module
// for them would load a dozen libraries at every start for a path most desktops never take.
class SocketServer final : public QObject {
public:
    SocketServer(CopyRequests requests, QObject *parent) : QObject(parent), m_sink(new RequestSink(std::move(requests), this))
    {
    }
    ~SocketServer() override
    {
        if (m_fd >= 0) {
            ::close(m_fd);
            ::unlink(m_path.constData());
        }
    }
    bool listen(const QByteArray &path)
    {
        sockaddr_un address{};
        if (std::size_t(path.size()) >= sizeof(address.sun_path))
            return false;
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
        // What is left of a copy that ended without tidying up (a socket, or anything else by that
        // name) makes way; a folder by that name does not, and the program runs on alone.
        ::unlink(path.constData());
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0
            || ::chmod(path.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(m_fd, kBacklog) != 0) {
            if (m_fd >= 0)
                ::close(m_fd);
            m_fd = -1;
            return false;
        }
        m_path = path;
        auto *incoming = new QSocketNotifier(qintptr(m_fd), QSocketNotifier::Read, this);
        connect(incoming, &QSocketNotifier::activated, this, &SocketServer::take);
        return true;
    }

private:
    static constexpr int kBacklog = 16;

    void take()
    {
        for (;;) {
            const int client = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (client < 0)
                return;
            auto *readable = new QSocketNotifier(qintptr(client), QSocketNotifier::Read, this);
            auto line = std::make_shared<QByteArray>();
            connect(readable, &QSocketNotifier::activated, this, [this, readable, client, line] {
                char chunk[4096];
                const ssize_t got = ::read(client, chunk, sizeof chunk);
                if (got > 0)
                    line->append(chunk, qsizetype(got));
                const qsizetype end = line->indexOf('\n');
                const bool over = got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR)
                                  || line->size() > kLongestRequest;
                if (end < 0 && !over)
                    return;
                readable->setEnabled(false);
                readable->deleteLater();
                // A client gone meanwhile must not end this copy with SIGPIPE.
                if (end >= 0 && ::send(client, "ok\n", 3, MSG_NOSIGNAL) == 3)
                    handle(line->left(end).trimmed());
                ::close(client);
            });
        }
    }
    void handle(const QByteArray &line)
    {
        const QUrl url = line.startsWith("open ") ? QUrl::fromEncoded(line.mid(5)) : QUrl();
        if (url.isLocalFile())
            m_sink->open(url.toLocalFile());
        else
            m_sink->activate();
    }

    RequestSink *m_sink;
    int m_fd = -1;
    QByteArray m_path;
};

// Hands the request to a copy that listens at path; false when none answers in time.
bool handOverOnSocket(const QByteArray &path, const QByteArray &request)
{
    sockaddr_un address{};
    if (std::size_t(path.size()) >= sizeof(address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    bool answered = false;
    const QByteArray line = request + '\n';
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0
        && ::send(fd, line.constData(), std::size_t(line.size()), MSG_NOSIGNAL) == ssize_t(line.size())) {
        // A copy that is stopped (or hung) takes the connection but never answers.
        pollfd wait{fd, POLLIN, 0};
        char answer[3] = {};
        answered = ::poll(&wait, 1, kAnswerWithinMs) == 1 && ::read(fd, answer, sizeof answer) == 3
                   && std::memcmp(answer, "ok\n", 3) == 0;
    }
    ::close(fd);
    return answered;
}

CopyRole claimOnSocket(const QString &appId, const QString &file, const CopyRequests &requests)
{
    const QString folder = runtimeFolder();
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(appId + QStringLiteral(".socket")));
    // Two copies started at once take turns: one listens, the other finds it.
    QLockFile turn(QDir(folder).filePath(appId + QStringLiteral(".lock")));
    const bool ownTurn = turn.tryLock(kAnswerWithinMs);
    const QByteArray request = file.isEmpty()
        ? QByteArray("activate")
        : "open " + QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()).toEncoded();
    if (handOverOnSocket(path, request))
        return CopyRole::HandedOver;
    auto *server = new SocketServer(requests, QCoreApplication::instance());
    if (!server->listen(path))
        delete server; // the program runs on alone
    if (ownTurn)
        turn.unlock();
    return CopyRole::Running;
}

} // namespace

CopyRole claimSingleCopy(const QString &appId, const QString &file, CopyRequests requests)
{
    if (const auto role = claimOnBus(appId, file, requests)) {
        g_channel = QStringLiteral("session bus");
        return *role;
    }
    g_channel = QStringLiteral("local socket");
    return claimOnSocket(appId, file, requests);
}

QString singleCopyChannel()
{
    return g_channel;
}

} // namespace platform

#include "single_copy.moc"
