// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/single_copy.h"

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>

#include <optional>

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
// URL form keeps a line break in a file name from ending the line.
class SocketServer final : public QObject {
public:
    SocketServer(CopyRequests requests, QObject *parent) : QObject(parent), m_sink(new RequestSink(std::move(requests), this))
    {
        m_server.setSocketOptions(QLocalServer::UserAccessOption);
        connect(&m_server, &QLocalServer::newConnection, this, &SocketServer::take);
    }
    bool listen(const QString &name)
    {
        QLocalServer::removeServer(name);
        return m_server.listen(name);
    }

private:
    void take()
    {
        while (QLocalSocket *socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
        }
    }
    void read(QLocalSocket *socket)
    {
        if (socket->bytesAvailable() > kLongestRequest) {
            socket->abort();
            return;
        }
        if (!socket->canReadLine())
            return;
        const QByteArray line = socket->readLine(kLongestRequest).trimmed();
        socket->write("ok\n");
        socket->flush();
        socket->disconnectFromServer();
        const QUrl url = line.startsWith("open ") ? QUrl::fromEncoded(line.mid(5)) : QUrl();
        if (url.isLocalFile())
            m_sink->open(url.toLocalFile());
        else
            m_sink->activate();
    }

    QLocalServer m_server;
    RequestSink *m_sink;
};

CopyRole claimOnSocket(const QString &appId, const QString &file, const CopyRequests &requests)
{
    const QString folder = runtimeFolder();
    const QString name = QDir(folder).filePath(appId + QStringLiteral(".socket"));
    // Two copies started at once take turns: one listens, the other finds it.
    QLockFile turn(QDir(folder).filePath(appId + QStringLiteral(".lock")));
    const bool ownTurn = turn.tryLock(kAnswerWithinMs);

    QLocalSocket socket;
    socket.connectToServer(name);
    if (socket.waitForConnected(kAnswerWithinMs / 5)) {
        const QByteArray request = file.isEmpty()
            ? QByteArray("activate")
            : "open " + QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()).toEncoded();
        socket.write(request + '\n');
        if (socket.waitForBytesWritten(kAnswerWithinMs) && socket.waitForReadyRead(kAnswerWithinMs)
            && socket.readLine(16).startsWith("ok"))
            return CopyRole::HandedOver;
    }
    auto *server = new SocketServer(requests, QCoreApplication::instance());
    if (!server->listen(name))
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
