// The background: a maximised grey window that stays behind the lesson's windows all along.
#pragma once

#include "platform/form.h"

namespace shell {

class BackgroundWindow final : public platform::Form {
    Q_OBJECT
public:
    BackgroundWindow();
};

} // namespace shell
