// The figure: a pair of axes and a curve sampled every 0.1 in x at 10 pixels
// per unit, origin at pixel (50, 220). Nothing is ever cleared.
#pragma once

#include <vector>

#include "ols/polynomial_figure.h"
#include "platform/canvas.h"
#include "spline/spline_figure.h"

namespace curvefit {

// The eleven strokes of the axes and their arrowheads, in black.
void DrawAxes(Canvas& canvas);

// Pixel coordinates of a data point: trunc(10 x + 50), trunc(220 - 10 y),
// clamped to +-1,000,000 (non-finite values included) before truncation.
int PlotColumn(double x);
int PlotRow(double y);

// The x after sample x: x + 0.1, rounded to a double. The samples accumulate
// the step; they are not x_0 + k times 0.1.
double NextSampleX(double x);

// The sample xs a curve from first to last is traced through on a picture
// pictureWidth pixels wide: first and its successors while not above last,
// leaving out what cannot reach the picture. Of a run of samples left of
// column 0 only the last is kept (the lines between the others lie wholly
// left of the picture), the list ends with the first sample right of the
// picture, and it ends when adding 0.1 no longer changes x. The lines through
// the listed samples paint exactly what the lines through all samples paint.
std::vector<double> PlotSampleXs(double first, double last, int pictureWidth);

// Axes, then the spline in blue (Button5) over its knots' x range, or the
// polynomial in green (Button6) over the points' x range.
void PlotSpline(const SplineFigure& spline, Canvas& canvas);
void PlotPolynomial(const PolynomialFigure& polynomial, PointRows points, Canvas& canvas);

}  // namespace curvefit
