// The program's elimination and back substitution leave out the operations
// that cannot change a bit. Here they are run side by side with the plain
// loops on thousands of random systems and must agree bit for bit: the whole
// matrix (inside and beyond the system), the whole solution vector, and the
// error raised, with the state it leaves.
#include "core/solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/computation_state.h"
#include "platform/checked_math.h"
#include "platform/exception.h"
#include "platform/power.h"

namespace curvefit {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kScale = 4;  // the sanitized build runs a quarter of the systems
#else
constexpr int kScale = 1;
#endif

constexpr const char* kZeroDivide = "Floating point division by zero";
constexpr const char* kInvalidOp = "Invalid floating point operation";
constexpr const char* kOverflow = "Floating point overflow";

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kDenormal = std::numeric_limits<double>::denorm_min();
constexpr double kLargest = std::numeric_limits<double>::max();
constexpr double kSignalingNaN = std::numeric_limits<double>::signaling_NaN();

struct Workspace {
    AugmentedMatrix M;
    SolutionVector X;
};

bool IsNegativeZero(double v) { return v == 0.0 && std::signbit(v); }

class Random {
public:
    explicit Random(std::uint64_t seed) : engine(seed) {}
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine); }
    double Real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(engine); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(engine); }
    double SignedZero() { return Chance(0.5) ? -0.0 : 0.0; }
    template <typename T>
    T Pick(std::initializer_list<T> values) {
        return *(values.begin() + Int(0, static_cast<int>(values.size()) - 1));
    }

private:
    std::mt19937_64 engine;
};

// The last row index: mostly small systems, some up to `largest`.
int RandomLastRow(Random& random, int largest = kSolutionLength - 1) {
    const int bucket = random.Int(0, 19);
    if (bucket < 10) return random.Int(0, 12);
    if (bucket < 17) return random.Int(13, 60);
    return random.Int(61, largest);
}

double RandomThreshold(Random& random) { return random.Chance(0.5) ? kSplineExchangeThreshold : 0.0; }

// ---- Spline systems from random points, per the program's row layout ----

std::vector<double> RandomAbscissas(Random& random, int n) {
    std::vector<double> x;
    switch (random.Int(0, 4)) {
        case 0: {  // consecutive integers: x_1 = 2 x_0 and zero pivots, often a point at 0
            const int start = random.Int(-4, 4);
            for (int i = 0; i < n; ++i) x.push_back(start + i);
            break;
        }
        case 1:  // random integers
            while (static_cast<int>(x.size()) < n) x.push_back(random.Int(-80, 80));
            break;
        case 2: {  // reals of one scale
            const double scale = random.Pick({1.0, 10.0, 1000.0});
            while (static_cast<int>(x.size()) < n) x.push_back(random.Real(-scale, scale));
            break;
        }
        case 3:  // reals and a point at 0 or -0
            while (static_cast<int>(x.size()) + 1 < n) x.push_back(random.Real(-5, 5));
            x.push_back(random.SignedZero());
            break;
        default:  // wide magnitudes: powers that overflow or underflow
            while (static_cast<int>(x.size()) < n)
                x.push_back((random.Chance(0.5) ? -1 : 1) * std::pow(10.0, random.Real(-120, 120)));
            break;
    }
    // A zero and an equal x would be a repeated point; keep the first of each value.
    std::sort(x.begin(), x.end());
    x.erase(std::unique(x.begin(), x.end()), x.end());
    while (x.size() < 2) x.push_back(x.empty() ? 1.0 : x.back() + 1.0);
    for (double& value : x)
        if (value == 0.0) value = random.SignedZero();  // a point read as "0" or "-0"
    return x;
}

double RandomOrdinate(Random& random) {
    switch (random.Int(0, 5)) {
        case 0: return random.SignedZero();
        case 1: return random.Int(-5, 5);
        case 2: return random.Chance(0.05) ? random.Pick({1e300, -1e300, kLargest}) : random.Real(-1e6, 1e6);
        default: return random.Real(-10, 10);
    }
}

