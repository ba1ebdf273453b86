#include "shell/shared_state.h"

namespace shell {

SharedState &shared()
{
    static SharedState state;
    return state;
}

} // namespace shell
