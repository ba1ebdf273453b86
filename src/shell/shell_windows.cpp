#include "shell/shell_windows.h"

namespace shell {

void registerShellWindows(WindowRegistry &) {}

} // namespace shell