// Writes the natural-spline equations through the points as the load does:
// powers by Power, products by Mul, each entry stored once. Returns L.
int AssembleSpline(AugmentedMatrix& M, const std::vector<double>& x, const std::vector<double>& y) {
    const int n = static_cast<int>(x.size());
    const int N = 4 * (n - 1);
    for (int r = 0; r < N; ++r)
        for (int c = 0; c <= N; ++c) M[r][c] = 0.0;
    for (int i = 0; i + 1 < n; ++i) {
        const int c = 4 * i;
        for (int end = 0; end < 2; ++end) {
            double* row = M[end == 0 ? c + 3 : c + 2];
            const double xe = x[i + end];
            row[c] = Store(Power(xe, 3.0));
            row[c + 1] = Store(Power(xe, 2.0));
            row[c + 2] = xe;
            row[c + 3] = 1.0;
            row[N] = y[i + end];
        }
    }
    M[1][0] = Store(Mul(6.0, x[0]));
    M[1][1] = 2.0;
    const int last = 4 * (n - 2);
    M[last][last] = Store(Mul(6.0, x[n - 1]));
    M[last][last + 1] = 2.0;
    for (int q = 0; q + 2 < n; ++q) {
        const int c = 4 * q;
        const double xi = x[q + 1];
        M[c][c] = Store(Mul(3.0, Power(xi, 2.0)));
        M[c][c + 1] = Store(Mul(2.0, xi));
        M[c][c + 2] = 1.0;
        M[c][c + 4] = Store(Mul(-3.0, Power(xi, 2.0)));
        M[c][c + 5] = Store(Mul(-2.0, xi));
        M[c][c + 6] = -1.0;
        M[c + 5][c] = Store(Mul(6.0, xi));
        M[c + 5][c + 1] = 2.0;
        M[c + 5][c + 4] = Store(Mul(-6.0, xi));
        M[c + 5][c + 5] = -2.0;
    }
    return N - 1;
}

// ---- General systems ----

enum class Entries { kReals, kSmallIntegers, kTiny, kWide };

double RandomEntry(Random& random, Entries entries) {
    switch (entries) {
        case Entries::kReals: return random.Real(-1, 1);
        case Entries::kSmallIntegers: return random.Int(-3, 3);  // exact zeros and cancellations
        case Entries::kTiny:  // products far below the smallest double round to -0 or +0
            return random.Chance(0.5) ? random.Int(-3, 3) : random.Real(-1, 1) * std::pow(10.0, random.Int(-200, -140));
        case Entries::kWide: return random.Real(-1, 1) * std::pow(2.0, random.Int(-1074, 1023));
    }
    return 0.0;
}

// Dense (density 1) or sparse. Banded systems keep their zeros through the
// elimination apart from the residues left of the diagonal; with no band
// below the diagonal the elimination changes nothing and the back
// substitution meets the zeros.
void FillGeneral(Random& random, AugmentedMatrix& M, int L, double density, int lowerBand, int upperBand,
                 Entries entries, double negativeZeroShare) {
    for (int r = 0; r <= L; ++r) {
        for (int c = 0; c <= L + 1; ++c) {
            const bool inBand = c == L + 1 || (c <= r && r - c <= lowerBand) || (c > r && c - r <= upperBand);
            const bool nonzero = inBand && (r == c || random.Chance(density));
            M[r][c] = nonzero ? RandomEntry(random, entries) : (random.Chance(negativeZeroShare) ? -0.0 : 0.0);
        }
    }
}

