// Pitrenka: starts with the About window as the splash; the lesson menu follows after 800 ms.
#include "exercises/register_windows.h"
#include "platform/fonts.h"
#include "platform/guarded_application.h"
#include "platform/scene.h"
#include "shell/navigation.h"
#include "shell/program_pictures.h"
#include "shell/window_registry.h"

int main(int argc, char **argv)
{
    platform::GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pitrenka"));
    QApplication::setDesktopFileName(QStringLiteral("pitrenka"));
    platform::installFontSubstitutions();
    QApplication::setWindowIcon(platform::sceneIcon(shell::programIconScene()));

    shell::WindowRegistry &registry = shell::WindowRegistry::instance();
    exercises::registerWindows(registry);
    if (!registry.open(shell::kAbout))
        return 1;
    return QApplication::exec();
}
