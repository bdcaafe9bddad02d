/*
 * Carries out BatchModal: each box becomes one flushed transcript line, and each file dialog takes
 * the oldest queued answer. An empty queue means Cancel.
 */
#include "ui/batch/batch_modal.h"

#include "platform/save_name.h"

namespace curvefit {

void BatchModal::Write(const char* kind, const std::string& text) {
    *Out << kind << ": " << text << '\n';
    Out->flush();
}

void BatchModal::ShowMessage(const std::string& text) { Write("message", text); }

void BatchModal::ShowError(const std::string& text) { Write("error", text); }

void BatchModal::ShowMathError(const std::string& text) { Write("math-error", text); }

// An empty queue yields a default Answer, whose empty Path is Cancel. A path answer is noted in
// Folder, so DialogStartFolder then gives its folder.
BatchModal::Answer BatchModal::NextAnswer() {
    if (Answers.empty()) return {};
    Answer answer = std::move(Answers.front());
    Answers.pop_front();
    if (answer.Path) Folder.Note(*answer.Path);
    return answer;
}

std::optional<std::string> BatchModal::OpenFile(const std::string&) { return NextAnswer().Path; }

std::optional<std::string> BatchModal::SaveFile(const std::string& filter, const std::string&) {
    Answer answer = NextAnswer();
    // Open answers and untyped save answers pass unchanged. With a type, the filter's endings pick
    // the entry with that ending and SavedName fits the path to it; if no entry has that ending,
    // the path stays as given.
    if (!answer.Path || answer.Type.empty()) return answer.Path;
    const std::vector<std::string> endings = FilterEndings(filter);
    const std::optional<std::size_t> type = EntryWithEnding(endings, answer.Type);
    return type ? SavedName(endings, *type, *answer.Path) : answer.Path;
}

}  // namespace curvefit
