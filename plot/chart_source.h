// What the chart window shows, taken from the window's record of the last
// load and Run and the state: the loaded points and the fits the record
// calls valid, as values (spline/spline_figure.h, ols/polynomial_figure.h)
// evaluated with the Result boxes' arithmetic but silently (no box, no
// fault, nothing counted against the command's one overflow report); or why
// there is nothing to show. And the name a saved chart is offered.
#pragma once

#include <string>

#include "core/computation_state.h"
#include "plot/chart_frame.h"
#include "report/last_run.h"

namespace curvefit {

struct ChartContent {
    // Not empty: nothing to draw, and why ("no points are loaded").
    std::string NoneReason;
    ChartInput Input;
};

// The chart of the points in state, with path (the file they came from;
// its name is the title). The fits are those the record calls valid, copied
// as they stand: the content keeps them as they were when it was taken, and
// may outlive the state. Points stay drawn after a load that kept them
// though it failed (a repeated x).
ChartContent ChartContentOf(const LastRun& record, const ComputationState& state, const std::string& path);

// The file name "Save Chart As..." offers for a chart of this title:
// "smooth.txt" gives "smooth-chart.png", a title without a stem "chart.png".
std::string SuggestedName(const std::string& title);

}  // namespace curvefit
