// The modal interaction of the batch runner: every box is answered with OK at
// once and written as one line; the file dialogs answer what the script said.
#pragma once

#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "platform/dialog_folder.h"
#include "platform/modal.h"

namespace curvefit {

class BatchModal : public ModalInteraction {
public:
    explicit BatchModal(std::ostream& out) : Out(&out) {}

    // Where the boxes go from now on (the runner gathers a command's output
    // before it writes it); gives the stream they went to.
    std::ostream& SetOutput(std::ostream& out) { return *std::exchange(Out, &out); }

    // The answer of the next file dialog: a path, or nothing for Cancel.
    // The answer is taken as it stands.
    void AnswerNextDialog(std::optional<std::string> answer) { Answers.push_back({std::move(answer), {}}); }
    // The answer of the next save dialog with the file type of this ending
    // chosen (as "pdf"): the path gets that ending unless it ends as one of
    // the dialog's types does, as a save dialog gives it back.
    void AnswerNextSaveDialog(std::string path, std::string type) {
        Answers.push_back({std::move(path), std::move(type)});
    }
    // Drops answers that no dialog asked for.
    void ForgetAnswers() { Answers.clear(); }
    // Dialogs start in the working folder again.
    void ForgetFolder() { Folder.Forget(); }

    // "message: TEXT", "error: TEXT", "math-error: TEXT", written and flushed
    // at once so that the transcript keeps the order of events.
    void ShowMessage(const std::string& text) override;
    void ShowError(const std::string& text) override;
    void ShowMathError(const std::string& text) override;
    // A dialog that the script did not answer is cancelled.
    std::optional<std::string> OpenFile(const std::string& filter) override;
    std::optional<std::string> SaveFile(const std::string& filter,
                                        const std::string& suggestedName) override;
    void NoteFileInUse(const std::string& path) override { Folder.Note(path); }
    // Where a dialog would start: the folder of the last answer or file in
    // use ("" for the working folder).
    const std::string& DialogStartFolder() const { return Folder.Start(); }

private:
    void Write(const char* kind, const std::string& text);
    struct Answer {
        std::optional<std::string> Path;
        std::string Type;  // empty: as it stands
    };
    Answer NextAnswer();

    std::ostream* Out;
    std::deque<Answer> Answers;
    DialogFolder Folder;
};

}  // namespace curvefit
