// The modal interaction of the batch runner: every box is answered with OK at
// once and written as one line; the file dialogs answer what the script said.
#pragma once

#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "platform/modal.h"

namespace curvefit {

class BatchModal : public ModalInteraction {
public:
    explicit BatchModal(std::ostream& out) : Out(&out) {}

    // Where the boxes go from now on (the runner gathers a command's output
    // before it writes it); gives the stream they went to.
    std::ostream& SetOutput(std::ostream& out) { return *std::exchange(Out, &out); }

    // The answer of the next file dialog: a path, or nothing for Cancel.
    void AnswerNextDialog(std::optional<std::string> answer) { Answers.push_back(std::move(answer)); }
    // Drops answers that no dialog asked for.
    void ForgetAnswers() { Answers.clear(); }

    // "message: TEXT", "error: TEXT", "math-error: TEXT", written and flushed
    // at once so that the transcript keeps the order of events.
    void ShowMessage(const std::string& text) override;
    void ShowError(const std::string& text) override;
    void ShowMathError(const std::string& text) override;
    // A dialog that the script did not answer is cancelled.
    std::optional<std::string> OpenFile(const std::string& filter) override;
    std::optional<std::string> SaveFile(const std::string& filter,
                                        const std::string& suggestedName) override;

private:
    void Write(const char* kind, const std::string& text);
    std::optional<std::string> NextAnswer();

    std::ostream* Out;
    std::deque<std::optional<std::string>> Answers;
};

}  // namespace curvefit
