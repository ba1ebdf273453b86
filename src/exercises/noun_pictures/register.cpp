#include "exercises/register_windows.h"

namespace exercises {

void registerNounPictures(shell::WindowRegistry &) {}

std::vector<NamedScene> nounPictureScenes()
{
    return {};
}

} // namespace exercises