void RandomGeneral(Random& random, AugmentedMatrix& M, int L) {
    const Entries entries = random.Pick({Entries::kReals, Entries::kSmallIntegers, Entries::kSmallIntegers,
                                         Entries::kTiny, Entries::kWide});
    const double density = random.Pick({1.0, 0.6, 0.3, 0.1});
    const int lowerBand = random.Pick({0, random.Int(1, 6), L + 1, L + 1});
    const int upperBand = random.Chance(0.5) ? random.Int(1, 6) : L + 1;
    const double negativeZeroShare = random.Pick({0.0, 0.1, 0.5, 1.0});
    FillGeneral(random, M, L, density, lowerBand, upperBand, entries, negativeZeroShare);
}

// Banded systems whose band moves: each row starts at its own column near
// the diagonal (now and then right of it, or at column 0), pivots are often
// zero or small against the entries below them, so that exchanges bring up
// rows of other spans, and the elimination spreads each row's residues
// left as it fills it in.
void RandomShiftingBand(Random& random, AugmentedMatrix& M, int L, Entries entries) {
    const double zeroRows = random.Pick({0.0, 0.0, 0.0, 0.02});
    for (int r = 0; r <= L; ++r) {
        for (int c = 0; c <= L + 1; ++c) M[r][c] = 0.0;
        if (random.Chance(zeroRows)) continue;
        const int start = random.Chance(0.05) ? 0 : std::clamp(r + random.Int(-6, 1), 0, L);
        const int end = std::min(L, start + random.Int(0, 8));
        for (int c = start; c <= end; ++c)
            if (c == start || random.Chance(0.75)) M[r][c] = RandomEntry(random, entries);
        if (random.Chance(0.15)) M[r][r] = random.Chance(0.5) ? 0.0 : 1e-6 * RandomEntry(random, entries);
        M[r][L + 1] = RandomEntry(random, entries);
    }
}

// Singular or nearly so: repeated and scaled rows, zero rows and columns,
// zero pivots.
void MakeSingular(Random& random, AugmentedMatrix& M, int L) {
    if (L < 1) {
        M[0][0] = random.SignedZero();
        return;
    }
    const int a = random.Int(0, L), b = random.Int(0, L);
    switch (random.Int(0, 5)) {
        case 0:  // a repeated row
            if (a != b) std::memcpy(M[b], M[a], sizeof(double) * (L + 2));
            break;
        case 1:  // a row twice another, exactly
            if (a != b)
                for (int c = 0; c <= L + 1; ++c) M[b][c] = 2 * M[a][c];
            break;
        case 2:  // a zero column
            for (int r = 0; r <= L; ++r) M[r][a] = random.SignedZero();
            break;
        case 3:  // a zero row
            for (int c = 0; c <= L + 1; ++c) M[a][c] = random.SignedZero();
            break;
        case 4:  // zero pivots
            for (int k = 0; k <= L; ++k)
                if (random.Chance(0.3)) M[k][k] = random.SignedZero();
            break;
        default:  // a repeated column
            if (a != b)
                for (int r = 0; r <= L; ++r) M[r][b] = M[r][a];
            break;
    }
}

// Non-finite and extreme values in random places, a whole row of them now
// and then (a non-finite pivot row).
void AddSpecialValues(Random& random, AugmentedMatrix& M, int L) {
    const int count = random.Int(1, 4);
    for (int i = 0; i < count; ++i) {
        const double value = random.Pick({kInf, -kInf, kNaN, -kNaN, kSignalingNaN, 1e300, -1e300, kLargest,
                                           1e-300, -kDenormal, kDenormal, -0.0});
        const int r = random.Int(0, L);
        if (random.Chance(0.2)) {
            for (int c = 0; c <= L + 1; ++c)
                if (M[r][c] != 0.0) M[r][c] = value;
        } else {
            M[r][random.Int(0, L + 1)] = value;
        }
    }
}

// ---- Running both and comparing ----

std::string Fault(const char* stage, const std::exception& error) {
    return std::string(stage) + ": " + error.what() + " (" + typeid(error).name() + ")";
}

// The plain loops, and the program's solve through either of its entries:
// each operation on its own, or the elimination handing what it recorded of
// the rows to the back substitution, as Run does.
enum class Solver { kPlain, kProgram, kProgramWithReach };

