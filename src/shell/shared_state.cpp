// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/shared_state.h"

namespace shell {

SharedState &shared()
{
    static SharedState state;
    return state;
}

} // namespace shell
