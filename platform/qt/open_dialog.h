// The file-open dialog component: a filter, Execute, and the chosen name.
#pragma once

#include <QObject>
#include <optional>
#include <string>

#include "platform/application.h"

namespace curvefit {

// A component without a place on the window; its owner destroys it.
class TOpenDialog : public QObject {
    Q_OBJECT
public:
    TOpenDialog(Application& app, QObject* owner) : QObject(owner), App(app) {}

    const std::string& Filter() const { return FilterText; }
    void SetFilter(std::string filter) { FilterText = std::move(filter); }

    // Shows the modal dialog; true when a file was chosen (FileName then holds
    // its full path), false when the user cancelled (FileName unchanged).
    bool Execute();
    const std::string& FileName() const { return Chosen; }

    // A file handed in from outside (the command line, a drop) goes through
    // the very load a chosen file goes through: the next Execute answers
    // this path at once, as if the user had chosen it, and forgets it.
    // Nothing: the next Execute shows the dialog as usual.
    void SetPresetAnswer(std::optional<std::string> path) { Preset = std::move(path); }

    // No file chosen yet, no answer preset.
    void ResetToStart() {
        Chosen.clear();
        Preset.reset();
    }

private:
    Application& App;
    std::string FilterText;
    std::string Chosen;
    std::optional<std::string> Preset;
};

}  // namespace curvefit
