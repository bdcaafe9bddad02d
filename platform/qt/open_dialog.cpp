/*
 * Execute answers a preset path once, noting its folder for the dialogs, and otherwise shows the
 * modal open dialog; a cancel leaves the previous name.
 */
#include "platform/qt/open_dialog.h"

namespace curvefit {

bool TOpenDialog::Execute() {
    if (Preset) {
        Chosen = std::move(*Preset);
        Preset.reset();
        App.Modal().NoteFileInUse(Chosen);
        return true;
    }
    std::optional<std::string> chosen = App.Modal().OpenFile(FilterText);
    if (!chosen) return false;
    Chosen = std::move(*chosen);
    return true;
}

}  // namespace curvefit
