// What the session asks of the window: the boxes' texts, the method the radio
// buttons show, the output grid, and the two dialogs that belong to the
// window's design. The window answers from its widgets; the session's tests
// answer from plain values.
#pragma once

#include <optional>
#include <string>

#include "dataset/delimited_text.h"
#include "platform/grid_model.h"
#include "report/last_run.h"
#include "session/boxes.h"

namespace curvefit {

class SessionView {
public:
    virtual ~SessionView() = default;

    // The box's text, UTF-8.
    virtual std::string Text(Box box) const = 0;
    // A text different from the box's replaces it and runs the box's change
    // handler before returning; an error of that handler goes on to the
    // caller, ending its command there. The same text does nothing.
    virtual void SetText(Box box, const std::string& text) = 0;
    // Whether the radio button of the method is checked ("Cublic Spline"
    // for the spline, "OLS Method" for least squares), asked afresh.
    virtual bool Chosen(FitMethod method) const = 0;
    // The output table.
    virtual GridModel& Grid() = 0;

    // The open dialog of "...": the chosen file's full path, or nothing when
    // the user cancelled.
    virtual std::optional<std::string> ChoosePointFile() = 0;
    // The preview of Import...: the columns for x and y, or nothing for
    // Cancel.
    virtual std::optional<ColumnChoice> ChooseColumns(const std::string& fileName,
                                                      const DelimitedPreview& preview) = 0;
};

}  // namespace curvefit
