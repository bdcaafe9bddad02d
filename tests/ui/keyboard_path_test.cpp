// The window from the keyboard alone: pages from anywhere, Tab out of the
// table, Ctrl+R and Ctrl+G anywhere, an Alt key for every button, and the
// focus shown from the start. Keys go in as QtTest presses them, through the
// window's shortcuts as a user's do.
#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QShortcut>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "tests/ui/form_fixture.h"
#include "ui/chart_window.h"
#include "ui/fit_report_dialog.h"

namespace curvefit::test {
namespace {

class KeyboardTest : public FormTest {
protected:
    KeyboardTest() {
        Form->show();
        QApplication::setActiveWindow(Form.get());
    }
    int Page() const { return Form->PageControl1->ActivePageIndex(); }
};

TEST_F(KeyboardTest, TheFocusStartsOnThePageTabsAndShows) {
    EXPECT_EQ(QApplication::focusWidget(), Form->PageControl1->tabBar());
    // Shown from the start, as after a Tab: the tabs look otherwise without
    // the focus.
    EXPECT_TRUE(Form->testAttribute(Qt::WA_KeyboardFocusChange));
    const QImage focused = Form->PageControl1->tabBar()->grab().toImage();
    Form->Edit6->setFocus();
    const QImage unfocused = Form->PageControl1->tabBar()->grab().toImage();
    EXPECT_NE(focused, unfocused);
    // Tab goes on into the page.
    Form->PageControl1->tabBar()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Form->Button2);
}

// From the tabs, a box, the table (which would otherwise move its cell) and
// a button on the Figure page, every page key turns the page, wrapping
// around.
TEST_F(KeyboardTest, PageKeysTurnThePageFromAnywhere) {
    struct Key {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int step;
    } keys[] = {
        {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, 1},
        {"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, -1},
        {"Ctrl+PgDown", Qt::Key_PageDown, Qt::ControlModifier, 1},
        {"Ctrl+PgUp", Qt::Key_PageUp, Qt::ControlModifier, -1},
    };
    struct From {
        QWidget* control;
        int page;
    } froms[] = {{Form->PageControl1->tabBar(), 0}, {Form->Edit6, 0}, {Form->StringGrid, 1}, {Form->Button5, 2}};
    for (const Key& k : keys) {
        for (const From& from : froms) {
            Form->PageControl1->SetActivePageIndex(from.page);
            from.control->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), from.control);
            const QModelIndex cell = Form->StringGrid->model()->index(3, 3);
            Form->StringGrid->setCurrentIndex(cell);
            QTest::keyClick(from.control, k.key, k.modifiers);
            EXPECT_EQ(Page(), (from.page + k.step + 3) % 3) << k.name << " from " << from.control->objectName().toStdString();
            EXPECT_EQ(Form->StringGrid->currentIndex(), cell) << k.name;
        }
    }
}

TEST_F(KeyboardTest, TabAndShiftTabLeaveTheTable) {
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        Form->PageControl1->SetActivePageIndex(1);
        Form->StringGrid->setFocus();
        Form->StringGrid->setCurrentIndex(Form->StringGrid->model()->index(2, 2));
        QTest::keyClick(Form->StringGrid, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_NE(QApplication::focusWidget(), Form->StringGrid) << key;
        EXPECT_EQ(Form->StringGrid->currentIndex(), Form->StringGrid->model()->index(2, 2)) << key;
    }
}

// Ctrl+R opens the report from a box, the table and a Figure button, not
// only from the table.
TEST_F(KeyboardTest, CtrlROpensTheReportFromAnywhere) {
    for (QWidget* control : {static_cast<QWidget*>(Form->Edit6), static_cast<QWidget*>(Form->StringGrid),
                             static_cast<QWidget*>(Form->Button6)}) {
        Form->PageControl1->setCurrentWidget(control == Form->Edit6 ? Form->TabSheet1
                                             : control == Form->StringGrid ? Form->TabSheet2
                                                                           : Form->TabSheet3);
        control->setFocus();
        QTest::keyClick(control, Qt::Key_R, Qt::ControlModifier);
        ASSERT_NE(Form->ReportWindow(), nullptr) << control->objectName().toStdString();
        EXPECT_TRUE(Form->ReportWindow()->isVisible()) << control->objectName().toStdString();
        Form->ReportWindow()->close();
        QApplication::setActiveWindow(Form.get());
    }
}

// Each Alt key presses its button (while its page is shown) and no other;
// no two buttons of a page share one; the designed captions stay as they
// are.
TEST_F(KeyboardTest, EveryButtonHasItsOwnAltKey) {
    struct Case {
        QAbstractButton* button;
        Qt::Key key;
    } cases[] = {
        {Form->Button1, Qt::Key_O}, {Form->rbt1, Qt::Key_S},    {Form->rbt2, Qt::Key_M},
        {Form->ImportButton, Qt::Key_I}, {Form->Button2, Qt::Key_R}, {Form->Button3, Qt::Key_E},
        {Form->Button4, Qt::Key_C}, {Form->Button5, Qt::Key_U}, {Form->Button6, Qt::Key_L},
        {Form->Button7, Qt::Key_C},
    };
    // Every push and radio button of the window is in the table, and each
    // page's keys differ.
    std::map<QWidget*, std::set<QKeySequence>> keysOfPage;
    std::size_t buttons = 0;
    for (QAbstractButton* button : Form->findChildren<QAbstractButton*>()) {
        if (qobject_cast<QTabBar*>(button->parentWidget()) || button->objectName().isEmpty()) continue;
        ++buttons;
        const auto keys = button->findChildren<QShortcut*>();
        ASSERT_EQ(keys.size(), 1) << button->objectName().toStdString();
        QWidget* page = button->parentWidget();
        while (!qobject_cast<TTabSheet*>(page)) page = page->parentWidget();
        EXPECT_TRUE(keysOfPage[page].insert(keys.front()->key()).second) << button->objectName().toStdString();
    }
    EXPECT_EQ(buttons, std::size(cases));

    // Close would end the window; its key is checked by the click it gives.
    for (const Case& c : cases) {
        int clicks = 0;
        const auto counting = QObject::connect(c.button, &QAbstractButton::clicked, [&clicks] { ++clicks; });
        const auto onClick = c.button == Form->Button4 || c.button == Form->Button7 || c.button == Form->Button1 ||
                                     c.button == Form->ImportButton
                                 ? static_cast<TButton*>(c.button)->OnClick
                                 : std::function<void()>();
        if (onClick) static_cast<TButton*>(c.button)->OnClick = [] {};
        QWidget* page = c.button->parentWidget();
        while (!qobject_cast<TTabSheet*>(page)) page = page->parentWidget();
        Form->PageControl1->setCurrentWidget(page);
        Form->PageControl1->tabBar()->setFocus();
        QTest::keyClick(Form->PageControl1->tabBar(), c.key, Qt::AltModifier);
        EXPECT_EQ(clicks, 1) << c.button->objectName().toStdString();
        EXPECT_EQ(QApplication::focusWidget(), c.button) << c.button->objectName().toStdString();
        if (onClick) static_cast<TButton*>(c.button)->OnClick = onClick;
        QObject::disconnect(counting);
    }
    EXPECT_TRUE(Form->rbt2->Checked());
    EXPECT_EQ(Form->Button2->text(), "Run");
    EXPECT_EQ(Form->Button3->text(), "Refresh");
    EXPECT_EQ(Form->Button5->text(), "Cublic");
    EXPECT_EQ(Form->rbt1->text(), "Cublic Spline");
}

}  // namespace
}  // namespace curvefit::test
