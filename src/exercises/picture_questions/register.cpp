#include "exercises/register_windows.h"

namespace exercises {

void registerPictureQuestions(shell::WindowRegistry &) {}

} // namespace exercises
