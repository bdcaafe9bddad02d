// Where a modeless window of the program opens: beside the main window,
// never over it where the screen has room. Right of it when the window fits
// there, else left of it, else below it; where none of these holds the
// window at its preferred size, the first that holds it at its minimum size
// (the window shrunk to fit); failing that, at its preferred size on the
// side with the most room, kept on the screen. It is placed so on its first
// show only: afterwards it opens where the user last left it, for as long
// as the program runs.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace curvefit {

// The gap between the two windows' frames.
constexpr int kWindowGap = 8;

// The frame of a window beside mainFrame on the available screen area.
QRect FrameBeside(const QRect& mainFrame, const QSize& preferred, const QSize& minimum, const QRect& available);

// Shows window (a top-level window, hidden or shown) and brings it to the
// front. On its first call for this window it is first placed beside main
// with FrameBeside (its size is its current size, at least its minimum
// size; frames are taken to be as thick as main's).
void ShowBeside(QWidget& window, const QWidget& main);

}  // namespace curvefit
