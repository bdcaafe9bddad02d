/*
 * Checks the error-reporting path. QuoteForMessage shortens long texts by their shown width
 * without splitting UTF-8 characters, ErrorBoxText decides whether to add a closing full stop, and
 * the math errors carry fixed messages. Application::Guard runs a handler and sends whatever
 * escapes the outermost guard to the ModalInteraction's error box, while a nested guard passes the
 * error on to the command around it. Power overflow reports reach the math box at most once per
 * outermost command, through a hook that Application installs and restores when destroyed.
 * RecordingModal logs each box as "kind:text", so a test can compare the whole sequence.
 */
#include "platform/application.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/convert.h"
#include "platform/exception.h"
#include "platform/power.h"

namespace curvefit {
namespace {

// Records every modal call as "kind:text".
class RecordingModal : public ModalInteraction {
public:
    void ShowMessage(const std::string& text) override { Calls.push_back("message:" + text); }
    void ShowError(const std::string& text) override {
        Calls.push_back("error:" + text);
        // Throwing here lets GuardSurvivesAFailingErrorBox check that an exception raised while an
        // error is being shown stays inside Guard.
        if (ThrowFromErrorBox) throw std::runtime_error("box failed");
    }
    void ShowMathError(const std::string& text) override { Calls.push_back("math:" + text); }
    std::optional<std::string> OpenFile(const std::string& filter) override {
        Calls.push_back("open:" + filter);
        return std::nullopt;
    }
    std::optional<std::string> SaveFile(const std::string& filter, const std::string&) override {
        Calls.push_back("save:" + filter);
        return std::nullopt;
    }