// The error, if any, as "<stage>: <message> (<type>)"; empty when solved.
std::string Solve(Solver solver, Workspace& w, int L, double threshold) {
    EliminatedRows rows;
    try {
        switch (solver) {
            case Solver::kPlain: ForwardEliminateDense(w.M, L, threshold); break;
            case Solver::kProgram: ForwardEliminate(w.M, L, threshold); break;
            case Solver::kProgramWithReach: ForwardEliminate(w.M, L, threshold, rows); break;
        }
    } catch (const std::exception& error) {
        return Fault("elimination", error);
    }
    try {
        switch (solver) {
            case Solver::kPlain: BackSubstituteDense(w.M, L, w.X); break;
            case Solver::kProgram: BackSubstitute(w.M, L, w.X); break;
            case Solver::kProgramWithReach: BackSubstitute(w.M, L, w.X, rows); break;
        }
    } catch (const std::exception& error) {
        return Fault("back substitution", error);
    }
    return "";
}

std::ptrdiff_t FirstDifference(const double* a, const double* b, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        if (std::bit_cast<std::uint64_t>(a[i]) != std::bit_cast<std::uint64_t>(b[i])) return static_cast<std::ptrdiff_t>(i);
    return -1;
}

struct Coverage {
    std::map<std::string, int> outcomes;  // fault text (or "solved") -> systems
    int exchangesThatMatter = 0;          // spline systems whose result depends on the threshold
    int inputsWithNegativeZero = 0;
    int negativeZerosTurnedPositive = 0;  // systems where an input -0 ends as +0
    int systems = 0;
};

class DifferentialTest : public testing::Test {
protected:
    void SetUp() override { previousHook = SetPowerReportHook({}); }
    void TearDown() override { SetPowerReportHook(previousHook); }

    // Fills the whole input with a background that the solvers must not
    // touch; the generator then writes the system.
    void PrepareInput(Random& random) {
        const double background = random.Pick({7.5, -0.0, kNaN, kInf});
        std::fill(&input->M[0][0], &input->M[0][0] + kMatrixRows * kRowLength, background);
        for (int i = 0; i < kSolutionLength; ++i) input->X[i] = 1000.0 + i;
    }

    void Compare(const std::string& label, int L, double threshold, bool checkThreshold = false) {
        ++coverage.systems;
        const double* in = &input->M[0][0];
        bool holdsNegativeZero = false;
        for (int r = 0; r <= L; ++r)
            for (int c = 0; c <= L + 1; ++c) holdsNegativeZero |= IsNegativeZero(input->M[r][c]);
        coverage.inputsWithNegativeZero += holdsNegativeZero;

        std::memcpy(dense.get(), input.get(), sizeof(Workspace));
        const std::string denseFault = Solve(Solver::kPlain, *dense, L, threshold);
        ++coverage.outcomes[denseFault.empty() ? "solved" : denseFault];

        const double* dm = &dense->M[0][0];
        bool turned = false;
        for (int i = 0; i < kMatrixRows * kRowLength; ++i) turned |= IsNegativeZero(in[i]) && dm[i] == 0.0 && !std::signbit(dm[i]);
        coverage.negativeZerosTurnedPositive += turned;

        for (const Solver solver : {Solver::kProgram, Solver::kProgramWithReach}) {
            std::memcpy(fast.get(), input.get(), sizeof(Workspace));
            const std::string fastFault = Solve(solver, *fast, L, threshold);
            const double* fm = &fast->M[0][0];
            const std::ptrdiff_t matrixAt = FirstDifference(dm, fm, kMatrixRows * kRowLength);
            const std::ptrdiff_t solutionAt = FirstDifference(dense->X, fast->X, kSolutionLength);
            if (denseFault == fastFault && matrixAt < 0 && solutionAt < 0) continue;
            std::ostringstream what;
            what << label << " (L = " << L << ", t = " << threshold << ", "
                 << (solver == Solver::kProgram ? "each operation" : "with the rows' reach") << "): ";
            if (denseFault != fastFault)
                what << "dense " << (denseFault.empty() ? "solved" : denseFault) << ", fast "
                     << (fastFault.empty() ? "solved" : fastFault) << "; ";
            if (matrixAt >= 0)
                what << "M[" << matrixAt / kRowLength << "][" << matrixAt % kRowLength << "] dense " << dm[matrixAt]
                     << " fast " << fm[matrixAt] << " (input " << in[matrixAt] << "); ";
            if (solutionAt >= 0)
                what << "X[" << solutionAt << "] dense " << dense->X[solutionAt] << " fast " << fast->X[solutionAt];
            if (++failures <= 10) ADD_FAILURE() << what.str();
        }

        // Without any exchange the threshold changes nothing; a different
        // result shows that an exchange happened.
        if (checkThreshold && threshold > 0.0) {
            std::memcpy(fast.get(), input.get(), sizeof(Workspace));
            const std::string unexchanged = Solve(Solver::kProgram, *fast, L, 0.0);
            if (unexchanged != denseFault || std::memcmp(dense->M, fast->M, sizeof(AugmentedMatrix)) != 0)
                ++coverage.exchangesThatMatter;
        }
    }

