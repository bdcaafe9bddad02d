/*
 * Runs a Qt event handler inside the application's guard and shows any error that escapes the
 * guard.
 */
#include "platform/qt/event_guard.h"

#include <exception>

namespace curvefit {

void RunGuarded(Application& app, const std::function<void()>& handler) {
    try {
        app.Guard(handler);
    } catch (const std::exception& error) {
        app.ShowException(error);
    } catch (...) {
        // A thrown value that is no std::exception is still shown.
        app.ShowEmptyException();
    }
}

}  // namespace curvefit
