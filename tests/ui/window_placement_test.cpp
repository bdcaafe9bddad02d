// The report and the chart open beside the main window and beside each
// other, and only their first show places them.
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include "ui/window_placement.h"

namespace curvefit {
namespace {

// The first show places the window; then it opens where the user left it.
TEST(WindowPlacement, OnlyTheFirstShowPlacesTheWindow) {
    QWidget main;
    main.setGeometry(20, 30, 200, 150);
    main.show();
    QDialog window(&main);
    window.resize(300, 200);
    ShowBeside(window, main);
    const QRect available = main.screen()->availableGeometry();
    const WindowRect expected =
        FrameBeside(WindowRectOf(main.frameGeometry()), {}, {window.frameGeometry().width(), window.frameGeometry().height()},
                    {window.minimumWidth(), window.minimumHeight()}, WindowRectOf(available));
    EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(expected.Left, expected.Top));
    EXPECT_FALSE(window.frameGeometry().intersects(main.frameGeometry()));

    window.move(5, 7);
    window.hide();
    ShowBeside(window, main);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.pos(), QPoint(5, 7));
}

// A second window opens beside the first, not over it; a hidden one is no
// obstacle.
TEST(WindowPlacement, TheSecondWindowOpensBesideTheFirst) {
    QWidget main;
    main.setGeometry(10, 10, 150, 120);
    main.show();
    QDialog first(&main), second(&main);
    first.resize(160, 120);
    second.resize(160, 120);
    ShowBeside(first, main, {&second});
    ShowBeside(second, main, {&first});
    EXPECT_FALSE(second.frameGeometry().intersects(first.frameGeometry()));
    EXPECT_FALSE(second.frameGeometry().intersects(main.frameGeometry()));

    QDialog third(&main);
    third.resize(160, 120);
    first.hide();
    ShowBeside(third, main, {&first});
    EXPECT_EQ(third.frameGeometry().topLeft(), first.frameGeometry().topLeft());
}

}  // namespace
}  // namespace curvefit
