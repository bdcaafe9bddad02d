// The modal interaction on real Qt boxes and file dialogs.
#pragma once

#include <QMessageBox>
#include <memory>
#include <string>

#include "platform/modal.h"

namespace curvefit {

// The executable's file name without its directory (the power reports'
// caption).
std::string ExecutableFileName(const std::string& path);

// The boxes as QtModal shows them, for showing and for pictures of them.
// Caption, text, one OK button, centred on the screen.
std::unique_ptr<QMessageBox> MakeMessageBox(QMessageBox::Icon icon, const std::string& caption,
                                            const std::string& text);

class QtModal : public ModalInteraction {
public:
    // title: the application title (caption of messages and error boxes);
    // executableName: caption of the power function's reports.
    QtModal(std::string title, std::string executableName);

    void ShowMessage(const std::string& text) override;
    void ShowError(const std::string& text) override;
    void ShowMathError(const std::string& text) override;
    std::optional<std::string> OpenFile(const std::string& filter) override;
    std::optional<std::string> SaveFile(const std::string& filter,
                                        const std::string& suggestedName) override;

private:
    std::string Title;
    std::string ExecutableName;
};

}  // namespace curvefit
