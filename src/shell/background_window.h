// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The background: a maximised grey window that stays behind the lesson's windows all along.
#pragma once

#include "widgets/form.h"

namespace shell {

class BackgroundWindow final : public widgets::Form {
    Q_OBJECT
public:
    BackgroundWindow();
};

} // namespace shell
