#include "report/coefficient_accuracy.h"

#include <Eigen/Core>
#include <Eigen/QR>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace curvefit {

namespace {

using Extended = long double;
using ExtendedMatrix = Eigen::Matrix<Extended, Eigen::Dynamic, Eigen::Dynamic>;
using ExtendedVector = Eigen::Matrix<Extended, Eigen::Dynamic, 1>;

// The second correction must come out at most this fraction of the first
// to count as shrinking.
constexpr Quad kShrinkFactor = 0.5;
// Below this fraction of the coefficient a second correction is noise of the
// residual's own rounding, whatever the first.
constexpr Quad kNegligibleCorrection = 1e-20;
// Centering "helps" when it gains at least two digits of condition.
constexpr double kCenteringGain = 100;
// What the fit's extended arithmetic (64 bits, about 19 digits) can carry
// and still leave digits of a double: 3 of them.
constexpr double kReachableCondition = 1e16;
// The largest condition of the scaled normal matrix that a QR in double
// precision estimates to within a few per cent.
constexpr double kResolvedInDouble = 1e30;

template <typename Scalar>
using MatrixOf = Eigen::Matrix<Scalar, Eigen::Dynamic, Eigen::Dynamic>;
template <typename Scalar>
using VectorOf = Eigen::Matrix<Scalar, Eigen::Dynamic, 1>;

// The columns x^j / ||x^j||, j = 0 .. size - 1, of the points shifted by
// `shift`; false when a column is zero or beyond the range of Scalar.
template <typename Scalar>
bool ScaledPowers(std::span<const double> x, Extended shift, int size, MatrixOf<Scalar>& P,
                  std::vector<Scalar>& scale) {
    const int n = static_cast<int>(x.size());
    P.resize(n, size);
    for (int k = 0; k < n; ++k) {
        const Extended base = Extended(x[k]) - shift;
        Extended power = 1;
        for (int j = 0; j < size; ++j) {
            P(k, j) = static_cast<Scalar>(power);
            power *= base;
        }
    }
    scale.assign(size, 0);
    for (int j = 0; j < size; ++j) {
        scale[j] = P.col(j).norm();
        if (!(scale[j] > 0) || !std::isfinite(scale[j])) return false;
        P.col(j) /= scale[j];
    }
    return true;
}

// Hager's and Higham's estimate of ||A||_1 for a symmetric A known only by
// its product with a vector (as LAPACK's xLACON does).
template <typename Scalar>
Scalar OneNormEstimate(int size, const std::function<VectorOf<Scalar>(const VectorOf<Scalar>&)>& apply) {
    using Vector = VectorOf<Scalar>;
    Vector v = Vector::Constant(size, Scalar(1) / size);
    Scalar estimate = 0;
    int previous = -1;
    for (int iteration = 0; iteration < 5; ++iteration) {
        const Vector y = apply(v);
        const Scalar norm = y.cwiseAbs().sum();
        if (!std::isfinite(norm)) return norm;
        if (iteration > 0 && norm <= estimate) break;
        estimate = norm;
        Vector signs(size);
        for (int i = 0; i < size; ++i) signs(i) = y(i) < 0 ? -1 : 1;
        const Vector z = apply(signs);
        int largest = 0;
        z.cwiseAbs().maxCoeff(&largest);
        if (largest == previous || std::fabs(z(largest)) <= z.dot(v)) break;
        previous = largest;
        v.setZero();
        v(largest) = 1;
    }
    // An alternating vector catches what the iteration can miss.
    Vector alternating(size);
    for (int i = 0; i < size; ++i)
        alternating(i) = (i % 2 ? -1 : 1) * (1 + Scalar(i) / std::max(size - 1, 1));
    const Scalar other = 2 * apply(alternating).cwiseAbs().sum() / (3 * Scalar(size));
    return std::max(estimate, other);
}

// The 1-norm condition estimate of B = RᵀR from its triangular factor;
// infinite when R has a zero on its diagonal.
template <typename Scalar>
Scalar ConditionOfFactor(const MatrixOf<Scalar>& R) {
    using Vector = VectorOf<Scalar>;
    const int size = static_cast<int>(R.rows());
    for (int i = 0; i < size; ++i)
        if (R(i, i) == 0) return std::numeric_limits<Scalar>::infinity();
    const auto upper = R.template triangularView<Eigen::Upper>();
    const Scalar norm = OneNormEstimate<Scalar>(
        size, [&](const Vector& v) { return Vector(upper.transpose() * (upper * v)); });
    const Scalar inverseNorm = OneNormEstimate<Scalar>(
        size, [&](const Vector& v) { return Vector(upper.solve(upper.transpose().solve(v))); });
    return norm * inverseNorm;
}

// R of the QR factorisation of the scaled powers (size x size).
template <typename Scalar>
MatrixOf<Scalar> TriangularFactor(const MatrixOf<Scalar>& P) {
    const Eigen::HouseholderQR<MatrixOf<Scalar>> qr(P);
    const int size = static_cast<int>(P.cols());
    return qr.matrixQR().topRows(size).template triangularView<Eigen::Upper>();
}

// The squared norms of the rows of R⁻¹, R upper triangular without a zero
// on its diagonal: the diagonal of (RᵀR)⁻¹. R⁻¹ is formed column by column,
// each only as far down as it reaches.
std::vector<Extended> InverseGramDiagonal(const ExtendedMatrix& R) {
    const int size = static_cast<int>(R.rows());
    ExtendedMatrix inverse = ExtendedMatrix::Zero(size, size);
    for (int j = 0; j < size; ++j) {
        inverse(j, j) = 1 / R(j, j);
        for (int i = j - 1; i >= 0; --i) {
            Extended sum = 0;
            for (int k = i + 1; k <= j; ++k) sum += R(i, k) * inverse(k, j);
            inverse(i, j) = -sum / R(i, i);
        }
    }
    std::vector<Extended> diagonal(size);
    for (int i = 0; i < size; ++i) diagonal[i] = inverse.row(i).squaredNorm();
    return diagonal;
}

// a* - a by one correction: the normal equations' residual g = Xᵀ(y - X a)
// in quadruple precision, scaled, then RᵀR z = D g and δ = D z. D_jj is
// 1 / Scale[j].
class Corrector {
public:
    Corrector(std::span<const double> x, std::span<const double> y, const ExtendedMatrix& R,
              const std::vector<Extended>& scale)
        : X(x), Y(y), Upper(R), Scale(scale), Size(static_cast<int>(scale.size())) {
        Powers.resize(X.size() * Size);
        for (std::size_t k = 0; k < X.size(); ++k) {
            Quad power = 1;
            for (int j = 0; j < Size; ++j) {
                Powers[k * Size + j] = power;
                power *= X[k];
            }
        }
    }

