// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlists/list_opening.h"

#include "progress/record_keeper.h"
#include "shell/menu_window.h"
#include "shell/shared_state.h"
#include "shell/window_registry.h"
#include "widgets/form.h"
#include "shell/exercise_form.h"
#include "widgets/messages.h"
#include "widgets/pointer.h"
#include "wordlists/drill_values.h"
#include "wordlists/drill_window.h"
#include "listfiles/list_caption.h"
#include "wordlists/list_directions.h"
#include "wordlists/list_exercise.h"
#include "wordlists/list_preparing.h"
#include "listfiles/reading_aside.h"
#include "wordlists/recent_lists.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

namespace wordlists {

namespace {

bool g_reading = false;

const QString kTitle = QStringLiteral("Open a word list");

constexpr int kModalRetryMs = 100;

// A list read aside arrives whenever it is done: while a box or dialog is up, the menu it would
// close is under that box's own loop, so the list waits until nothing modal is left.
void whenNothingModal(const QPointer<widgets::Form> &context, const std::function<void()> &f)
{
    if (!context)
        return;
    widgets::afterMessages(context, [context, f] {
        if (QApplication::activeModalWidget()) {
            QTimer::singleShot(kModalRetryMs, context, [context, f] { whenNothingModal(context, f); });
            return;
        }
        f();
    });
}

bool hasActiveEntry(const listfiles::WordList &list)
{
    return std::any_of(list.entries.begin(), list.entries.end(), [](const listfiles::Entry &entry) { return !entry.inactive; });
}

void showList(widgets::Form *from, const QString &path, PreparedList prepared,
              const std::shared_ptr<DrillValues> &values)
{
    listfiles::ReadOutcome &outcome = prepared.read;
    if (!outcome.list) {
        QString problem = outcome.problem;
        const QString name = QFileInfo(path).fileName();
        if (!problem.contains(name))
            problem = QStringLiteral("%1: %2").arg(path, problem);
        widgets::showMessage(kTitle, problem, widgets::MessageIcon::Exclamation);
        return;
    }
    if (outcome.list->entries.empty() || !hasActiveEntry(*outcome.list) || directionsOf(*outcome.list).empty()) {
        widgets::showMessage(kTitle, QStringLiteral("%1 holds no words that Pitrenka can drill.").arg(path),
                             widgets::MessageIcon::Exclamation);
        return;
    }
    rememberList(path, listfiles::listCaption(*outcome.list));
    auto list = std::make_shared<const listfiles::WordList>(std::move(*outcome.list));
    const QByteArray hash = prepared.hash;
    auto questions = std::make_shared<std::optional<QuestionSet>>(std::move(prepared.questions));
    std::shared_ptr<const std::vector<qint64>> keys = std::move(prepared.keys);
    // As an exercise does, the window asked for while a message box is up opens once the box is
    // answered: the menu could not close under the box.
    const QPointer<widgets::Form> context(from);
    widgets::afterMessages(from, [context, list, hash, questions, keys, values] {
        if (!context || context->isClosing())
            return;
        shell::WindowRegistry &registry = shell::WindowRegistry::instance();
        // A list opened while another is drilled takes its place, whichever window it came from;
        // a run with answers is not thrown away without asking.
        QPointer<widgets::Form> drilled = registry.find(kDrillWindow);
        const QString change = QStringLiteral("Opening \u201c%1\u201d").arg(list->title);
        for (widgets::Form *running : {drilled.data(), context.data()}) {
            if (auto *form = qobject_cast<shell::ExerciseForm *>(running);
                form && !form->mayEndRun(change, QStringLiteral("Open it?")))
                return;
            if (drilled == context)
                break;
        }
        // The question's own loop may have closed the window the list was opened from.
        if (!context || context->isClosing())
            return;
        values->setList(list, exerciseOfList(*list, hash), rememberedDirection(list->path));
        if (keys)
            progress::keeper().keepListItems(values->exercise, keys);
        values->prepared = std::exchange(*questions, std::nullopt);
        if (drilled)
            drilled->closeWithoutHandler();
        if (!registry.open(kDrillWindow))
            return;
        if (auto *menu = qobject_cast<shell::MenuWindow *>(context.data())) {
            menu->leaveForWindow();
        } else if (context && context != drilled && !context->isClosing()) {
            // An exercise or the review the list was opened from is left as a jump leaves it.
            shell::shared().switchingFlag = true;
            context->close();
        }
    });
}

// A list named on the command line is read while the splash shows; its opening, when the menu is
// up, takes what that reading made, or waits for it.
struct HeadStart {
    QString path;
    std::optional<PreparedList> prepared;
    bool gaveUp = false;
    std::function<void(PreparedList)> onRead;
    std::function<void()> onGaveUp;
};

HeadStart &headStart()
{
    static HeadStart state;
    return state;
}

} // namespace

void readListAtStart(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (path.isEmpty() || QFileInfo(absolute).size() < kReadAsideFromBytes)
        return;
    headStart() = HeadStart{absolute, {}, false, {}, {}};
    listfiles::readAside<PreparedList>(
        QCoreApplication::instance(),
        [absolute, preferred = rememberedDirection(absolute)] { return prepareList(absolute, preferred); },
        [](PreparedList prepared) {
            HeadStart &state = headStart();
            if (!state.onRead) {
                state.prepared = std::move(prepared);
                return;
            }
            const auto onRead = std::exchange(state, HeadStart{}).onRead;
            onRead(std::move(prepared));
        },
        kReadingTimeLimit,
        [] {
            HeadStart &state = headStart();
            state.gaveUp = true;
            if (state.onGaveUp)
                std::exchange(state, HeadStart{}).onGaveUp();
        });
}

bool isReadingList()
{
    return g_reading;
}

void openWordList(widgets::Form &from, const QString &path, const std::shared_ptr<DrillValues> &values)
{
    if (g_reading)
        return;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QPointer<widgets::Form> context(&from);
    const bool readAtStart = headStart().path == absolute;
    if (!readAtStart && QFileInfo(absolute).size() < kReadAsideFromBytes) {
        showList(context, absolute, prepareList(absolute, rememberedDirection(absolute)), values);
        return;
    }
    g_reading = true;
    widgets::setPointer(&from, widgets::Pointer::Hourglass);
    // A reading that never ends (a file on a mount that stopped answering) is given up: the pointer
    // comes back, the learner is told, and the next list opens as if it had never begun.
    const auto ended = [context] {
        g_reading = false;
        if (context)
            widgets::setPointer(context, widgets::Pointer::Default);
    };
    auto onRead = [ended, context, absolute, values](PreparedList prepared) {
        ended();
        if (!context)
            return;
        auto outcome = std::make_shared<PreparedList>(std::move(prepared));
        whenNothingModal(context, [context, absolute, outcome, values] {
            showList(context, absolute, std::move(*outcome), values);
        });
    };
    auto onGaveUp = [ended, absolute] {
        ended();
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(kReadingTimeLimit).count();
        widgets::showMessage(
            kTitle,
            QStringLiteral("“%1” could not be read within %2 seconds; Pitrenka stopped waiting for it.")
                .arg(QFileInfo(absolute).fileName(), QString::number(seconds)),
            widgets::MessageIcon::Exclamation);
    };
    if (readAtStart) {
        HeadStart &early = headStart();
        if (early.prepared) {
            onRead(std::move(*std::exchange(early, HeadStart{}).prepared));
        } else if (early.gaveUp) {
            early = HeadStart{};
            onGaveUp();
        } else {
            early.onRead = std::move(onRead);
            early.onGaveUp = std::move(onGaveUp);
        }
        return;
    }
    listfiles::readAside<PreparedList>(
        QCoreApplication::instance(),
        [absolute, preferred = rememberedDirection(absolute)] { return prepareList(absolute, preferred); },
        std::move(onRead), kReadingTimeLimit, std::move(onGaveUp));
}

} // namespace wordlists
