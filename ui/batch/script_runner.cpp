/*
 * Runs a batch script against the window, one line at a time. Each line is matched to its command
 * and the command's handler runs. Its output, and the boxes it caused through ModalOutput, is
 * gathered in Pending and written out only after the line has succeeded. On the first failing line
 * the gathered text is dropped, the error goes to the error stream with the line's number, and Run
 * returns 2. The constructor installs a script-side answer for the import preview, and the
 * destructor gives the window's own answer back.
 */
#include "ui/batch/script_runner.h"

#include <QClipboard>
#include <QGuiApplication>
#include <optional>

#include "platform/display_text.h"
#include "platform/text_lines.h"
#include "ui/batch/command_forms.h"
#include "ui/batch/script_file.h"

namespace curvefit {

namespace {

// The boxes of the window go where the runner gathers a command's output,
// while it runs.
class ModalOutput {
public:
    // The modal writes to out for this object's lifetime, and the previous stream is restored on
    // destruction, so the redirection ends even when Run returns from inside its loop.
    ModalOutput(BatchModal& modal, std::ostream& out) : Modal(modal), Previous(modal.SetOutput(out)) {}
    ~ModalOutput() { Modal.SetOutput(Previous); }
    ModalOutput(const ModalOutput&) = delete;
    ModalOutput& operator=(const ModalOutput&) = delete;

private:
    BatchModal& Modal;
    std::ostream& Previous;
};

}  // namespace

void ResetForNextScript(TForm1& form, BatchModal& modal) {
    form.ResetToStart();
    modal.ForgetAnswers();
    modal.ForgetFolder();
    QGuiApplication::clipboard()->clear();
    Settle();
}

ScriptRunner::ScriptRunner(TForm1& form, Application& app, BatchModal& modal, std::string executableName,
                           std::ostream& out, std::ostream& err)
    : Modal(modal),
      Out(out),
      Context{form, app, modal, std::move(executableName), Pending, false, std::nullopt, std::nullopt},
      Err(err),
      WindowConfirmImport(form.ConfirmImport) {
    // The preview is answered from the script's context rather than by a person.
    form.ConfirmImport = [this](const std::string&, const DelimitedPreview& preview) {
        return AnswerImportPreview(Context, preview);
    };
}

ScriptRunner::~ScriptRunner() { Context.Form.ConfirmImport = WindowConfirmImport; }

int ScriptRunner::Run(ByteSource& script) {
    const ModalOutput boxes(Modal, Pending);
    ScriptLines lines(script);
    std::string line;
    int number = 0;
    // What settling the window writes already goes into Pending, and is written out before the
    // first line's output.
    Settle();
    Commit();
    for (;;) {
        const ScriptLines::Read read = lines.Next(line);
        if (read == ScriptLines::Read::End) break;
        // Blank and comment lines are counted too, so an error names the script's own line.
        ++number;
        try {
            if (read == ScriptLines::Read::TooLong)
                throw ScriptError("the line is longer than " + std::to_string(kMaxLineLength) + " bytes");
            if (line.empty() || line.front() == '#') continue;
            Execute(line);
            Commit();
            if (Context.EndOfScript) break;
        } catch (const ScriptError& error) {
            Discard();
            Err << "line " << number << ": " << EscapeControlCharacters(error.Message()) << '\n';
            Err.flush();
            return 2;
        }
    }
    return 0;
}

void ScriptRunner::Commit() {
    const std::string text = Pending.str();
    Discard();
    if (text.empty()) return;
    Out << EscapeControlCharacters(text);
    Out.flush();
}

void ScriptRunner::Discard() {
    // Emptying the buffer alone is not enough: clear() also resets the stream's error flags, so a
    // failed write in one command cannot silence the next one.
    Pending.str(std::string());
    Pending.clear();
}

void ScriptRunner::Execute(const std::string& line) {
    // Only the table's forms run, so --help, the README and the manual page
    // cannot miss one.
    const BatchLine command = MatchBatchLine(BatchCommands(), line);
    command.Command->Handler(Context, command.Arguments);
    // Answers prepared for one command do not carry over to the next.
    Context.Modal.ForgetAnswers();
    Settle();
}

}  // namespace curvefit
