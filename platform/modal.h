// Every modal interaction of the program goes through this interface: the
// window shows real boxes and dialogs, tests and the batch runner answer and
// record them.
#pragma once

#include <optional>
#include <string>

namespace curvefit {

class ModalInteraction {
public:
    virtual ~ModalInteraction() = default;

    // The program's own messages: one OK button, no icon.
    virtual void ShowMessage(const std::string& text) = 0;
    // The error box of the default exception display (stop icon); the text
    // already carries its full stop (ErrorBoxText).
    virtual void ShowError(const std::string& text) = 0;
    // The power function's report ("pow: OVERFLOW error"), error icon.
    virtual void ShowMathError(const std::string& text) = 0;

    // File-open dialog with a filter such as "文字檔（*.TXT）|*.TXT";
    // the chosen file's full path, or nothing when cancelled.
    virtual std::optional<std::string> OpenFile(const std::string& filter) = 0;
    // Save dialog with a filter in the same form, starting at a suggested
    // file name (may be empty); the chosen path, or nothing when cancelled.
    virtual std::optional<std::string> SaveFile(const std::string& filter,
                                                const std::string& suggestedName) = 0;
    // A file is in use that came from outside (the command line, a drop):
    // the next file dialog starts in its folder, as after choosing it.
    virtual void NoteFileInUse(const std::string& path) { (void)path; }
};

}  // namespace curvefit