    // Systems whose plain solve ended with this error, in this stage when given.
    int Faults(const char* message, const char* stage = "") const {
        int n = 0;
        for (const auto& [text, count] : coverage.outcomes)
            if (text.starts_with(stage) && text.find(message) != std::string::npos) n += count;
        return n;
    }
    int Solved() const { return coverage.outcomes.count("solved") ? coverage.outcomes.at("solved") : 0; }

    std::unique_ptr<Workspace> input = std::make_unique<Workspace>();
    std::unique_ptr<Workspace> dense = std::make_unique<Workspace>();
    std::unique_ptr<Workspace> fast = std::make_unique<Workspace>();
    Coverage coverage;
    int failures = 0;
    PowerReportHook previousHook;
};

// Each test also checks that its data reach what the solver has to get
// right: solved systems, each kind of error, exchanges, -0 entries. The
// counts are well below what the fixed seeds give.
TEST_F(DifferentialTest, SplineSystemsFromRandomPoints) {
    for (int i = 0; i < 800 / kScale; ++i) {
        Random random(0x5eed0000u + i);
        PrepareInput(random);
        const int n = random.Chance(0.2) ? kMaxSplinePoints : random.Int(2, kMaxSplinePoints);
        const std::vector<double> x = RandomAbscissas(random, n);
        std::vector<double> y;
        for (std::size_t k = 0; k < x.size(); ++k) y.push_back(RandomOrdinate(random));
        const int L = AssembleSpline(input->M, x, y);
        Compare("spline system " + std::to_string(i), L, RandomThreshold(random), true);
    }
    EXPECT_EQ(failures, 0);
    EXPECT_GE(Solved(), 150 / kScale);
    EXPECT_GE(Faults(kZeroDivide, "elimination"), 40 / kScale);
    EXPECT_GE(Faults(kInvalidOp, "elimination"), 40 / kScale);
    EXPECT_GE(Faults(kOverflow), 20 / kScale);
    EXPECT_GE(coverage.exchangesThatMatter, 100 / kScale);
    EXPECT_GE(coverage.inputsWithNegativeZero, 200 / kScale);
    EXPECT_GE(coverage.negativeZerosTurnedPositive, 100 / kScale);
}

TEST_F(DifferentialTest, RandomDenseAndSparseSystems) {
    for (int i = 0; i < 600 / kScale; ++i) {
        Random random(0xd15e0000u + i);
        PrepareInput(random);
        const int L = RandomLastRow(random);
        RandomGeneral(random, input->M, L);
        Compare("general system " + std::to_string(i), L, RandomThreshold(random));
    }
    EXPECT_EQ(failures, 0);
    EXPECT_GE(Solved(), 100 / kScale);
    EXPECT_GE(Faults("", "elimination"), 100 / kScale);
    EXPECT_GE(Faults("", "back substitution"), 15 / kScale);
    EXPECT_GE(coverage.negativeZerosTurnedPositive, 100 / kScale);
}

