// The figures of the fit report: how far the last Run's fit passes from the
// points and how many of its digits are correct. One computation here; the
// text lines and the dialog's tables are renderings of it. The report takes
// the fit as a value (spline/spline_figure.h, ols/polynomial_figure.h) and
// evaluates it with the Result boxes' arithmetic, silently (QuietArithmetic).
#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "ols/polynomial_figure.h"
#include "report/coefficient_accuracy.h"
#include "spline/spline_figure.h"

namespace curvefit {

// A largest magnitude and the x where it first occurs; absent when there is
// nothing to measure.
struct LocatedMaximum {
    double Value = 0;
    double X = 0;
};

struct PointResidual {
    double X = 0;
    double Y = 0;
    double Fitted = 0;    // P(x)
    double Residual = 0;  // y - P(x)
};

struct CoefficientFigures {
    double Value = 0;                     // OlsCoef[i] as the fit stored it
    std::optional<double> StandardError;  // s sqrt([(XᵀX)⁻¹]_ii); none without s or without full rank
    int CorrectDigits = 0;                // 0 .. kMaxCorrectDigits
    bool Vouched = false;                 // false: the error estimate itself cannot be trusted
};

// What would keep more digits where some coefficient has none.
enum class DigitsAdvice {
    None,               // every coefficient has a correct digit
    LowerDegree,        // the degree itself costs the digits
    MoveXNearerZero,    // the size of x costs them (centring gains two digits or more)
    MoveXAndLowerDegree,  // centring helps, but not enough at this degree
};

struct LeastSquaresReport {
    int Degree = 0;
    int PointCount = 0;
    std::vector<PointResidual> Points;
    double ResidualSumOfSquares = 0;
    std::optional<double> RootMeanSquare;    // sqrt(RSS / n); none without points
    std::optional<double> ResidualSd;        // s = sqrt(RSS / (n - m - 1)); none where n - m - 1 <= 0
    std::optional<LocatedMaximum> LargestResidual;
    std::optional<double> RSquared;          // none where TSS is 0 or not finite
    std::optional<double> AdjustedRSquared;  // none where n - m - 1 <= 0 or no R^2
    std::vector<CoefficientFigures> Coefficients;  // a_0 .. a_m
    // 1-norm condition estimate of the normal matrix scaled to unit
    // diagonal; none above kConditionLimit.
    std::optional<double> Condition;
    int ReliableDigits = 0;      // the fewest correct digits of any coefficient
    int WeakestCoefficient = 0;  // the first coefficient with that many
    DigitsAdvice Advice = DigitsAdvice::None;
};

// The jumps S_i - S_{i-1} of value, slope and curvature at inner knot x_i.
struct KnotJumps {
    double X = 0;
    double Value = 0;
    double Slope = 0;
    double Curvature = 0;
};

struct SplinePointError {
    double X = 0;
    double Y = 0;
    double Fitted = 0;  // S(x) as EvaluateSpline gives it
    double Error = 0;   // |S(x) - y|
};

// The scales the jumps and errors are judged against.
struct SplineScales {
    double Value = 0;      // Y = max |y_i|
    double Slope = 0;      // Y / h, h the shortest interval
    double Curvature = 0;  // Y / h^2
};

struct SplineReport {
    int PointCount = 0;
    std::vector<KnotJumps> Knots;  // inner knots x_1 .. x_{n-2}
    std::vector<SplinePointError> Points;
    std::optional<LocatedMaximum> LargestValueJump;  // none without inner knots
    std::optional<LocatedMaximum> LargestSlopeJump;
    std::optional<LocatedMaximum> LargestCurvatureJump;
    std::optional<LocatedMaximum> LargestPointError;
    // The natural end conditions: the larger |S''| of x_0 and x_last.
    std::optional<LocatedMaximum> LargestEndCurvature;
    SplineScales Scales;
    bool Consistent = false;
};

using FitReport = std::variant<LeastSquaresReport, SplineReport>;

// What counts as consistent: every jump, point error and end curvature at
// most this fraction of its scale.
constexpr double kConsistencyTolerance = 1e-9;

// The least-squares polynomial measured against the points it was fitted
// to (a LeastSquaresReport).
FitReport ReportLeastSquares(PointRows points, const PolynomialFigure& polynomial);

// The spline measured against its knots (a SplineReport; without a spline
// only the count, 0).
FitReport ReportSpline(const SplineFigure& spline);

}  // namespace curvefit
