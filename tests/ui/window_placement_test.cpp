// A modeless window opens beside the main one, never over it where the
// screen has room, and only its first show places it.
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include <string>

#include "ui/window_placement.h"

namespace curvefit {
namespace {

TEST(WindowPlacement, RightElseLeftElseBelowElseShrunkElseOnTheScreen) {
    const QRect screen(0, 0, 1920, 1080);
    const QSize preferred(760, 560);
    const QSize least(480, 360);
    struct Case {
        std::string name;
        QRect main;
        QRect expected;
    } cases[] = {
        {"right", QRect(194, 116, 402, 487), QRect(604, 116, 760, 560)},
        {"right, moved up to stay on the screen", QRect(194, 700, 402, 300), QRect(604, 520, 760, 560)},
        {"left", QRect(1200, 100, 402, 487), QRect(432, 100, 760, 560)},
        {"below", QRect(700, 10, 600, 400), QRect(700, 418, 760, 560)},
        {"shrunk to fit right", QRect(100, 100, 1200, 900), QRect(1308, 100, 612, 560)},
        {"shrunk to fit left", QRect(500, 100, 1400, 900), QRect(0, 100, 492, 560)},
    };
    for (const Case& c : cases) {
        const QRect placed = FrameBeside(c.main, preferred, least, screen);
        EXPECT_EQ(placed, c.expected) << c.name;
        EXPECT_FALSE(placed.intersects(c.main)) << c.name;
        EXPECT_TRUE(screen.contains(placed)) << c.name;
    }
    // No room anywhere: over the main window, but whole on the screen.
    const QRect small(0, 0, 1000, 700);
    const QRect placed = FrameBeside(QRect(200, 100, 600, 500), preferred, least, small);
    EXPECT_EQ(placed.size(), preferred);
    EXPECT_TRUE(small.contains(placed));
}

// The first show places the window; then it opens where the user left it.
TEST(WindowPlacement, OnlyTheFirstShowPlacesTheWindow) {
    QWidget main;
    main.setGeometry(20, 30, 200, 150);
    main.show();
    QDialog window(&main);
    window.resize(300, 200);
    ShowBeside(window, main);
    const QRect available = main.screen()->availableGeometry();
    const QRect expected = FrameBeside(main.frameGeometry(), window.frameGeometry().size(),
                                       window.minimumSize(), available);
    EXPECT_EQ(window.frameGeometry().topLeft(), expected.topLeft());
    EXPECT_FALSE(window.frameGeometry().intersects(main.frameGeometry()));

    window.move(5, 7);
    window.hide();
    ShowBeside(window, main);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.pos(), QPoint(5, 7));
}

}  // namespace
}  // namespace curvefit
