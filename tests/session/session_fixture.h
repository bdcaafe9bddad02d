// The session on a window of plain texts: the boxes are strings, the method
// a value, the dialogs answered from a queue, and each box that has a change
// handler in the window (Edit6, Edit7) runs the same command, nested inside
// the write that changed it, as TForm1 wires it. Commands run through the
// application's guard, as a click runs them, so an error shows its box.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/computation_state.h"
#include "platform/application.h"
#include "session/session.h"
#include "tests/support/recording_modal.h"

namespace curvefit::test {

// The recording modal that also writes each box into the trace, where it
// falls among the box writes.
class TracingModal : public RecordingModal {
public:
    explicit TracingModal(std::vector<std::string>& trace) : Trace(trace) {}
    void ShowMessage(const std::string& text) override {
        RecordingModal::ShowMessage(text);
        Trace.push_back(Shown.back());
    }
    void ShowError(const std::string& text) override {
        RecordingModal::ShowError(text);
        Trace.push_back(Shown.back());
    }
    void ShowMathError(const std::string& text) override {
        RecordingModal::ShowMathError(text);
        Trace.push_back(Shown.back());
    }

private:
    std::vector<std::string>& Trace;
};

class TextWindow : public SessionView {
public:
    // log: the change handlers that ran. trace: every text written (by a
    // command or the user), every handler and every box, in order.
    TextWindow(RecordingModal& modal, std::vector<std::string>& log, std::vector<std::string>& trace)
        : Modal(modal), Log(log), Trace(trace) {
        ResetToStart();
    }

    // As a new window: the start texts, the spline chosen, a new grid.
    void ResetToStart() {
        for (const BoxDesign& box : kBoxes) Texts[Index(box.Id)] = box.StartText;
        Method = FitMethod::Spline;
        Table = GridModel();
    }

    std::string Text(Box box) const override { return Texts[Index(box)]; }
    void SetText(Box box, const std::string& text) override {
        if (Texts[Index(box)] == text) return;
        Edit(box, text);
    }
    bool Chosen(FitMethod method) const override { return method == Method; }
    GridModel& Grid() override { return Table; }
    std::optional<std::string> ChoosePointFile() override { return Modal.OpenFile(kPointFileFilter); }
    std::optional<ColumnChoice> ChooseColumns(const std::string& fileName,
                                              const DelimitedPreview& preview) override {
        Previewed.push_back(fileName);
        LastPreview = preview;
        return PreviewAnswer;
    }

    // The user's edit of a box (a paste over its whole text): the text, then
    // the box's change handler.
    void Edit(Box box, const std::string& text) {
        Texts[Index(box)] = text;
        Trace.push_back(std::string(DesignOf(box).Name) + " := " + text);
        Changed(box);
    }

    Session* Commands = nullptr;
    FitMethod Method = FitMethod::Spline;
    GridModel Table;
    // Import...'s preview: the answer it gives, the files and the last
    // preview it was shown.
    std::optional<ColumnChoice> PreviewAnswer;
    std::vector<std::string> Previewed;
    DelimitedPreview LastPreview;

private:
    static std::size_t Index(Box box) { return static_cast<std::size_t>(box); }
    void Changed(Box box) {
        if (box != Box::Edit6 && box != Box::Edit7) return;
        const std::string handler = box == Box::Edit6 ? "Edit6Change" : "Edit7Change";
        Log.push_back(handler);
        Trace.push_back(handler);
        if (box == Box::Edit6)
            Commands->ShowSplineValue();
        else
            Commands->ShowPolynomialValue();
    }

    RecordingModal& Modal;
    std::vector<std::string>& Log;
    std::vector<std::string>& Trace;
    std::array<std::string, kBoxes.size()> Texts;
};

// Everything a load can change, and what a user or a later command sees of it.
struct Snapshot {
    std::vector<unsigned char> StateBytes;
    std::vector<std::string> Boxes;  // Edit2 .. Edit10; Edit1 (the name) apart
    std::string Name;
    int Cols = 0;
    int Rows = 0;
    std::vector<std::string> Cells;
    std::vector<std::string> Report;
    LastRun::LoadOutcome Load = LastRun::LoadOutcome::None;
    std::vector<std::string> Shown;

