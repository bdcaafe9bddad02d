// Windows open beside the main window and beside each other, never over one
// another where the screen has room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/window_placement.h"

namespace curvefit {
namespace {

// Writes a rect as "left,top WxH" so that a failed comparison prints readable text.
std::string Show(const WindowRect& r) {
    return std::to_string(r.Left) + "," + std::to_string(r.Top) + " " + std::to_string(r.Width) + "x" +
           std::to_string(r.Height);
}

// The expected rects keep an 8-pixel gap. For example, main ends at 194+402=596, so the first
// window starts at 604, and the second at 604+760+8=1372. Stacked under the first means
// 116+560+8=684. A right-edge main gives 2150-8-760=1382. Shrinking trims to the screen's edge:
// 1920-1308=612 wide, or 1100-684=416 high.
TEST(WindowPlacement, BesideTheMainWindowAndEachOther) {
    const WindowSize preferred{760, 560};
    const WindowSize least{480, 360};
    const WindowRect wide{0, 0, 2560, 1440};
    const WindowRect narrow{0, 0, 1400, 1440};
    const WindowRect main{194, 116, 402, 487};
    const WindowRect rightEdge{2150, 116, 402, 487};
    struct Case {
        std::string name;
        WindowRect available, main;
        std::vector<WindowRect> open;
        WindowRect expected;
    } cases[] = {
        {"first window: right of main", wide, main, {}, {604, 116, 760, 560}},
        {"second window: right of the first", wide, main, {{604, 116, 760, 560}}, {1372, 116, 760, 560}},
        {"too narrow for two: stacked under the first", narrow, main, {{604, 116, 760, 560}},
         {604, 684, 760, 560}},
        {"main at the right edge: left of it", wide, rightEdge, {}, {1382, 116, 760, 560}},
        {"main at the right edge, second: left of the first", wide, rightEdge, {{1382, 116, 760, 560}},
         {614, 116, 760, 560}},
        {"moved up to stay on the screen", wide, {194, 1000, 402, 300}, {}, {604, 880, 760, 560}},
        {"below main when neither side has room", {0, 0, 1000, 1100}, {100, 10, 800, 400}, {},
         {100, 418, 760, 560}},
        {"shrunk to fit right", {0, 0, 1920, 1080}, {100, 100, 1200, 900}, {}, {1308, 100, 612, 560}},
        {"shrunk to fit left", {0, 0, 1920, 1080}, {500, 100, 1400, 900}, {}, {0, 100, 492, 560}},
        {"shrunk under the first", {0, 0, 1400, 1100}, main, {{604, 116, 760, 560}}, {604, 684, 760, 416}},
    };
    // Besides the exact rect, each case checks that the window avoids main and every open window
    // and stays inside the available area.
    for (const Case& c : cases) {
        const WindowRect placed = FrameBeside(c.main, c.open, preferred, least, c.available);
        EXPECT_EQ(Show(placed), Show(c.expected)) << c.name;
        EXPECT_FALSE(placed.Overlaps(c.main)) << c.name;
        for (const WindowRect& open : c.open) EXPECT_FALSE(placed.Overlaps(open)) << c.name;
        EXPECT_TRUE(c.available.Contains(placed)) << c.name;
    }
}

// Every side is too small for the least size here: right 1000-808=192, left 200-8=192 and below
// 700-608=92. The window keeps its preferred size and stays on the screen, even though it must
// overlap main.
TEST(WindowPlacement, NoRoomAnywhereKeepsTheWholeWindowOnTheScreen) {
    const WindowRect small{0, 0, 1000, 700};
    const WindowRect placed = FrameBeside({200, 100, 600, 500}, {}, {760, 560}, {480, 360}, small);
    EXPECT_EQ(placed.Width, 760);
    EXPECT_EQ(placed.Height, 560);
    EXPECT_TRUE(small.Contains(placed));
}

}  // namespace
}  // namespace curvefit
