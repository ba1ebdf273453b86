#include "exercises/register_windows.h"

namespace exercises {

void registerArticles(shell::WindowRegistry &) {}

} // namespace exercises