    // What differs from the other, "" when nothing does (the name apart).
    std::string DifferenceFrom(const Snapshot& other) const {
        std::string differs;
        if (StateBytes != other.StateBytes) {
            const auto at = std::mismatch(StateBytes.begin(), StateBytes.end(), other.StateBytes.begin());
            differs += " state (from byte " + std::to_string(at.first - StateBytes.begin()) + ")";
        }
        if (Boxes != other.Boxes) differs += " boxes " + ::testing::PrintToString(Boxes);
        if (Cols != other.Cols || Rows != other.Rows || Cells != other.Cells) differs += " grid";
        if (Report != other.Report) differs += " report " + ::testing::PrintToString(Report);
        if (Load != other.Load) differs += " load outcome";
        if (Shown != other.Shown) differs += " boxes shown " + ::testing::PrintToString(Shown);
        return differs;
    }
};

class SessionTest : public ::testing::Test {
protected:
    SessionTest()
        : Modal(Trace),
          App("curvefit", Modal),
          State(std::make_unique<ComputationState>()),
          Window(Modal, Log, Trace),
          Commands(*State, Window, Modal) {
        State->Reset();
        State->OlsDegree = 0;
        Window.Commands = &Commands;
        std::string pattern = (std::filesystem::temp_directory_path() / "session-test-XXXXXX").string();
        EXPECT_NE(mkdtemp(pattern.data()), nullptr);
        Scratch = pattern;
    }
    ~SessionTest() override { std::filesystem::remove_all(Scratch); }

    // A file in the scratch folder with exactly these bytes; its path.
    std::string WriteFile(const std::string& name, const std::string& bytes) const {
        const std::string path = Scratch + "/" + name;
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        return path;
    }

    // The commands, each as its button or menu runs it.
    void Load(const std::string& path) {
        Modal.Answer(path);
        App.Guard([this] { Commands.LoadFile(); });
    }
    void LoadCancelled() {
        Modal.Answer(std::nullopt);
        App.Guard([this] { Commands.LoadFile(); });
    }
    void Import(const std::string& path, std::optional<ColumnChoice> columns) {
        Window.PreviewAnswer = columns;
        Modal.Answer(path);
        App.Guard([this] { Commands.ImportPoints(); });
    }
    void PasteFromClipboard(const std::string& text) {
        App.Guard([&] { Commands.PastePoints(text); });
    }
    void Run() {
        App.Guard([this] { Commands.Run(); });
    }
    void Refresh() {
        App.Guard([this] { Commands.Refresh(); });
    }
    void UseSpline() { Window.Method = FitMethod::Spline; }
    void UseOls() { Window.Method = FitMethod::LeastSquares; }

    // The user replaces the whole text of a box, as a paste does.
    void Paste(Box box, const std::string& text) {
        App.Guard([&] { Window.Edit(box, text); });
    }

    // The user types text at the end of the box, key by key: each key an
    // edit of its own, as the window's key events make them.
    void Type(Box box, const std::string& text) {
        for (const char c : text) Paste(box, Text(box) + c);
    }
    void Backspace(Box box) {
        std::string text = Text(box);
        text.pop_back();
        Paste(box, text);
    }

    std::string Text(Box box) const { return Window.Text(box); }
    const GridModel& Grid() const { return Window.Table; }

    // The four boxes a load writes.
    std::vector<std::string> LoadBoxes() const {
        return {Text(Box::Edit1), Text(Box::Edit2), Text(Box::Edit3), Text(Box::Edit4)};
    }

    bool GridIsEmpty() const {
        for (int c = 0; c < Grid().ColCount(); ++c)
            for (int r = 0; r < Grid().RowCount(); ++r)
                if (!Grid().Cell(c, r).empty()) return false;
        return true;
    }

    Snapshot Take() const {
        Snapshot shot;
        const auto* bytes = reinterpret_cast<const unsigned char*>(State.get());
        shot.StateBytes.assign(bytes, bytes + sizeof(ComputationState));
        for (const BoxDesign& box : kBoxes)
            if (box.Id != Box::Edit1) shot.Boxes.push_back(Text(box.Id));
        shot.Name = Text(Box::Edit1);
        shot.Cols = Grid().ColCount();
        shot.Rows = Grid().RowCount();
        for (int c = 0; c < shot.Cols; ++c)
            for (int r = 0; r < shot.Rows; ++r) shot.Cells.push_back(Grid().Cell(c, r));
        shot.Report = Commands.ReportLines();
        shot.Load = Commands.Record().LastLoadOutcome();
        shot.Shown = Modal.Shown;
        return shot;
    }

    // Loaded and run, so that a refused import has a table, boxes, a report
    // and points to keep.
    void LoadAndRun() {
        UseSpline();
        Load(WriteFile("earlier.txt", "5,1\n7,2\n6,3\n"));
        Run();
        Paste(Box::Edit6, "6.5");
        ASSERT_EQ(Modal.Shown, std::vector<std::string>{});
    }

    std::vector<std::string> Log;
    std::vector<std::string> Trace;
    TracingModal Modal;
    Application App;
    std::unique_ptr<ComputationState> State;
    TextWindow Window;
    Session Commands;
    std::string Scratch;
};

}  // namespace curvefit::test
