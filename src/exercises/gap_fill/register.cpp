#include "exercises/register_windows.h"

namespace exercises {

void registerGapFill(shell::WindowRegistry &) {}

} // namespace exercises
