// A window on a state of its own, with recorded boxes, answered dialogs and
// a log of the change handlers that ran.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/computation_state.h"
#include "platform/application.h"
#include "tests/support/recording_modal.h"
#include "ui/Unit1.h"

namespace curvefit::test {

class FormTest : public ::testing::Test {
protected:
    FormTest() : App("curvefit", Modal), State(std::make_unique<ComputationState>()) {
        State->Reset();
        State->OlsDegree = 0;
        Form = std::make_unique<TForm1>(App, *State);
        LogChanges(*Form->Edit6, "Edit6Change");
        LogChanges(*Form->Edit7, "Edit7Change");
    }

    void LogChanges(TEdit& edit, std::string name) {
        auto handler = edit.OnChange;
        edit.OnChange = [this, handler, name] {
            Log.push_back(name);
            if (handler) handler();
        };
    }

    // A file in a scratch folder with exactly these bytes; its absolute path.
    std::string WriteFile(const std::string& name, const std::string& bytes) {
        const QString path = QDir(Scratch.path()).absoluteFilePath(QString::fromStdString(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return path.toStdString();
    }

    void Load(const std::string& path) {
        Modal.Answer(path);
        Form->Button1->click();
    }
    void LoadCancelled() {
        Modal.Answer(std::nullopt);
        Form->Button1->click();
    }
    void Run() { Form->Button2->click(); }
    void UseSpline() { Form->rbt1->click(); }
    void UseOls() { Form->rbt2->click(); }

    // The user replaces the whole text, as a paste does.
    static void Paste(TEdit& edit, const std::string& text) {
        edit.selectAll();
        edit.insert(QString::fromStdString(text));
    }

    const GridModel& Grid() const { return Form->StringGrid->Model(); }

    // The four boxes a load writes.
    std::vector<std::string> LoadBoxes() const {
        return {Form->Edit1->Text(), Form->Edit2->Text(), Form->Edit3->Text(), Form->Edit4->Text()};
    }

    bool GridIsEmpty() const {
        for (int c = 0; c < Grid().ColCount(); ++c)
            for (int r = 0; r < Grid().RowCount(); ++r)
                if (!Grid().Cell(c, r).empty()) return false;
        return true;
    }

    RecordingModal Modal;
    Application App;
    std::unique_ptr<ComputationState> State;
    std::unique_ptr<TForm1> Form;
    QTemporaryDir Scratch;
    std::vector<std::string> Log;
};

}  // namespace curvefit::test
