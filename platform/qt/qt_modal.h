// The modal interaction on real Qt boxes and file dialogs.
#pragma once

#include <QMessageBox>
#include <memory>
#include <string>

#include "platform/dialog_folder.h"
#include "platform/modal.h"

class QFileDialog;

namespace curvefit {

// The executable's file name without its directory (the power reports'
// caption).
std::string ExecutableFileName(const std::string& path);

// The boxes as QtModal shows them, for showing and for pictures of them.
// Caption, text, one OK button, centred on the screen.
std::unique_ptr<QMessageBox> MakeMessageBox(QMessageBox::Icon icon, const std::string& caption,
                                            const std::string& text);

// The save dialog for a filter such as "PNG image (*.png)|*.png|...":
// its types, the suggested name, and a shown name whose ending follows the
// chosen type.
void PrepareSaveDialog(QFileDialog& dialog, const std::string& filter, const std::string& suggestedName);
// The file an accepted save dialog gives back: the typed name, with the
// chosen type's ending added unless it ends as one of the types does.
std::string SaveDialogAnswer(const QFileDialog& dialog, const std::string& filter);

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
    // The next dialog starts in the folder of path.
    void NoteFileInUse(const std::string& path) override { Folder.Note(path); }
    const DialogFolder& Folders() const { return Folder; }

private:
    std::string Title;
    std::string ExecutableName;
    DialogFolder Folder;
};

}  // namespace curvefit
