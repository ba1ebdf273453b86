#include "shell/navigation.h"

#include "platform/pointer.h"
#include "shell/shared_state.h"
#include "shell/window_registry.h"

#include <QPushButton>
#include <QTimer>

namespace shell {

namespace {

QString windowOfExercise(int exercise)
{
    switch (exercise) {
    case 1:
        return kExercise1;
    case 2:
        return kExercise2;
    case 3:
    case 4:
        return kGapFill;
    case 5:
        return kExercise5;
    default:
        return {};
    }
}

} // namespace

platform::Form *openExercise(int exercise)
{
    const QString name = windowOfExercise(exercise);
    if (!WindowRegistry::instance().has(name))
        return nullptr;
    if (exercise == 3 || exercise == 4)
        shared().exerciseMode = exercise;
    platform::Form *window = openWindow(name);
    if (window && (exercise == 3 || exercise == 4)) {
        const QString button = exercise == 3 ? QStringLiteral("Command6") : QStringLiteral("Command7");
        if (auto *switchButton = window->findChild<QPushButton *>(button))
            switchButton->setEnabled(false);
    }
    if (window && exercise == 1) {
        if (auto *own = window->findChild<QPushButton *>(QStringLiteral("Command10")))
            own->setEnabled(false);
    }
    return window;
}

void switchFromExercise(platform::Form *current, int targetExercise)
{
    if (!openExercise(targetExercise))
        return;
    shared().switchingFlag = 1;
    current->close();
}

void switchFromExerciseToMenu(platform::Form *current)
{
    if (!openWindow(kMenu))
        return;
    shared().switchingFlag = 1;
    current->close();
}

void connectJump(platform::Form *current, QPushButton *button, int targetExercise)
{
    QObject::connect(button, &QPushButton::clicked, current,
                     [current, targetExercise] { switchFromExercise(current, targetExercise); });
}

void openAboutWindow(QWidget *callerPointerOwner)
{
    platform::Form *about = openWindow(kAbout);
    if (!about)
        return;
    if (auto *splashTimer = about->findChild<QTimer *>(QStringLiteral("Timer1")))
        splashTimer->stop();
    platform::setPointer(callerPointerOwner ? callerPointerOwner : about, platform::Pointer::Default);
    if (auto *ok = about->findChild<QPushButton *>(QStringLiteral("Command1")))
        ok->show();
}

void ExerciseForm::closeHandler()
{
    beforeClose();
    if (shared().switchingFlag == 1) {
        shared().switchingFlag = 0;
        return;
    }
    openWindow(kMenu);
}

} // namespace shell
