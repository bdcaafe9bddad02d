#include "report/fit_report.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "ols/ols_eval.h"
#include "platform/arithmetic.h"
#include "report/coefficient_accuracy.h"
#include "spline/spline_eval.h"

namespace curvefit {

namespace {

// The fit is evaluated as the Result boxes evaluate it, but silently: the
// report neither raises a power box nor uses up the command's one overflow
// report.
using Quiet = QuietArithmetic;

// Every figure is computed in extended precision from the stored (double)
// figures it depends on and stored as a double, silently: an overflow is an
// infinity, an invalid operation a NaN.
double Stored(Extended value) { return static_cast<double>(value); }

// Keeps the largest magnitude offered and where it came first; a NaN beats
// any number (it flags a fit that cannot be measured) and the first NaN stays.
class LargestMagnitude {
public:
    void Offer(double value, double x) {
        const double magnitude = std::fabs(value);
        if (!Best || Beats(magnitude, Best->Value)) Best = LocatedMaximum{magnitude, x};
    }
    const std::optional<LocatedMaximum>& Result() const { return Best; }

private:
    static bool Beats(double candidate, double best) {
        if (std::isnan(best)) return false;
        return std::isnan(candidate) || candidate > best;
    }
    std::optional<LocatedMaximum> Best;
};

bool WithinScale(const std::optional<LocatedMaximum>& largest, double scale) {
    // Compared so that a NaN anywhere fails.
    return !largest || largest->Value <= kConsistencyTolerance * scale;
}

DigitsAdvice AdviceFor(const CoefficientAccuracy& accuracy) {
    if (accuracy.CenteringHelps)
        return accuracy.CenteredStillTooIll ? DigitsAdvice::MoveXAndLowerDegree : DigitsAdvice::MoveXNearerZero;
    return DigitsAdvice::LowerDegree;
}

// Each coefficient with its standard error and correct digits, the weakest,
// the condition, and the advice where digits are lost.
void CoefficientsOf(PointRows points, const PolynomialFigure& polynomial, int m, LeastSquaresReport& report) {
    const std::size_t n = points.size();
    std::vector<double> x(n), y(n);
    for (std::size_t k = 0; k < n; ++k) {
        x[k] = points[k][0];
        y[k] = points[k][1];
    }
    const std::span<const double> coefficients = polynomial.Coefficients().first(static_cast<std::size_t>(m) + 1);
    const CoefficientAccuracy accuracy = EstimateCoefficientAccuracy(x, y, coefficients);
    report.Condition = accuracy.ScaledCondition;
    report.ReliableDigits = kMaxCorrectDigits;
    for (int i = 0; i <= m; ++i) {
        CoefficientFigures figures{coefficients[i], std::nullopt, accuracy.CorrectDigits[i], accuracy.Vouched[i]};
        if (report.ResidualSd && accuracy.StandardErrorFactor[i])
            figures.StandardError = Stored(static_cast<Extended>(*report.ResidualSd) * *accuracy.StandardErrorFactor[i]);
        if (figures.CorrectDigits < report.ReliableDigits) {
            report.ReliableDigits = figures.CorrectDigits;
            report.WeakestCoefficient = i;
        }
        report.Coefficients.push_back(figures);
    }
    if (report.ReliableDigits == 0) report.Advice = AdviceFor(accuracy);
}

LeastSquaresReport LeastSquaresFigures(PointRows points, const PolynomialFigure& polynomial) {
    LeastSquaresReport report;
    report.Degree = polynomial.Degree();
    report.PointCount = static_cast<int>(points.size());
    const int n = report.PointCount;
    const int m = std::clamp(polynomial.Degree(), 0, kMaxDegree);

    LargestMagnitude largest;
    Extended squares = 0;
    Extended ySum = 0;
    for (int k = 0; k < n; ++k) {
        const double x = points[k][0];
        const double y = points[k][1];
        const double fitted = EvaluatePolynomial<Quiet>(polynomial, x);
        const double residual = Residual(y, fitted);
        report.Points.push_back({x, y, fitted, residual});
        squares += static_cast<Extended>(residual) * residual;
        ySum += y;
        largest.Offer(residual, x);
    }
    report.ResidualSumOfSquares = Stored(squares);
    report.LargestResidual = largest.Result();
    if (n > 0) report.RootMeanSquare = Stored(std::sqrt(report.ResidualSumOfSquares / static_cast<Extended>(n)));

    if (n > 0) {
        const Extended mean = ySum / n;
        Extended deviations = 0;
        for (int k = 0; k < n; ++k) {
            const Extended d = points[k][1] - mean;
            deviations += d * d;
        }
        const double total = Stored(deviations);
        const double rss = report.ResidualSumOfSquares;
        if (std::isfinite(total) && total > 0 && std::isfinite(rss)) {
            report.RSquared = Stored(1.0L - static_cast<Extended>(rss) / total);
        }
    }
    const int freedom = n - m - 1;
    if (report.RSquared && freedom > 0) {
        const Extended unexplained = 1.0L - static_cast<Extended>(*report.RSquared);
        report.AdjustedRSquared = Stored(1.0L - unexplained * (n - 1) / freedom);
    }
    if (freedom > 0) {
        report.ResidualSd = Stored(std::sqrt(static_cast<Extended>(report.ResidualSumOfSquares) / freedom));
    }
    CoefficientsOf(points, polynomial, m, report);
    return report;
}

// Y = max |y|, and the slope and curvature that Y makes over the shortest
// interval h: the largest the data's own values and spacing speak for.
SplineScales ScalesOf(const SplineFigure& spline) {
    const int n = spline.KnotCount();
    double valueScale = 0;
    for (int k = 0; k < n; ++k) valueScale = std::max(valueScale, std::fabs(spline.Knot(k).Y));
    Extended shortest = HUGE_VALL;
    for (int k = 0; k + 1 < n; ++k)
        shortest = std::min(shortest, static_cast<Extended>(spline.Knot(k + 1).X) - spline.Knot(k).X);
    return {valueScale, Stored(valueScale / shortest), Stored(valueScale / (shortest * shortest))};
}

SplineReport SplineFigures(const SplineFigure& spline) {
    SplineReport report;
    const int n = spline.KnotCount();
    report.PointCount = n;
    if (!spline.HasSpline()) return report;

    LargestMagnitude valueJumps, slopeJumps, curvatureJumps, pointErrors;
    for (int i = 1; i <= n - 2; ++i) {
        const double x = spline.Knot(i).X;
        const auto jump = [&](double right, double left) { return Stored(static_cast<Extended>(right) - left); };
        const KnotJumps knot{
            x,
            jump(EvaluateCubic<Quiet>(spline, i, x), EvaluateCubic<Quiet>(spline, i - 1, x)),
            jump(EvaluateCubicSlope<Quiet>(spline, i, x), EvaluateCubicSlope<Quiet>(spline, i - 1, x)),
            jump(EvaluateCubicCurvature<Quiet>(spline, i, x), EvaluateCubicCurvature<Quiet>(spline, i - 1, x)),
        };
        report.Knots.push_back(knot);
        valueJumps.Offer(knot.Value, x);
        slopeJumps.Offer(knot.Slope, x);
        curvatureJumps.Offer(knot.Curvature, x);
    }
    for (int k = 0; k < n; ++k) {
        const double x = spline.Knot(k).X;
        const double y = spline.Knot(k).Y;
        // Every knot lies in the scan's range, so a value always comes back.
        const double fitted = EvaluateSpline<Quiet>(spline, x).value_or(NAN);
        const double error = Stored(std::fabs(static_cast<Extended>(fitted) - y));
        report.Points.push_back({x, y, fitted, error});
        pointErrors.Offer(error, x);
    }
    report.LargestValueJump = valueJumps.Result();
    report.LargestSlopeJump = slopeJumps.Result();
    report.LargestCurvatureJump = curvatureJumps.Result();
    report.LargestPointError = pointErrors.Result();
    // The natural end conditions S''(x_0) = 0 and S''(x_last) = 0.
    LargestMagnitude endCurvatures;
    const double first = spline.Knot(0).X;
    const double last = spline.Knot(n - 1).X;
    endCurvatures.Offer(EvaluateCubicCurvature<Quiet>(spline, 0, first), first);
    endCurvatures.Offer(EvaluateCubicCurvature<Quiet>(spline, n - 2, last), last);
    report.LargestEndCurvature = endCurvatures.Result();
    report.Scales = ScalesOf(spline);
    report.Consistent = WithinScale(report.LargestValueJump, report.Scales.Value) &&
                        WithinScale(report.LargestSlopeJump, report.Scales.Slope) &&
                        WithinScale(report.LargestCurvatureJump, report.Scales.Curvature) &&
                        WithinScale(report.LargestPointError, report.Scales.Value) &&
                        WithinScale(report.LargestEndCurvature, report.Scales.Curvature);
    return report;
}

}  // namespace

FitReport ReportLeastSquares(PointRows points, const PolynomialFigure& polynomial) {
    return LeastSquaresFigures(points, polynomial);
}

FitReport ReportSpline(const SplineFigure& spline) { return SplineFigures(spline); }

}  // namespace curvefit