    std::vector<Quad> Correction(const std::vector<Quad>& coefficients) const {
        std::vector<Quad> gradient(Size, 0);
        for (std::size_t k = 0; k < X.size(); ++k) {
            const Quad* powers = &Powers[k * Size];
            Quad residual = Y[k];
            for (int j = 0; j < Size; ++j) residual -= coefficients[j] * powers[j];
            for (int j = 0; j < Size; ++j) gradient[j] += powers[j] * residual;
        }
        ExtendedVector g(Size);
        for (int j = 0; j < Size; ++j) g(j) = static_cast<Extended>(gradient[j] / Quad(Scale[j]));
        const auto upper = Upper.triangularView<Eigen::Upper>();
        const ExtendedVector z = upper.solve(upper.transpose().solve(g));
        std::vector<Quad> delta(Size);
        for (int j = 0; j < Size; ++j) delta[j] = Quad(z(j) / Scale[j]);
        return delta;
    }

private:
    std::span<const double> X;
    std::span<const double> Y;
    const ExtendedMatrix& Upper;
    const std::vector<Extended>& Scale;
    int Size;
    std::vector<Quad> Powers;  // x_k^j, row by row
};

// inf - inf and NaN - NaN are NaN, the only values unequal to themselves.
bool IsFinite(Quad v) {
    const Quad difference = v - v;
    return difference == difference;
}

Quad Magnitude(Quad v) { return v < 0 ? -v : v; }

// Whether the scaled normal matrix of the centred x would be at least
// kCenteringGain better conditioned, and how far it would still be. A
// judgement of orders of magnitude: double precision serves (its QR
// resolves the normal matrix's condition up to about 1e30), at a quarter of
// the cost. Beyond that its estimate stops growing well below the extended
// one of the same matrix (x already centred at degree 60: 3e34 against
// 9e40), so a gain is claimed only where the centred estimate is resolved.
void JudgeCentering(std::span<const double> x, int size, Extended condition, CoefficientAccuracy& accuracy) {
    Extended mean = 0;
    for (double v : x) mean += v;
    mean /= Extended(x.size());
    MatrixOf<double> P;
    std::vector<double> scale;
    if (!ScaledPowers(x, mean, size, P, scale)) return;
    const double centred = ConditionOfFactor<double>(TriangularFactor<double>(P));
    accuracy.CenteringHelps = centred <= kResolvedInDouble && centred * kCenteringGain <= condition;
    accuracy.CenteredStillTooIll = !(centred <= kReachableCondition);
}

}  // namespace