// The elimination keeps each row's span as it goes: exchanges swap spans,
// fill-in widens them, residues left of the diagonal reach further left.
TEST_F(DifferentialTest, SystemsWhoseBandMoves) {
    int filledIn = 0;  // systems where a row's first entry moved left
    for (int i = 0; i < 500 / kScale; ++i) {
        Random random(0xba4d0000u + i);
        PrepareInput(random);
        const int L = RandomLastRow(random);
        const Entries entries = random.Pick({Entries::kReals, Entries::kReals, Entries::kSmallIntegers, Entries::kTiny});
        RandomShiftingBand(random, input->M, L, entries);
        Compare("shifting band " + std::to_string(i), L, random.Pick({kSplineExchangeThreshold, 0.5, 1.0, 0.0}), true);
        bool moved = false;
        for (int r = 0; r <= L && !moved; ++r) {
            int before = 0, after = 0;
            while (before <= L && input->M[r][before] == 0.0) ++before;
            while (after <= L && dense->M[r][after] == 0.0) ++after;
            moved = after < before;
        }
        filledIn += moved;
    }
    EXPECT_EQ(failures, 0);
    EXPECT_GE(Solved(), 80 / kScale);
    EXPECT_GE(Faults("", "elimination"), 140 / kScale);
    EXPECT_GE(coverage.exchangesThatMatter, 160 / kScale);
    EXPECT_GE(filledIn, 180 / kScale);
}

TEST_F(DifferentialTest, SingularSystems) {
    for (int i = 0; i < 400 / kScale; ++i) {
        Random random(0x51a60000u + i);
        PrepareInput(random);
        const int L = RandomLastRow(random);
        RandomGeneral(random, input->M, L);
        MakeSingular(random, input->M, L);
        Compare("singular system " + std::to_string(i), L, RandomThreshold(random));
    }
    EXPECT_EQ(failures, 0);
    EXPECT_GE(Faults(kZeroDivide), 20 / kScale);
    EXPECT_GE(Faults(kInvalidOp), 80 / kScale);
}

TEST_F(DifferentialTest, SystemsWithInfinitiesNaNsAndExtremes) {
    for (int i = 0; i < 500 / kScale; ++i) {
        Random random(0x5bec0000u + i);
        PrepareInput(random);
        // Rows of NaNs and infinities take the slow path of the hardware;
        // the larger sizes are covered above.
        const int L = RandomLastRow(random, 100);
        RandomGeneral(random, input->M, L);
        AddSpecialValues(random, input->M, L);
        Compare("system with special values " + std::to_string(i), L, RandomThreshold(random));
    }
    EXPECT_EQ(failures, 0);
    EXPECT_GE(Solved(), 60 / kScale);
    EXPECT_GE(Faults(kOverflow), 25 / kScale);
    EXPECT_GE(Faults(kInvalidOp), 80 / kScale);
}

// The cases the shortcuts hinge on, each written out once.
struct EdgeCase {
    const char* name;
    std::vector<std::vector<double>> rows;
    double threshold;
    const char* plainOutcome = nullptr;  // how the plain loops end, where the case is built for it
};

void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

class DifferentialEdgeTest : public DifferentialTest, public testing::WithParamInterface<EdgeCase> {};