    std::vector<std::string> Calls;
    bool ThrowFromErrorBox = false;
};

using Calls = std::vector<std::string>;

TEST(ExceptionTest, QuoteForMessage) {
    EXPECT_EQ(QuoteForMessage(""), "");
    EXPECT_EQ(QuoteForMessage("abc"), "abc");
    const std::string limit(256, 'a');
    EXPECT_EQ(QuoteForMessage(limit), limit);
    // 64 + 193 = 257 bytes is one over the 256 limit, so only the first 64 bytes are kept,
    // followed by "...".
    const std::string over = std::string(64, 'a') + std::string(193, 'b');
    EXPECT_EQ(QuoteForMessage(over), std::string(64, 'a') + "...");
    EXPECT_EQ(QuoteForMessage(std::string(1 << 20, 'z')), std::string(64, 'z') + "...");
}

// A control byte shows as four characters ("\x00"): a text is long by what
// a box shows of it.
TEST(ExceptionTest, QuoteForMessageCountsControlBytesAsShown) {
    const std::string fits = "2.5" + std::string(63, '\0') + "x";  // 3 + 252 + 1 = 256 shown
    EXPECT_EQ(QuoteForMessage(fits), fits);
    const std::string over = "2.5" + std::string(64, '\0');  // 259 shown
    // 3 + 64 × 4 = 259 shown characters exceed 256, and the cut still keeps 64 bytes: "2.5" plus
    // 61 control bytes.
    EXPECT_EQ(QuoteForMessage(over), "2.5" + std::string(61, '\0') + "...");
    // TAB and LF show as themselves.
    const std::string tabs(256, '\t');
    EXPECT_EQ(QuoteForMessage(tabs), tabs);
}

TEST(ExceptionTest, QuoteForMessageKeepsUtf8CharactersWhole) {
    const std::string tail(300, 'b');
    // "é" (2 bytes) at bytes 63..64: cut before it.
    EXPECT_EQ(QuoteForMessage(std::string(63, 'a') + "\xc3\xa9" + tail), std::string(63, 'a') + "...");
    // "數" (3 bytes) at bytes 62..64.
    EXPECT_EQ(QuoteForMessage(std::string(62, 'a') + "\xe6\x95\xb8" + tail), std::string(62, 'a') + "...");
    // A character that ends exactly at byte 64 stays.
    EXPECT_EQ(QuoteForMessage(std::string(61, 'a') + "\xe6\x95\xb8" + tail),
              std::string(61, 'a') + "\xe6\x95\xb8...");
    // 8-bit text that is not UTF-8 is cut at 64 bytes.
    EXPECT_EQ(QuoteForMessage(std::string(64, '\xe9') + tail), std::string(64, '\xe9') + "...");
    // Two continuation bytes with no lead byte are not UTF-8, so the cut falls at byte 64 and
    // keeps one of them.
    EXPECT_EQ(QuoteForMessage(std::string(63, 'a') + "\xa9\xa9" + tail), std::string(63, 'a') + "\xa9...");
}

TEST(ExceptionTest, ErrorBoxTextAddsAFullStopAfterCharactersAboveThePoint) {
    struct Case {
        std::string Message;
        std::string Shown;
    };
    // A stop is added only when the last byte's code is above '.', as for letters, digits, '/'
    // (0x2F) and UTF-8 bytes. '-' (0x2D), ',', ')', '!', the quote, the space and '.' itself are
    // not above it, and an empty message stays empty.
    const std::vector<Case> cases = {
        {"", ""},
        {"abc", "abc."},
        {"Floating point overflow", "Floating point overflow."},
        {"'abc' is not a valid floating point value", "'abc' is not a valid floating point value."},
        {"ends with a point.", "ends with a point."},
        {"Cannot open file aaa...", "Cannot open file aaa..."},
        {"quoted 'x'", "quoted 'x'"},
        {"bang!", "bang!"},
        {"paren)", "paren)"},
        {"comma,", "comma,"},
        {"dash-", "dash-"},
        {"space ", "space "},
        {"slash/", "slash/."},
        {"digit 1", "digit 1."},
        {"請輸入", "請輸入."},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorBoxText(c.Message), c.Shown) << c.Message;
}

TEST(ExceptionTest, MathErrorsCarryTheirMessages) {
    EXPECT_THROW(detail::RaiseZeroDivide(), EZeroDivide);
    EXPECT_THROW(detail::RaiseInvalidOp(), EInvalidOp);
    EXPECT_THROW(detail::RaiseOverflow(), EOverflow);
    try {
        Div(1, 0);
        FAIL();
    } catch (const EMathError& error) {
        EXPECT_EQ(error.message(), "Floating point division by zero");
    }
    try {
        Sub(HUGE_VALL, HUGE_VALL);
        FAIL();
    } catch (const EMathError& error) {
        EXPECT_EQ(error.message(), "Invalid floating point operation");
    }
    try {
        // Store raises the overflow for the long double product it is given.
        Store(1e308L * 10);
        FAIL();
    } catch (const EMathError& error) {
        EXPECT_EQ(error.message(), "Floating point overflow");
    }
}

TEST(ApplicationTest, TitleFromExecutable) {
    struct Case {
        std::string Path;
        std::string Title;
    };
    // The name after the last slash is cut at its first dot, and its first character is kept as it
    // is, even a two-byte one like "Ä". The rest is lower-cased, and a name that starts with a dot
    // or a path that ends in a slash gives "".
    const std::vector<Case> cases = {
        {"/usr/bin/curvefit", "curvefit"},
        {"/opt/CurveFit.exe", "Curvefit"},
        {"PROJECT1.EXE", "Project1"},
        {"/a/b.c/Prog.Name.exe", "Prog"},
        {"/a/MY-APP", "My-app"},
        {"./curvefit", "curvefit"},
        {"/x/.hidden", ""},
        {"/dir/", ""},
        {"", ""},
        {"/bin/\xc3\x84" "BC.x", "\xc3\x84" "bc"},
    };
    for (const auto& c : cases) EXPECT_EQ(TitleFromExecutable(c.Path), c.Title) << c.Path;
}

TEST(ApplicationTest, KeepsTitleAndModal) {
    RecordingModal modal;
    Application app("Curvefit", modal);
    EXPECT_EQ(app.Title(), "Curvefit");
    // Application holds the very modal object it was given, not a copy.
    EXPECT_EQ(&app.Modal(), &modal);
}

TEST(ApplicationTest, ShowException) {
    RecordingModal modal;
    Application app("t", modal);
    app.ShowException(EConvertError("'abc' is not a valid floating point value"));
    app.ShowException(EOverflow());
    // An empty Exception message, a foreign exception and ShowEmptyException each show an empty
    // box, since ErrorBoxText adds nothing to "".
    app.ShowException(Exception(""));
    app.ShowException(std::runtime_error("not ours"));
    app.ShowEmptyException();
    EXPECT_EQ(modal.Calls, (Calls{"error:'abc' is not a valid floating point value.",
                                  "error:Floating point overflow.", "error:", "error:", "error:"}));
}

TEST(ApplicationTest, GuardShowsWhatLeavesTheHandler) {
    RecordingModal modal;
    Application app("t", modal);
    app.Guard([] {});
    EXPECT_TRUE(modal.Calls.empty());
    app.Guard([] { StrToFloat("abc"); });
    app.Guard([] { throw EZeroDivide(); });
    app.Guard([] { throw std::runtime_error("foreign"); });
    // Even a thrown int is caught by the outermost guard and shown as an empty error.
    app.Guard([] { throw 42; });
    EXPECT_EQ(modal.Calls, (Calls{"error:'abc' is not a valid floating point value.",
                                  "error:Floating point division by zero.", "error:", "error:"}));
}

TEST(ApplicationTest, GuardEndsTheHandlerWhereItFails) {
    RecordingModal modal;
    Application app("t", modal);
    std::vector<int> steps;
    app.Guard([&] {
        steps.push_back(1);
        StrToInt("x");
        steps.push_back(2);
    });
    // Guard stops the handler at the throw, so step 2 never runs.
    EXPECT_EQ(steps, (std::vector<int>{1}));
    EXPECT_EQ(modal.Calls, (Calls{"error:'x' is not a valid integer value."}));
}

TEST(ApplicationTest, NestedGuardLetsErrorsTravelToTheCommand) {
    RecordingModal modal;
    Application app("t", modal);
    bool commandWentOn = false;
    app.Guard([&] {
        // Inside another guard the error is rethrown, so the command stops before setting
        // commandWentOn and only the outer guard shows the error.
        app.Guard([] { throw EOverflow(); });
        commandWentOn = true;
    });
    EXPECT_FALSE(commandWentOn);
    EXPECT_EQ(modal.Calls, (Calls{"error:Floating point overflow."}));

    // A command that handles its change handler's error itself shows nothing.
    modal.Calls.clear();
    app.Guard([&] {
        try {
            app.Guard([] { throw EOverflow(); });
        } catch (const EOverflow&) {
        }
    });
    EXPECT_TRUE(modal.Calls.empty());

    // After an error the next call is outermost again.
    app.Guard([&] { app.Guard([] { throw std::runtime_error("x"); }); });
    EXPECT_EQ(modal.Calls, (Calls{"error:"}));
}

TEST(ApplicationTest, GuardSurvivesAFailingErrorBox) {
    RecordingModal modal;
    modal.ThrowFromErrorBox = true;
    Application app("t", modal);
    // Guard swallows what the failing box throws, and each of the two errors still made exactly
    // one call to the box.
    EXPECT_NO_THROW(app.Guard([] { throw EOverflow(); }));
    EXPECT_NO_THROW(app.Guard([] { throw 1; }));
    EXPECT_EQ(modal.Calls.size(), 2u);
    // Still usable as the outermost guard.
    modal.ThrowFromErrorBox = false;
    app.Guard([] { throw EInvalidOp(); });
    EXPECT_EQ(modal.Calls.back(), "error:Invalid floating point operation.");
}

TEST(ApplicationTest, PowerReportsGoToTheMathErrorBox) {
    RecordingModal modal;
    Application app("t", modal);
    Extended beyond = 0;
    // Power answers HUGE_VALL instead of throwing and sends its report to the math box.
    app.Guard([&] { beyond = Power(10, 400); });
    EXPECT_EQ(beyond, HUGE_VALL);
    EXPECT_EQ(modal.Calls, (Calls{"math:pow: OVERFLOW error"}));
}

TEST(ApplicationTest, EachCommandShowsAtMostOneOverflowReport) {
    RecordingModal modal;
    Application app("t", modal);
    const auto command = [&] {
        Power(10, 400);
        // A negative base to an odd power overflows too, but this command's report has already
        // been shown.
        Power(-10, 401);
        // A change handler inside the command belongs to the same command.
        app.Guard([] { Power(10, 500); });
        Power(0, 0);  // 1, and no report
    };
    app.Guard(command);
    EXPECT_EQ(modal.Calls, (Calls{"math:pow: OVERFLOW error"}));
    modal.Calls.clear();
    // Each new outermost command may show one report again.
    app.Guard(command);
    EXPECT_EQ(modal.Calls, (Calls{"math:pow: OVERFLOW error"}));
}

TEST(ApplicationTest, DestructorRestoresThePreviousPowerHook) {
    std::vector<std::string> outside;
    const PowerReportHook original =
        SetPowerReportHook([&](const std::string& text) { outside.push_back(text); });
    RecordingModal modal;
    {
        Application app("t", modal);
        // Outside any Guard, BeginPowerReportCommand starts a command by hand, so this overflow
        // reaches the Application's hook.
        BeginPowerReportCommand();
        Power(10, 400);
    }
    // Once the Application is destroyed the hook set before it is back, so this report goes to
    // outside.
    BeginPowerReportCommand();
    Power(10, 400);
    SetPowerReportHook(original);
    EXPECT_EQ(modal.Calls, (Calls{"math:pow: OVERFLOW error"}));
    EXPECT_EQ(outside, (Calls{"pow: OVERFLOW error"}));
}

}  // namespace
}  // namespace curvefit