CorrectionVerdict JudgeCorrections(Quad fitted, Quad first, Quad second) {
    const Quad error = first + second;
    const Quad exact = fitted + error;
    const bool shrinks = Magnitude(second) <= kShrinkFactor * Magnitude(first) ||
                         Magnitude(second) <= kNegligibleCorrection * Magnitude(exact);
    CorrectionVerdict verdict;
    if (IsFinite(error) && IsFinite(exact) && shrinks) {
        verdict.Vouched = true;
        verdict.ErrorEstimate = static_cast<double>(Magnitude(error));
        verdict.CorrectDigits = CorrectDigitsOf(static_cast<long double>(error), static_cast<long double>(exact));
    }
    return verdict;
}

int CorrectDigitsOf(long double error, long double exact) {
    if (error == 0) return kMaxCorrectDigits;
    if (exact == 0 || !std::isfinite(error)) return 0;
    const long double digits = std::floor(-std::log10(std::fabs(error) / std::fabs(exact)));
    return static_cast<int>(std::clamp(digits, 0.0L, static_cast<long double>(kMaxCorrectDigits)));
}

CoefficientAccuracy EstimateCoefficientAccuracy(std::span<const double> x, std::span<const double> y,
                                                std::span<const double> coefficients) {
    const int size = static_cast<int>(coefficients.size());
    CoefficientAccuracy accuracy;
    accuracy.ErrorEstimate.assign(size, NAN);
    accuracy.CorrectDigits.assign(size, 0);
    accuracy.Vouched.assign(size, false);
    accuracy.StandardErrorFactor.assign(size, std::nullopt);
    if (size == 0 || x.size() != y.size() || x.size() < coefficients.size()) return accuracy;

    ExtendedMatrix P;
    std::vector<Extended> scale;
    if (!ScaledPowers<Extended>(x, 0, size, P, scale)) {
        JudgeCentering(x, size, HUGE_VALL, accuracy);
        return accuracy;
    }
    const ExtendedMatrix R = TriangularFactor<Extended>(P);
    const Extended condition = ConditionOfFactor<Extended>(R);
    if (condition <= kConditionLimit) accuracy.ScaledCondition = static_cast<double>(condition);
    if (!std::isfinite(condition)) {  // rank deficient: nothing to solve with
        JudgeCentering(x, size, condition, accuracy);
        return accuracy;
    }

    // Standard-error factors: [(XᵀX)⁻¹]_ii = [(RᵀR)⁻¹]_ii / scale_i², the
    // squared norm of row i of R⁻¹.
    const std::vector<Extended> inverseDiagonal = InverseGramDiagonal(R);
    for (int i = 0; i < size; ++i) {
        const Extended factor = std::sqrt(inverseDiagonal[i]) / scale[i];
        if (std::isfinite(factor)) accuracy.StandardErrorFactor[i] = static_cast<double>(factor);
    }

    const Corrector corrector(x, y, R, scale);
    std::vector<Quad> computed(coefficients.begin(), coefficients.end());
    const std::vector<Quad> first = corrector.Correction(computed);
    std::vector<Quad> corrected(size);
    for (int i = 0; i < size; ++i) corrected[i] = computed[i] + first[i];
    const std::vector<Quad> second = corrector.Correction(corrected);

    bool anyLost = false;
    for (int i = 0; i < size; ++i) {
        const CorrectionVerdict verdict = JudgeCorrections(computed[i], first[i], second[i]);
        accuracy.Vouched[i] = verdict.Vouched;
        accuracy.ErrorEstimate[i] = verdict.ErrorEstimate;
        accuracy.CorrectDigits[i] = verdict.CorrectDigits;
        anyLost = anyLost || verdict.CorrectDigits == 0;
    }
    if (anyLost) JudgeCentering(x, size, condition, accuracy);
    return accuracy;
}

}  // namespace curvefit
