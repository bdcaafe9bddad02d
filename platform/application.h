// The application object: its title, its modal interaction, the default
// exception display, and the guard through which every event handler runs.
#pragma once

#include <functional>
#include <string>

#include "platform/modal.h"
#include "platform/power.h"

namespace curvefit {

// The title derived from the executable's name: without its directory,
// without everything from the first "." on, every character after the first
// in lower case.
std::string TitleFromExecutable(const std::string& path);

class Application {
public:
    Application(std::string title, ModalInteraction& modal);
    ~Application();
    // The power function's reports point at this object.
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    const std::string& Title() const { return AppTitle; }
    ModalInteraction& Modal() { return Interaction; }

    // The default exception display: an Exception shows its message (with
    // the full-stop rule); anything else shows an empty error box.
    void ShowException(const std::exception& error);
    void ShowEmptyException();

    // Runs one event handler. The outermost call starts a new command for
    // the power function's reports and shows any error that leaves the
    // handler; nested calls (a change handler fired by a command that set a
    // text) let errors travel on to the command that caused them.
    void Guard(const std::function<void()>& handler);

private:
    std::string AppTitle;
    ModalInteraction& Interaction;
    int Depth = 0;
    PowerReportHook PreviousPowerHook;
};

}  // namespace curvefit
