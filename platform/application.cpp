#include "platform/application.h"

#include "platform/exception.h"

namespace curvefit {

std::string TitleFromExecutable(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find('.');
    if (dot != std::string::npos) name.erase(dot);
    // ASCII only: a byte of a UTF-8 sequence must stay as it is.
    for (std::size_t i = 1; i < name.size(); ++i)
        if (name[i] >= 'A' && name[i] <= 'Z') name[i] = static_cast<char>(name[i] - 'A' + 'a');
    return name;
}

Application::Application(std::string title, ModalInteraction& modal)
    : AppTitle(std::move(title)), Interaction(modal) {
    PreviousPowerHook = SetPowerReportHook(
        [this](const std::string& text) { Interaction.ShowMathError(text); });
}

Application::~Application() { SetPowerReportHook(std::move(PreviousPowerHook)); }

void Application::ShowException(const std::exception& error) {
    if (const auto* own = dynamic_cast<const Exception*>(&error))
        Interaction.ShowError(ErrorBoxText(own->message()));
    else
        ShowEmptyException();
}

void Application::ShowEmptyException() { Interaction.ShowError(ErrorBoxText("")); }

void Application::Guard(const std::function<void()>& handler) {
    struct DepthScope {
        int& Depth;
        explicit DepthScope(int& depth) : Depth(depth) { ++Depth; }
        ~DepthScope() { --Depth; }
    };

    if (Depth > 0) {
        // A change handler inside a command: the command decides what is shown.
        DepthScope scope(Depth);
        handler();
        return;
    }

    DepthScope scope(Depth);
    try {
        BeginPowerReportCommand();
        handler();
    } catch (const std::exception& error) {
        try {
            ShowException(error);
        } catch (...) {
            // The error box itself failed; there is nothing left to show it with.
        }
    } catch (...) {
        try {
            ShowEmptyException();
        } catch (...) {
        }
    }
}

}  // namespace curvefit
