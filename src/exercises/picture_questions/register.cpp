#include "exercises/register_windows.h"

namespace exercises {

void registerPictureQuestions(shell::WindowRegistry &) {}

std::vector<NamedScene> pictureQuestionScenes()
{
    return {};
}

} // namespace exercises
