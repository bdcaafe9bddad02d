// A script through the batch runner on a window of its own (not shown unless
// asked: a shown window is active, as curvefit-batch's is), with what it
// wrote on either stream and its status.
#pragma once

#include <memory>
#include <sstream>
#include <string>

#include "core/computation_state.h"
#include "platform/application.h"
#include "platform/byte_source.h"
#include "ui/Unit1.h"
#include "ui/batch/batch_modal.h"
#include "ui/batch/script_runner.h"

namespace curvefit::test {

struct Outcome {
    int Status;
    std::string Out;
    std::string Err;
};

enum class Window { Hidden, Shown };

inline Outcome RunScript(ByteSource& script, Window window = Window::Hidden) {
    auto state = std::make_unique<ComputationState>();
    state->Reset();
    std::ostringstream out, err;
    BatchModal modal(out);
    Application app("curvefit", modal);
    TForm1 form(app, *state);
    if (window == Window::Shown) form.show();
    ScriptRunner runner(form, app, modal, "curvefit", out, err);
    const int status = runner.Run(script);
    return {status, out.str(), err.str()};
}

inline Outcome RunScript(const std::string& script, Window window = Window::Hidden) {
    TextByteSource lines(script);
    return RunScript(lines, window);
}

}  // namespace curvefit::test
