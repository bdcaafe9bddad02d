#include "ui/batch/batch_modal.h"

namespace curvefit {

void BatchModal::Write(const char* kind, const std::string& text) {
    *Out << kind << ": " << text << '\n';
    Out->flush();
}

void BatchModal::ShowMessage(const std::string& text) { Write("message", text); }

void BatchModal::ShowError(const std::string& text) { Write("error", text); }

void BatchModal::ShowMathError(const std::string& text) { Write("math-error", text); }

std::optional<std::string> BatchModal::NextAnswer() {
    if (Answers.empty()) return std::nullopt;
    std::optional<std::string> answer = std::move(Answers.front());
    Answers.pop_front();
    return answer;
}

std::optional<std::string> BatchModal::OpenFile(const std::string&) { return NextAnswer(); }

std::optional<std::string> BatchModal::SaveFile(const std::string&, const std::string&) {
    return NextAnswer();
}

}  // namespace curvefit
