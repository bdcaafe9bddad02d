// A ModalInteraction that answers at once and records what was shown.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/modal.h"

namespace curvefit::test {

class RecordingModal : public ModalInteraction {
public:
    void ShowMessage(const std::string& text) override { Shown.push_back("message: " + text); }
    void ShowError(const std::string& text) override { Shown.push_back("error: " + text); }
    void ShowMathError(const std::string& text) override { Shown.push_back("math-error: " + text); }

    std::optional<std::string> OpenFile(const std::string& filter) override {
        Filters.push_back(filter);
        return NextAnswer();
    }
    std::optional<std::string> SaveFile(const std::string& filter,
                                        const std::string& suggestedName) override {
        Filters.push_back(filter);
        SuggestedNames.push_back(suggestedName);
        return NextAnswer();
    }

    // The next dialog's answer: a path, or nothing for Cancel. A dialog with
    // no queued answer is cancelled.
    void Answer(std::optional<std::string> path) { Answers.push_back(std::move(path)); }

    std::vector<std::string> Shown;
    std::vector<std::string> Filters;
    std::vector<std::string> SuggestedNames;  // of the save dialogs

private:
    std::optional<std::string> NextAnswer() {
        if (Answers.empty()) return std::nullopt;
        auto answer = std::move(Answers.front());
        Answers.pop_front();
        return answer;
    }
    std::deque<std::optional<std::string>> Answers;
};

}  // namespace curvefit::test
