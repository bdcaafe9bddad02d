// Entering the program from a Qt event: the handler runs inside the
// application's guard, and nothing may travel back into Qt's own code.
#pragma once

#include <functional>

#include "platform/application.h"

namespace curvefit {

// Runs the handler through Application::Guard. Should the guard let an error
// through (it does so when it is already active further up the stack), the
// error is shown here, because the Qt code below this point cannot carry it.
void RunGuarded(Application& app, const std::function<void()>& handler);

}  // namespace curvefit
