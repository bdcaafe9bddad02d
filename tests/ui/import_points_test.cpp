// Paste Points and Import... in the window: the preview dialog, the
// shortcuts, the menu and the button. What they load: tests/session/.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest/QTest>

#include "form_fixture.h"
#include "tests/support/text_sources.h"
#include "ui/import_preview_dialog.h"

namespace curvefit::test {
namespace {

using Strings = std::vector<std::string>;

// A missing fixture fails the test through EXPECT_FALSE, but the bytes are still returned so the
// rest of the test runs.
std::string Fixture(const std::string& name) {
    const std::string bytes = testing::LayoutFixture(name);
    EXPECT_FALSE(bytes.empty()) << name;
    return bytes;
}

// Replaces the window's confirmation so that no dialog runs. The hook records the preview it was
// given and answers with whatever PreviewAnswer holds.
class ImportPointsTest : public FormTest {
protected:
    ImportPointsTest() {
        Form->ConfirmImport = [this](const std::string&, const DelimitedPreview& preview) {
            LastPreview = preview;
            return PreviewAnswer;
        };
    }

    // Both answers are stored before the trigger because the action asks for the path and the
    // column choice while it runs.
    void Import(const std::string& path, std::optional<ColumnChoice> columns) {
        PreviewAnswer = columns;
        Modal.Answer(path);
        Form->ImportAction->trigger();
    }

