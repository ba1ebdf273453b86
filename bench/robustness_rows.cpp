// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "robustness_rows.h"

#include "widgets/form.h"
#include "widgets/text_box.h"
#include "shell/navigation.h"
#include "shell/window_registry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QWindow>

#include <cstdio>
#include <malloc.h>
#include <vector>

namespace bench {

namespace {

// Freed memory that the allocator still holds is no growth of the program's own: it is handed
// back first.
double residentMiB()
{
    malloc_trim(0);
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0.0;
    // statm gives sizes in pages, and its second field is the resident set. At 4096 bytes a page,
    // 25600 pages read as 100 MiB. An unreadable or too-short file reads as 0.
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * 4096.0 / (1024.0 * 1024.0) : 0.0;
}

// Closing a window posts deferred deletions. Sending them between two event passes makes closed
// windows actually go away before memory is measured, and the second pass handles whatever their
// destruction posted.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// A nonzero exercise number opens through openExercise. Zero opens the window by its registered
// name, as for About and the menu.
widgets::Form *open(const QString &name, int exercise)
{
    return exercise ? shell::openExercise(exercise) : shell::WindowRegistry::instance().open(name);
}

// Both events are sent directly, so press and release are handled inside the call. Timing around
// press therefore covers their handling.
void press(QWidget *to, int key, Qt::KeyboardModifiers modifiers, const QString &text = {})
{
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(to, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(to, &up);
}

struct Window {
    QString name;
    int exercise;
    const char *answerBox; // null: no answer box
    const char *pick;      // a control clicked after Start, if any
};

// Only entries with an answer box take part in the paste row. Exercise 2 also has its first check
// box clicked after Start.
const std::vector<Window> kWindows{
    {shell::kAbout, 0, nullptr, nullptr},        {shell::kMenu, 0, nullptr, nullptr},
    {shell::kExercise1, 1, "Text2", nullptr},    {shell::kExercise2, 2, "Text1(0)", "Check1(0)"},
    {shell::kGapFill, 3, "Text1", nullptr},      {shell::kExercise5, 5, "Text1", nullptr},
};

} // namespace

void benchOpenCloseRounds(int rounds)
{
    std::printf("\nOpening and closing every window %d times (resident set)\n", rounds);
    for (const Window &w : kWindows) {
        double after50 = 0.0;
        for (int round = 1; round <= rounds; ++round) {
            widgets::Form *window = open(w.name, w.exercise);
            if (!window)
                break;
            // grab renders the window into a pixmap, so drawing happens in each round even without
            // a screen.
            window->grab(); // drawn, as on screen
            window->closeWithoutHandler();
            settle();
            // Growth counts only rounds 51 onwards. With fewer than 50 rounds, or a window that
            // fails to open before round 50, the baseline stays 0 and the whole resident set is
            // reported as growth.
            if (round == 50)
                after50 = residentMiB();
        }
        const double growth = residentMiB() - after50;
        std::printf("  %-44s %9.2f MiB   target <= 1 MiB   %s\n", qPrintable(w.name + QStringLiteral(": growth after round 50")),
                    growth, growth <= 1.0 ? "ok" : "OVER");
    }
}

void benchLongPaste()
{
    std::printf("\nPasting 1 MB into an answer box, then Enter\n");
    // One clipboard text of 1,048,576 'a' characters serves every answer box.
    QApplication::clipboard()->setText(QString(1 << 20, QLatin1Char('a')));
    for (const Window &w : kWindows) {
        if (!w.answerBox)
            continue;
        widgets::Form *window = open(w.name, w.exercise);
        if (!window)
            continue;
        // Command1 is Start; it is clicked first so the answer box is in use when the paste
        // arrives.
        window->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        if (w.pick)
            window->findChild<QAbstractButton *>(QString::fromLatin1(w.pick))->click();
        auto *box = window->findChild<widgets::TextBox *>(QString::fromLatin1(w.answerBox));
        box->setFocus();
        settle();
        QElapsedTimer timer;
        timer.start();
        press(box, Qt::Key_V, Qt::ControlModifier);
        // Read between the two key presses: the number of characters the box kept from the paste.
        const qsizetype length = box->text().size();
        press(box, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        // Drawing the frame after Enter is included in the measured time.
        window->grab();
        const double ms = timer.nsecsElapsed() / 1e6;
        std::printf("  %-44s %9.1f ms    target <= 16 ms   %s (box took %lld characters)\n",
                    qPrintable(w.name + QLatin1Char('/') + QLatin1String(w.answerBox)), ms, ms <= 16.0 ? "ok" : "OVER",
                    static_cast<long long>(length));
        window->closeWithoutHandler();
        settle();
    }
}

} // namespace bench
