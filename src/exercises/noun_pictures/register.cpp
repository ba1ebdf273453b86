#include "exercises/register_windows.h"

namespace exercises {

void registerNounPictures(shell::WindowRegistry &) {}

} // namespace exercises
