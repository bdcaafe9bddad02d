// Shows the program's modeless windows (the report, the chart) beside the
// main window and beside each other (platform/window_placement.h), each
// placed so on its first show only: afterwards it opens where the user last
// left it, for as long as the program runs.
#pragma once

#include <QRect>
#include <vector>

#include "platform/window_placement.h"

class QWidget;

namespace curvefit {

WindowRect WindowRectOf(const QRect& rect);
QRect QRectOf(const WindowRect& rect);

// Shows window (a top-level window, hidden or shown) and brings it to the
// front. On its first call for this window it is first placed beside main
// and the visible windows of others (its size is its current size, at least
// its minimum size; frames are taken to be as thick as main's).
void ShowBeside(QWidget& window, const QWidget& main, const std::vector<const QWidget*>& others = {});

}  // namespace curvefit
