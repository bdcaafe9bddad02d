// Where a modeless window of the program opens: beside the main window and
// beside the program's other open windows, never over one of them where the
// screen has room. Right of the main window, else right of another open
// window; else left of the main window, else left of another; else stacked
// under another open window, else under the main window. Where none of
// these holds the window at its preferred size, the first that holds it
// shrunk to fit, no smaller than its minimum size; failing that, at its
// preferred size on the side of the main window with the most room, kept
// on the screen. Plain arithmetic on screen rectangles (pixels, frames
// included).
#pragma once

#include <vector>

namespace curvefit {

struct WindowRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    int Right() const { return Left + Width; }    // one past the last column
    int Bottom() const { return Top + Height; }   // one past the last row
    bool Overlaps(const WindowRect& other) const {
        return Left < other.Right() && other.Left < Right() && Top < other.Bottom() && other.Top < Bottom();
    }
    bool Contains(const WindowRect& other) const {
        return other.Left >= Left && other.Top >= Top && other.Right() <= Right() && other.Bottom() <= Bottom();
    }
    bool operator==(const WindowRect&) const = default;
};

struct WindowSize {
    int Width = 0;
    int Height = 0;
};

// The gap between two windows' frames.
constexpr int kWindowGap = 8;

// The frame of a new window beside main (and the open windows in others)
// on the available screen area.
WindowRect FrameBeside(const WindowRect& main, const std::vector<WindowRect>& others, WindowSize preferred,
                       WindowSize minimum, const WindowRect& available);

}  // namespace curvefit
