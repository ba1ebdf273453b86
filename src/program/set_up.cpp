// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/set_up.h"

#include "exercises/register_windows.h"
#include "widgets/scene.h"
#include "widgets/style.h"
#include "shell/program_pictures.h"
#include "progress/progress_recorder.h"
#include "editor/editor_opening.h"
#include "review/review_menu.h"
#include "shell/shell_windows.h"
#include "shell/window_names.h"
#include "shell/window_registry.h"
#include "shell/menu_hooks.h"
#include "wordlists/list_opening.h"
#include "wordlists/register_word_lists.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QTimer>
#include <QWindow>

namespace program {

namespace {

// Should the splash never be exposed (no display that reports it), the icon still comes before the
// lesson menu is built.
constexpr int kIconAtTheLatestMs = 100;

void giveProgramIcon()
{
    if (QApplication::windowIcon().isNull())
        QApplication::setWindowIcon(widgets::sceneIcon(shell::programIconScene()));
}

// The icon's sizes are all drawn from its SVG when a window is created with it: the splash is put
// on screen first and takes the icon once it has been drawn, as do the windows after it.
class IconAfterFirstFrame final : public QObject {
public:
    explicit IconAfterFirstFrame(QWindow *window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && !m_done) {
            m_done = true;
            // The window draws its first frame while the exposure is handled; this runs after it.
            QTimer::singleShot(0, this, [this] {
                giveProgramIcon();
                deleteLater();
            });
        }
        return false;
    }

private:
    bool m_done = false;
};

} // namespace

void setUpApplication(WindowIcon icon)
{
    QApplication::setApplicationName(QStringLiteral("Pitrenka"));
    widgets::installAppearance();
    if (icon == WindowIcon::Now)
        giveProgramIcon();
}

void registerAllWindows(shell::WindowRegistry &registry)
{
    shell::registerShellWindows(registry);
    exercises::registerExerciseWindows(registry);
    wordlists::registerWordLists(registry);
    // After the word lists: the review's item joins the File menu they give the lesson menu.
    review::registerReview(registry);
    // Last: its items come after every other item of the lesson menu's File menu.
    editor::registerEditor(registry);
}

int runFromSplash(const QString &fileToOpen)
{
    shell::WindowRegistry &registry = shell::WindowRegistry::instance();
    registerAllWindows(registry);
    shell::setFileToOpenAtStart(fileToOpen);
    wordlists::readListAtStart(fileToOpen);
    editor::offerRecoveredListAtStart();
    progress::startRecordingProgress();
    widgets::Form *splash = registry.open(shell::kAbout);
    if (!splash)
        return 1;
    if (QApplication::windowIcon().isNull()) {
        if (QWindow *window = splash->windowHandle())
            new IconAfterFirstFrame(window); // the window owns it
        QTimer::singleShot(kIconAtTheLatestMs, qApp, &giveProgramIcon);
    }
    return QApplication::exec();
}

} // namespace program
