#include "exercises/register_windows.h"

#include "shell/shell_windows.h"

namespace exercises {

void registerWindows(shell::WindowRegistry &registry)
{
    shell::registerShellWindows(registry);
    registerArticles(registry);
    registerPictureQuestions(registry);
    registerGapFill(registry);
    registerNounPictures(registry);
}

} // namespace exercises