    std::optional<ColumnChoice> PreviewAnswer;
    DelimitedPreview LastPreview;
};

TEST_F(ImportPointsTest, PreviewShowsTheLayoutAndOffersTheColumns) {
    const std::string text = Fixture("three-columns.csv");
    Import(WriteFile("three.csv", text), std::nullopt);
    // The dialog is built directly from the recorded preview, so its widgets can be checked
    // without showing it.
    ImportPreviewDialog dialog("/some/where/three.csv", LastPreview, Form.get());
    EXPECT_EQ(dialog.Summary->text().toStdString(),
              "UTF-8, comma-delimited, decimal point; data from line 2 after 1 header line");
    ASSERT_EQ(dialog.XColumn->count(), 3);
    EXPECT_EQ(dialog.XColumn->itemText(2).toStdString(), "3: y");
    EXPECT_TRUE(dialog.XColumn->isEnabled());
    // The default choice is the first two columns: x from column 0, y from column 1.
    EXPECT_EQ(dialog.Chosen().X, 0);
    EXPECT_EQ(dialog.Chosen().Y, 1);
    // The header line first, across the row, then the three data rows.
    ASSERT_EQ(dialog.Rows->rowCount(), 4);
    EXPECT_EQ(dialog.Rows->columnSpan(0, 0), 3);
    EXPECT_EQ(dialog.Rows->item(0, 0)->text().toStdString(), "(header) x,ignored,y");
    EXPECT_EQ(dialog.Rows->verticalHeaderItem(1)->text().toStdString(), "2");
    EXPECT_EQ(dialog.Rows->item(3, 2)->text().toStdString(), "1");

    // Choosing column index 2 for y marks its header "y ← 3: y". Unchosen columns keep the plain
    // "n: name" label.
    dialog.YColumn->setCurrentIndex(2);
    EXPECT_EQ(dialog.Chosen().Y, 2);
    EXPECT_EQ(dialog.Rows->horizontalHeaderItem(2)->text().toStdString(), "y \u2190 3: y");
    EXPECT_EQ(dialog.Rows->horizontalHeaderItem(1)->text().toStdString(), "2: ignored");
    QPushButton* ok = dialog.Buttons->button(QDialogButtonBox::Ok);
    EXPECT_TRUE(ok->isEnabled());
    // x and y on the same column disables OK.
    dialog.YColumn->setCurrentIndex(0);
    EXPECT_FALSE(ok->isEnabled());  // x and y from one column

    // Two columns: nothing to choose.
    Import(WriteFile("two.csv", "1,2\n"), std::nullopt);
    // With only two columns there is nothing to choose, so both combo boxes are disabled.
    ImportPreviewDialog two("two.csv", LastPreview, Form.get());
    EXPECT_FALSE(two.XColumn->isEnabled());
    EXPECT_FALSE(two.YColumn->isEnabled());
}

// Ctrl+Shift+V pastes points wherever the focus is; plain Ctrl+V in an
// edit box stays its own paste. Ctrl+I imports.
TEST_F(ImportPointsTest, ShortcutsWorkAnywhereInTheWindow) {
    Form->show();
    Form->activateWindow();
    QApplication::processEvents();
    // Window-wide shortcuts only fire in the active window. Where activation fails, the test skips
    // instead of failing.
    if (QApplication::activeWindow() != Form.get()) GTEST_SKIP() << "the window cannot be activated here";

    QGuiApplication::clipboard()->setText("1\t2\n3\t4\n");
    // A result box: nothing reads it, so its own paste shows no box.
    Form->Edit9->setFocus();
    QTest::keyClick(Form->Edit9, Qt::Key_V, Qt::ControlModifier);
    EXPECT_NE(Form->Edit9->Text(), "");  // the box took the paste
    // Edit4 shows the loaded point count. It stays empty here, proving plain Ctrl+V did not load
    // points.
    EXPECT_EQ(Form->Edit4->Text(), "");  // and no points were loaded

    Form->Edit6->setFocus();
    // Ctrl+Shift+V loads the two clipboard rows as points (Edit4 "2") and leaves Edit6's own text
    // untouched.
    QTest::keyClick(Form->Edit6, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Form->Edit1->Text(), "(clipboard)");
    EXPECT_EQ(Form->Edit4->Text(), "2");
    EXPECT_EQ(Form->Edit6->Text(), "");

    Form->PageControl1->SetActivePageIndex(1);
    Form->StringGrid->setFocus();
    // One header line and three data rows, so the import should report 3 points.
    const std::string path = WriteFile("by-key.csv", "x,y\n5,6\n7,8\n9,1\n");
    Modal.Answer(path);
    PreviewAnswer = ColumnChoice{0, 1};
    QTest::keyClick(Form->StringGrid, Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(Form->Edit1->Text(), path);
    EXPECT_EQ(Form->Edit4->Text(), "3");
    // A successful import by key shows no message or error box.
    EXPECT_EQ(Modal.Shown, Strings{});
}

TEST_F(ImportPointsTest, InputPageOffersBothCommandsAndTheButtonTakesNoDesignedPlace) {
    // The input page's right-click menu is built from its actions, in this order.
    EXPECT_EQ(Form->TabSheet1->contextMenuPolicy(), Qt::ActionsContextMenu);
    Strings menu;
    for (const QAction* action : Form->TabSheet1->actions()) menu.push_back(action->text().toStdString());
    EXPECT_EQ(menu, (Strings{"Paste Points", "Import..."}));
    EXPECT_EQ(Form->PastePointsAction->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    EXPECT_EQ(Form->ImportAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));

    EXPECT_EQ(Form->ImportButton->parentWidget(), Form->TabSheet1);
    EXPECT_EQ(Form->ImportButton->text(), "Import...");
    // Only direct, visible children are checked. A hidden control may overlap the button without
    // harm.
    for (const QWidget* control : Form->TabSheet1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control == Form->ImportButton || control->isHidden()) continue;
        EXPECT_FALSE(control->geometry().intersects(Form->ImportButton->geometry()))
            << control->metaObject()->className() << " " << control->objectName().toStdString();
    }
    // The button imports.
    const std::string path = WriteFile("button.csv", "a;b\n1;2\n");
    Modal.Answer(path);
    PreviewAnswer = ColumnChoice{0, 1};
    Form->ImportButton->click();
    EXPECT_EQ(Form->Edit1->Text(), path);
    EXPECT_EQ(Form->Edit4->Text(), "1");
}

}  // namespace
}  // namespace curvefit::test
