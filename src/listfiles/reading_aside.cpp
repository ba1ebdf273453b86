// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "listfiles/reading_aside.h"

#include <QMetaObject>
#include <QTimer>

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>

namespace listfiles {

namespace {

std::atomic<int> g_running{0};

// Whether the reading's result is still wanted. Once over (delivered, given up, or its receiver
// gone), the thread drops what it makes.
struct Shared {
    std::mutex mutex;
    bool over = false;
};

// Stands for the caller on its thread: the thread posts the result to it while it lives, and it
// marks the reading over as it goes, so that nothing is posted to it after.
class Receiver final : public QObject {
public:
    Receiver(QObject *context, std::shared_ptr<Shared> shared) : QObject(context), m_shared(std::move(shared)) {}
    ~Receiver() override { endReading(); }

    // True when the reading was not yet over: the caller's to end now.
    bool endReading()
    {
        const std::lock_guard lock(m_shared->mutex);
        return !std::exchange(m_shared->over, true);
    }

private:
    std::shared_ptr<Shared> m_shared;
};

} // namespace

void aside::start(QObject *context, std::function<std::function<void()>()> work, std::chrono::milliseconds limit,
                  std::function<void()> gaveUp)
{
    auto shared = std::make_shared<Shared>();
    auto *receiver = new Receiver(context, shared);
    QTimer::singleShot(limit, receiver, [receiver, gaveUp = std::move(gaveUp)] {
        if (!receiver->endReading())
            return;
        receiver->deleteLater();
        gaveUp();
    });
    ++g_running;
    std::thread([shared, receiver, work = std::move(work)] {
        std::function<void()> deliver = work();
        {
            const std::lock_guard lock(shared->mutex);
            if (!shared->over) {
                QMetaObject::invokeMethod(
                    receiver,
                    [receiver, deliver = std::move(deliver)] {
                        if (!receiver->endReading())
                            return;
                        receiver->deleteLater();
                        deliver();
                    },
                    Qt::QueuedConnection);
            }
        }
        --g_running;
    }).detach();
}

bool readingsAside()
{
    return g_running.load() > 0;
}

} // namespace listfiles
