// The file-open dialog component: a filter, Execute, and the chosen name.
#pragma once

#include <QObject>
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

private:
    Application& App;
    std::string FilterText;
    std::string Chosen;
};

}  // namespace curvefit