TEST_P(DifferentialEdgeTest, AgreesWithThePlainLoops) {
    const auto& rows = GetParam().rows;
    std::fill(&input->M[0][0], &input->M[0][0] + kMatrixRows * kRowLength, 0.0);
    std::fill(std::begin(input->X), std::end(input->X), 5.0);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c) input->M[r][c] = rows[r][c];
    Compare(GetParam().name, static_cast<int>(rows.size()) - 1, GetParam().threshold);
    EXPECT_EQ(failures, 0);
    if (GetParam().plainOutcome != nullptr) {
        ASSERT_EQ(coverage.outcomes.size(), 1u);
        EXPECT_TRUE(coverage.outcomes.begin()->first.starts_with(GetParam().plainOutcome))
            << coverage.outcomes.begin()->first;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DifferentialEdgeTest,
    testing::Values(
        // Row 1 has a zero factor and a -0 under a -0 product: -0 - (-0) = +0.
        EdgeCase{"NegativeZeroUnderZeroFactor", {{1, -0.0, 1}, {0, -0.0, 1}}, 0.0},
        // Nonzero factor, -0 under a zero pivot-row entry.
        EdgeCase{"NegativeZeroUnderZeroPivotEntry", {{1, 0.0, 1}, {-2, -0.0, 1}}, 0.0},
        // 0 * inf in the pivot row with a zero factor.
        EdgeCase{"InfinityInPivotRowZeroFactor", {{1, kInf, 1}, {0, 1, 1}}, 0.0},
        // NaN in the pivot row with a zero factor.
        EdgeCase{"NaNInPivotRowZeroFactor", {{1, kNaN, 1}, {0, 1, 1}}, 0.0},
        // A signaling NaN below a zero pivot-row entry: the update quiets it.
        EdgeCase{"SignalingNaNUnderZeroPivotEntry", {{1, 0, 1}, {2, kSignalingNaN, 1}}, 0.0},
        // An infinity in a row below, under a zero pivot-row entry.
        EdgeCase{"InfinityUnderZeroPivotEntry", {{1, 0, 1}, {2, kInf, 1}}, 0.0},
        // A tiny product rounds the difference to -0 on the store, and a
        // later zero product must turn it to +0.
        EdgeCase{"NegativeZeroFromUnderflow", {{1, 0, 1e-200, 1}, {0, 1, 0, 1}, {1e-200, -1, 0, 0}}, 0.0},
        // Zero pivot with a zero below: 0 / 0 at the first factor.
        EdgeCase{"ZeroOverZeroPivot", {{0, 1, 1}, {0, 1, 2}}, 0.0},
        // Zero pivot with a -0 below.
        EdgeCase{"NegativeZeroOverZeroPivot", {{-0.0, 1, 1}, {-0.0, 1, 2}}, 1e-3},
        // A tiny product rounds the right-hand side of row 2 to -0 in step 0
        // (1e-200 * 1e-200); in step 1 row 2 holds +0 under the pivot, so
        // only the plain loop's update -0 - (-1 * +0) = +0 reaches it, and
        // then X[2] = +0: the elimination must see the -0 on the right.
        EdgeCase{"NegativeZeroFromUnderflowOnTheRight",
                 {{1, 0, 0, 1e-200}, {0, 1, 0, -1}, {1e-200, 0, 1, 0}},
                 0.0,
                 "solved"},
        // Row 0's pivot is exchanged for row 1's 4, and row 1's 1.7e308
        // comes up with it: the pivot row's magnitude bound must come along,
        // or row 2's update, -1e307 - 1.7e308, would look safe and go
        // unchecked to -inf where the plain loop raises the overflow.
        EdgeCase{"ExchangeBringsItsBoundAlong",
                 {{0, 1, 1}, {4, 1.7e308, 0}, {4, -1e307, 1}},
                 1e-3,
                 "elimination: Floating point overflow"},
        // The back substitution sum becomes -0 by underflow and meets a zero entry.
        EdgeCase{"BackSubstitutionSumUnderflowsToNegativeZero",
                 {{1, -1e-200, 0.0, -0.0}, {0, 1, 0, 1e-200}, {0, 0, 1, 1}},
                 0.0}),
    [](const testing::TestParamInfo<EdgeCase>& info) { return info.param.name; });

}  // namespace
}  // namespace curvefit
