// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "probe/expose_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QSet>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <ctime>

namespace probe {

namespace {

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

class Probe : public QObject {
public:
    explicit Probe(std::function<void(const QString &)> onExposed)
        : QObject(QCoreApplication::instance()), m_onExposed(std::move(onExposed))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose) {
            auto *window = qobject_cast<QWindow *>(watched);
            if (window && window->isExposed()) {
                QString name = window->objectName();
                if (name.endsWith(QLatin1String("Window")))
                    name.chop(6); // QWidgetWindow names itself after its widget
                if (!m_seen.contains(name)) {
                    m_seen.insert(name);
                    std::printf("exposed %s %lld\n", qPrintable(name), monotonicNanoseconds());
                    std::fflush(stdout);
                    if (m_onExposed)
                        m_onExposed(name);
                }
            }
        } else if (event->type() == QEvent::Timer && !m_timerSeen
                   && watched->objectName() == QLatin1String("Timer1")) {
            m_timerSeen = true;
            std::printf("timer Timer1 %lld\n", monotonicNanoseconds());
            std::fflush(stdout);
        }
        return false;
    }

private:
    std::function<void(const QString &)> m_onExposed;
    QSet<QString> m_seen;
    bool m_timerSeen = false;
};

} // namespace

void install(std::function<void(const QString &window)> onExposed)
{
    QCoreApplication::instance()->installEventFilter(new Probe(std::move(onExposed)));
}

namespace {

// Prints the process's peak resident set size.
void reportPeakMemory()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            std::printf("peak-rss-kib %lld\n", line.mid(6).trimmed().split(' ').value(0).toLongLong());
            std::fflush(stdout);
        }
    }
    // PITRENKA_PROBE_SMAPS names a file that receives the process's mappings as they stand just after
    // the peak is read, to compare the program's with the bare window's mapping by mapping.
    const QString smapsCopy = qEnvironmentVariable("PITRENKA_PROBE_SMAPS");
    if (!smapsCopy.isEmpty()) {
        QFile smaps(QStringLiteral("/proc/self/smaps"));
        QFile copy(smapsCopy);
        if (smaps.open(QIODevice::ReadOnly) && copy.open(QIODevice::WriteOnly))
            copy.write(smaps.readAll());
    }
}

} // namespace

void reportPeakMemoryOnceDrawn(std::function<void()> then)
{
    // Qt draws an exposed window while it handles the exposure; a zero timer runs after that.
    QTimer::singleShot(0, QCoreApplication::instance(), [then = std::move(then)] {
        reportPeakMemory();
        if (then)
            then();
    });
}

} // namespace probe
