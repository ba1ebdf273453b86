// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/menu_window.h"

#include "widgets/controls.h"
#include "widgets/fonts.h"
#include "widgets/messages.h"
#include "platform/settings.h"
#include "platform/stacking.h"
#include "shell/exercise_frame.h"
#include "shell/menu_hooks.h"
#include "shell/navigation.h"
#include "widgets/panel_3d.h"
#include "widgets/picture_button.h"
#include "shell/program_pictures.h"
#include "progress/progress_recorder.h"
#include "progress/progress_window.h"
#include "shell/window_registry.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <array>

namespace shell {

using widgets::designFont;
using widgets::FontStyle;
using widgets::TwipsRect;

namespace {

constexpr widgets::TwipsSize kClientSize{5985, 6915};
const QColor kGrey{0xC0, 0xC0, 0xC0};
// The text colour of the heading panel, on the same grey background.
const QColor kHeadingTeal{0x00, 0x80, 0x80};

// left, top, width, height in twips
constexpr TwipsRect kHeading{240, 120, 5415, 750};
constexpr TwipsRect kEndButton{2520, 5640, 1215, 495};
// The settings report waits 300 ms after load.
constexpr int kSettingsReportDelayMs = 300;

// Button names and captions are read as Latin-1; task and hint texts are read as UTF-8.
struct ExerciseRow {
    const char *button;
    TwipsRect buttonPlace;
    const char *caption;
    const char *task;
    TwipsRect taskPlace;
    const char *hint;
    TwipsRect hintPlace;
};

// The five exercises: the button, the task (Label1..5) and its hint (Label6..10).
const std::array<ExerciseRow, 5> kExercises{{
    {"Button1", {360, 1200, 1095, 630}, "&1", "Put in the right definite articles.", {1560, 1200, 4095, 375},
     "(The forms of the definite article: a / az)", {1560, 1560, 4215, 375}},
    {"Button2", {360, 2040, 1095, 630}, "&2", "Answer the questions. ", {1680, 2040, 3615, 375},
     "(Affirmative and negative sentences: short or long answers in complete sentences.)",
     {1680, 2400, 4215, 495}},
    {"Button3", {360, 2880, 1095, 630}, "&3", "Put in the missing verbs.", {1680, 2880, 4095, 375},
     "(singular 1-3 persons: vagyok / vagy / - )", {1680, 3240, 4215, 375}},
    {"Button4", {360, 3720, 1095, 630}, "&4", "Put in the right adjectives.", {1680, 3720, 3855, 375},
     "(The most important adjectives: antonyms.)", {1680, 4080, 4215, 375}},
    {"Button5", {360, 4560, 1095, 630}, "&5", "Bonus exercise (nouns and pictures).", {1680, 4560, 4215, 375},
     "(Type in the nouns corresponding to the pictures.)", {1680, 4920, 4215, 375}},
}};

} // namespace

MenuWindow::MenuWindow() : Form(kMenu, kClientSize)
{
    setWindowTitle(QStringLiteral("  P I T R E N K A ! -  1. Lecke"));
    widgets::setBackground(client(), kGrey);

    widgets::makePanel3D(client(), QStringLiteral("Panel3D1"), kHeading,
                QStringLiteral("Choose an exercise and click on the icon"),
                {designFont(QStringLiteral("Times New Roman"), 14.25, FontStyle::Bold), kHeadingTeal, kGrey});

    widgets::LabelStyle taskStyle;
    taskStyle.font = designFont(QStringLiteral("Times New Roman"), 12, FontStyle::Bold);
    widgets::LabelStyle hintStyle;
    hintStyle.font = designFont(QStringLiteral("Times New Roman"), 9.75, FontStyle::Italic);
    hintStyle.wordWrap = true; // Label7 holds two lines

    // Row k gives button Button(k+1), task Label(k+1) and hint Label(k+6): Label1 to Label5 and
    // Label6 to Label10.
    for (int k = 0; k < int(kExercises.size()); ++k) {
        const ExerciseRow &row = kExercises[std::size_t(k)];
        // Button 1 alone uses a different face and size.
        const QFont buttonFont = k == 0 ? designFont(QStringLiteral("Times New Roman"), 14.25, FontStyle::Bold)
                                        : designFont(QStringLiteral("MS Sans Serif"), 13.5, FontStyle::Bold);
        QPushButton *button = widgets::makePictureButton(client(), QString::fromLatin1(row.button), row.buttonPlace,
                                                QString::fromLatin1(row.caption), buttonFont, notebookScene());
        // The number is captured by value, so each button opens its own exercise.
        const int exercise = k + 1;
        connect(button, &QPushButton::clicked, this, [this, exercise] { openExerciseAndClose(exercise); });
        QLabel *task = widgets::makeLabel(client(), QStringLiteral("Label%1").arg(k + 1), row.taskPlace,
                                           QString::fromUtf8(row.task), taskStyle);
        QLabel *hint = widgets::makeLabel(client(), QStringLiteral("Label%1").arg(k + 6), row.hintPlace,
                                           QString::fromUtf8(row.hint), hintStyle);
        // A screen reader says which exercise the button opens and reads the task beside it; the
        // labels name the button as theirs (the "labelled by" relation).
        button->setAccessibleName(exerciseAccessibleName(exercise));
        // The task is trimmed because some tasks end in a space, such as "Answer the questions. ".
        // The result is task, one space, then hint.
        button->setAccessibleDescription(task->text().trimmed() + QLatin1Char(' ') + hint->text());
        task->setBuddy(button);
        hint->setBuddy(button);
    }

    QPushButton *end = widgets::makeButton(client(), QStringLiteral("Command1"), kEndButton, QStringLiteral("&End"),
                                            designFont(QStringLiteral("MS Sans Serif"), 12, FontStyle::Bold));
    // End ends the whole program, not only the menu.
    connect(end, &QPushButton::clicked, this, [] { WindowRegistry::instance().endProgram(); });

    // Hook menus are added before Help is created, so they come before it on the bar.
    if (menuHooks().addMenus)
        menuHooks().addMenus(*this);
    // Drops are accepted only if an openFile hook is installed; otherwise no drag is offered to
    // this window.
    setAcceptDrops(bool(menuHooks().openFile));

    QMenu *help = addMenu(QStringLiteral("&Help"), QStringLiteral("mnuHelp"));
    QAction *about = addMenuItem(help, QStringLiteral("&About..."), QStringLiteral("mnuAbout"));
    connect(about, &QAction::triggered, this, [] { openAboutWindow(nullptr); });
    QAction *howTo = addMenuItem(help, QStringLiteral("&How to ..."), QStringLiteral("mnuHow"));
    connect(howTo, &QAction::triggered, this, &MenuWindow::showHowTo);
    QAction *progress = addMenuItem(help, QStringLiteral("&Progress..."), QStringLiteral("mnuProgress"));
    connect(progress, &QAction::triggered, this, [this] { progress::openProgressWindow(this); });
}

void MenuWindow::load()
{
    // The background is opened first, so it is there behind the menu.
    openWindow(kBackground);
    platform::centreWindow(this);
    platform::makeTopmost(this);
    // A damaged or unwritable settings file is told once, a moment after the menu is on screen,
    // so the box has the menu to stand on and start-up is not held up by reading the file.
    QTimer::singleShot(kSettingsReportDelayMs, this, [] {
        const QString problem = platform::settings().takeProblem();
        if (!problem.isEmpty())
            widgets::showMessage(QStringLiteral("Pitrenka"), problem, widgets::MessageIcon::Exclamation);
    });
    progress::openRecordSoon(this);
    // The command-line file is taken only once. Opening it waits for the event loop, so load
    // finishes before the hook runs.
    const QString file = takeFileToOpenAtStart();
    if (!file.isEmpty() && menuHooks().openFile)
        QTimer::singleShot(0, this, [this, file] { menuHooks().openFile(*this, file); });
}

void MenuWindow::leaveForWindow()
{
    // The flag stops closeHandler from ending the program.
    m_leavingForExercise = true;
    close();
}

namespace {

QString droppedFile(const QMimeData *data)
{
    // Only a drag of exactly one local file yields a path; several files, a remote link or no URLs
    // at all give an empty string.
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().constFirst().isLocalFile())
        return {};
    return data->urls().constFirst().toLocalFile();
}

} // namespace

void MenuWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // Accepting the proposed action here is what lets a drop follow.
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MenuWindow::dropEvent(QDropEvent *event)
{
    const QString file = droppedFile(event->mimeData());
    if (file.isEmpty() || !menuHooks().openFile)
        return;
    // Accepted only after the file and the hook have both passed their checks.
    event->acceptProposedAction();
    // The drag source waits for the drop to end: the file is opened once it has.
    QTimer::singleShot(0, this, [this, file] { menuHooks().openFile(*this, file); });
}

void MenuWindow::openExerciseAndClose(int exercise)
{
    // An exercise whose window is not there (yet) leaves the menu as it is; one asked for while a
    // message box is up opens once the box is answered.
    widgets::afterMessages(this, [this, exercise] {
        // The closing check covers a request queued behind a message box that runs after the menu
        // has already begun to close. openExercise returning false keeps the menu open.
        if (isClosing() || !openExercise(exercise))
            return;
        // The flag is set before close, because closeHandler reads it to decide whether to end the
        // program.
        m_leavingForExercise = true;
        close();
    });
}

void MenuWindow::closeHandler()
{
    // Every close not caused by leaving for an exercise or another window, such as the close box,
    // ends the program.
    if (!m_leavingForExercise)
        WindowRegistry::instance().endProgram();
}

void MenuWindow::showHowTo()
{
    widgets::showMessage(
        QStringLiteral("How to ..."),
        QStringLiteral("Select the exercise you want to work with by clicking on its number. (Exercises 1 to 4 "
                       "correspond to those in the part D of  \"Ziltovár!\", meanwhile the last exercise is a "
                       "bonus on vocabulary. "),
        widgets::MessageIcon::Information);
}

} // namespace shell
