/*
 * Tests that a Canvas starts white with a black pen, and that MoveTo followed by LineTo paints a
 * Bresenham line that includes its start pixel but not its end pixel, in the pen colour. The tests
 * also check that endpoints far outside the bitmap are clipped without changing which pixels
 * inside it get painted. Drawn builds a fresh canvas for a single segment and Painted collects its
 * non-white pixels. ReferenceLine walks the whole unclipped line in 64 bits, and ReferenceInside
 * keeps the part of that walk that falls inside the bitmap. Results are compared as pixel sets, so
 * painting order and repeated pixels do not matter. For endpoints too far apart to walk, the
 * expected pixels come straight from the rounding rule, and a final test checks that the reference
 * loop obeys the same rule.
 */
#include "platform/canvas.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace curvefit {
namespace {

using PixelSet = std::set<std::pair<int, int>>;

// The painted pixels of a canvas that started white.
PixelSet Painted(const Canvas& canvas) {
    // Scans every pixel row by row, so a pixel painted in clWhite cannot be told apart from an
    // unpainted one and is not collected.
    PixelSet painted;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            if (canvas.Pixel(x, y) != clWhite) painted.insert({x, y});
    return painted;
}

// Textbook Bresenham over the whole line, end pixel excluded: the major axis
// is the one with the larger difference (x on a tie), the error starts at
// 2 dv - du and the minor coordinate steps when it is above 0.
std::vector<std::pair<std::int64_t, std::int64_t>> ReferenceLine(std::int64_t x0, std::int64_t y0,
                                                                 std::int64_t x1, std::int64_t y1) {
    std::vector<std::pair<std::int64_t, std::int64_t>> pixels;
    // Differences and positions are kept in 64 bits, so endpoints near the int limits cannot
    // overflow while the line is walked.
    const std::int64_t dx = std::llabs(x1 - x0);
    const std::int64_t dy = std::llabs(y1 - y0);
    const std::int64_t sx = x1 < x0 ? -1 : 1;
    const std::int64_t sy = y1 < y0 ? -1 : 1;
    std::int64_t x = x0;
    std::int64_t y = y0;
    if (dx >= dy) {
        // Worked example, 0,0 to 6,2: err starts at -2 and goes 2, -6, -2, 2, -6. The minor step
        // happens at k=1 and k=4, giving (0,0) (1,0) (2,1) (3,1) (4,1) (5,2), which is the
        // "shallow" case. The strict > keeps a tie on the start's row. For 0,0 to 4,1, err is 0 at
        // k=2, so (2,0) is painted where the ideal y is 0.5.
        std::int64_t err = 2 * dy - dx;
        // The loop runs exactly du times, so the end pixel is never pushed and a zero-length line
        // yields nothing.
        for (std::int64_t k = 0; k < dx; ++k) {
            pixels.push_back({x, y});
            if (err > 0) {
                y += sy;
                err -= 2 * dx;
            }
            err += 2 * dy;
            x += sx;
        }
    } else {
        std::int64_t err = 2 * dx - dy;
        for (std::int64_t k = 0; k < dy; ++k) {
            pixels.push_back({x, y});
            if (err > 0) {
                x += sx;
                err -= 2 * dy;
            }
            err += 2 * dx;
            y += sy;
        }
    }
    return pixels;
}

// Clips only after walking the whole line, so it shows what a clipping canvas must paint. Its cost
// grows with the line length, which limits it to endpoints within a few million pixels.
PixelSet ReferenceInside(int width, int height, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                         std::int64_t y1) {
    PixelSet inside;
    for (const auto& [x, y] : ReferenceLine(x0, y0, x1, y1))
        if (x >= 0 && x < width && y >= 0 && y < height)
            inside.insert({static_cast<int>(x), static_cast<int>(y)});
    return inside;
}

// Uses a new canvas for every call, so results never carry over from an earlier segment.
PixelSet Drawn(int width, int height, int x0, int y0, int x1, int y1) {
    Canvas canvas(width, height);
    canvas.MoveTo(x0, y0);
    canvas.LineTo(x1, y1);
    return Painted(canvas);
}

TEST(CanvasTest, StartsWhiteWithABlackPen) {
    Canvas canvas;
    EXPECT_EQ(canvas.Width(), 359);
    EXPECT_EQ(canvas.Height(), 334);
    EXPECT_EQ(canvas.PenColor(), clBlack);
    // Bits holds one Rgb for each pixel, width times height entries.
    ASSERT_EQ(canvas.Bits().size(), 359u * 334u);
    for (Rgb pixel : canvas.Bits()) ASSERT_EQ(pixel, clWhite);
}

TEST(CanvasTest, PixelOutsideTheBitmapReadsWhite) {
    Canvas canvas(10, 10);
    // The line runs past both side edges. Only columns 0 to 9 of row 3 are painted, and reading
    // Pixel outside the bitmap returns white instead of failing.
    canvas.MoveTo(-5, 3);
    canvas.LineTo(15, 3);
    EXPECT_EQ(canvas.Pixel(0, 3), clBlack);
    EXPECT_EQ(canvas.Pixel(9, 3), clBlack);
    EXPECT_EQ(canvas.Pixel(-1, 3), clWhite);
    EXPECT_EQ(canvas.Pixel(10, 3), clWhite);
    EXPECT_EQ(canvas.Pixel(3, -1), clWhite);
    EXPECT_EQ(canvas.Pixel(3, 10), clWhite);
}

// The eleven strokes of the figure's axes, drawn with the canvas operations.
TEST(CanvasTest, AxesPaintExactlyTheirPixels) {
    Canvas canvas;
    // Each arrowhead stroke starts at the axis end, so it paints the end pixel that the axis line
    // itself leaves out.
    canvas.MoveTo(12, 220);
    canvas.LineTo(350, 220);
    canvas.LineTo(342, 224);
    canvas.MoveTo(350, 220);
    canvas.LineTo(342, 216);
    canvas.MoveTo(50, 320);
    canvas.LineTo(50, 22);
    canvas.LineTo(46, 30);
    canvas.MoveTo(50, 22);
    canvas.LineTo(54, 30);

    PixelSet expected;
    // Columns 12 to 349 only: the end pixel at 350 is excluded here and comes from the arrowhead
    // strokes.
    for (int x = 12; x <= 349; ++x) expected.insert({x, 220});
    // The vertical axis runs upward from 320 and stops before 22. Pixel (50,22) is painted by the
    // start of the arrowhead stroke drawn from it.
    for (int y = 23; y <= 320; ++y) expected.insert({50, y});
    // Arrowhead strokes: half steps on the minor axis stay with the start.
    const std::vector<std::pair<int, int>> heads = {
        {350, 220}, {349, 220}, {348, 221}, {347, 221}, {346, 222}, {345, 222}, {344, 223}, {343, 223},
        {348, 219}, {347, 219}, {346, 218}, {345, 218}, {344, 217}, {343, 217},
        {50, 22},   {49, 24},   {49, 25},   {48, 26},   {48, 27},   {47, 28},   {47, 29},
        {51, 24},   {51, 25},   {52, 26},   {52, 27},   {53, 28},   {53, 29}};
    expected.insert(heads.begin(), heads.end());
    EXPECT_EQ(Painted(canvas), expected);

    EXPECT_EQ(canvas.Pixel(350, 220), clBlack);  // the start of the upper stroke
    EXPECT_EQ(canvas.Pixel(342, 224), clWhite);
    EXPECT_EQ(canvas.Pixel(342, 216), clWhite);
    EXPECT_EQ(canvas.Pixel(46, 30), clWhite);
    EXPECT_EQ(canvas.Pixel(54, 30), clWhite);
    EXPECT_EQ(canvas.Pixel(11, 220), clWhite);
    EXPECT_EQ(canvas.Pixel(50, 321), clWhite);
}

struct LineCase {
    const char* name;
    int x0, y0, x1, y1;
    std::vector<std::pair<int, int>> pixels;
};

class CanvasLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(CanvasLineTest, PaintsFromTheStartUpToButNotIncludingTheEnd) {
    const LineCase& c = GetParam();
    const PixelSet expected(c.pixels.begin(), c.pixels.end());
    // A 20 by 20 canvas holds every case, so no clipping takes part here.
    EXPECT_EQ(Drawn(20, 20, c.x0, c.y0, c.x1, c.y1), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, CanvasLineTest,
    ::testing::Values(
        LineCase{"right", 2, 5, 6, 5, {{2, 5}, {3, 5}, {4, 5}, {5, 5}}},
        LineCase{"left", 6, 5, 2, 5, {{6, 5}, {5, 5}, {4, 5}, {3, 5}}},
        LineCase{"down", 3, 1, 3, 4, {{3, 1}, {3, 2}, {3, 3}}},
        LineCase{"up", 3, 4, 3, 1, {{3, 4}, {3, 3}, {3, 2}}},
        LineCase{"diagonal", 1, 1, 5, 5, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        LineCase{"antidiagonal", 5, 1, 1, 5, {{5, 1}, {4, 2}, {3, 3}, {2, 4}}},
        LineCase{"shallow", 0, 0, 6, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}}},
        LineCase{"steep", 0, 0, 2, 6, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 5}}},
        LineCase{"steep back", 2, 6, 0, 0, {{2, 6}, {2, 5}, {1, 4}, {1, 3}, {1, 2}, {0, 1}}},
        LineCase{"one step", 7, 7, 8, 7, {{7, 7}}},
        LineCase{"zero length", 7, 7, 7, 7, {}}),
    [](const ::testing::TestParamInfo<LineCase>& info) {
        // Parameter names given to the test framework may not contain spaces, so each space
        // becomes an underscore.
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

TEST(CanvasTest, LineToUsesThePenColourAndMovesTheCurrentPoint) {
    Canvas canvas(20, 20);
    canvas.SetPenColor(clGreen);
    canvas.MoveTo(1, 1);
    canvas.LineTo(4, 1);
    // After LineTo, the current point is the end point, even though that pixel was left unpainted.
    EXPECT_EQ(canvas.PenX(), 4);
    EXPECT_EQ(canvas.PenY(), 1);
    canvas.SetPenColor(clBlue);
    canvas.LineTo(4, 3);  // continues from the end of the first line
    EXPECT_EQ(canvas.Pixel(1, 1), clGreen);
    EXPECT_EQ(canvas.Pixel(3, 1), clGreen);
    // The first line skips (4,1), and the blue line starting there paints it.
    EXPECT_EQ(canvas.Pixel(4, 1), clBlue);
    EXPECT_EQ(canvas.Pixel(4, 2), clBlue);
    EXPECT_EQ(canvas.Pixel(4, 3), clWhite);
    // A far endpoint is stored as given, without clipping, as the next start point.
    canvas.LineTo(-3000000, 2000000);
    EXPECT_EQ(canvas.PenX(), -3000000);
    EXPECT_EQ(canvas.PenY(), 2000000);
}

TEST(CanvasTest, MoveToPaintsNothing) {
    Canvas canvas(20, 20);
    canvas.MoveTo(3, 3);
    canvas.MoveTo(8, 9);
    EXPECT_EQ(canvas.PenX(), 8);
    EXPECT_EQ(canvas.PenY(), 9);
    EXPECT_TRUE(Painted(canvas).empty());
}

TEST(CanvasTest, ObserverHearsOfEveryLineTo) {
    class Counter : public CanvasObserver {
    public:
        void CanvasChanged() override { ++Calls; }
        int Calls = 0;
    } counter;
    Canvas canvas(20, 20);
    canvas.SetObserver(&counter);
    canvas.MoveTo(1, 1);
    // MoveTo does not notify the observer.
    EXPECT_EQ(counter.Calls, 0);
    canvas.LineTo(5, 5);
    // A zero-length LineTo paints nothing but still notifies, and so does the next call, which
    // lies wholly outside the bitmap.
    canvas.LineTo(5, 5);
    canvas.LineTo(-100, -100);
    EXPECT_EQ(counter.Calls, 3);
}

TEST(CanvasTest, FarEndpointsPaintWhatTheWholeLinePaints) {
    const int W = 359, H = 334;
    // Endpoints a million pixels away still let the reference walk about two million steps, so the
    // clipped result can be checked exactly, in both directions.
    EXPECT_EQ(Drawn(W, H, -1000000, 5, 1000000, 7), ReferenceInside(W, H, -1000000, 5, 1000000, 7));
    EXPECT_EQ(Drawn(W, H, 1000000, 7, -1000000, 5), ReferenceInside(W, H, 1000000, 7, -1000000, 5));
    EXPECT_EQ(Drawn(W, H, 100, -1000000, 103, 1000000),
              ReferenceInside(W, H, 100, -1000000, 103, 1000000));
    EXPECT_EQ(Drawn(W, H, -999999, -1000000, 1000000, 999999),
              ReferenceInside(W, H, -999999, -1000000, 1000000, 999999));
    // The horizontal case paints its whole row.
    EXPECT_EQ(Drawn(W, H, -1000000, 5, 1000000, 5).size(), static_cast<std::size_t>(W));
}

TEST(CanvasTest, RandomSegmentsMatchTheUnclippedReference) {
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> far(-2000, 2000);
    std::uniform_int_distribution<int> near(-40, 400);
    const int W = 359, H = 334;
    for (int i = 0; i < 3000; ++i) {
        // Mostly far-flung endpoints, some close to or inside the bitmap.
        auto pick = [&] { return i % 3 == 0 ? near(random) : far(random); };
        const int x0 = pick(), y0 = pick(), x1 = pick(), y1 = pick();
        // The streamed segment is printed only on failure, so a failing case can be replayed.
        ASSERT_EQ(Drawn(W, H, x0, y0, x1, y1), ReferenceInside(W, H, x0, y0, x1, y1))
            << "(" << x0 << "," << y0 << ") -> (" << x1 << "," << y1 << ")";
    }
}

TEST(CanvasTest, SmallBitmapsClipOnEverySide) {
    std::mt19937 random(7);
    // Coordinates from -12 to 12 around a 5 by 3 bitmap make lines cross each edge and corner, and
    // often miss the bitmap entirely.
    std::uniform_int_distribution<int> coord(-12, 12);
    for (int i = 0; i < 3000; ++i) {
        const int x0 = coord(random), y0 = coord(random), x1 = coord(random), y1 = coord(random);
        ASSERT_EQ(Drawn(5, 3, x0, y0, x1, y1), ReferenceInside(5, 3, x0, y0, x1, y1))
            << "(" << x0 << "," << y0 << ") -> (" << x1 << "," << y1 << ")";
    }
}

// The pixel at major step k lies at k dv / du rounded to the nearest integer,
// half way rounding towards the start: checked directly for lines whose
// whole length no reference loop could walk.
TEST(CanvasTest, ExtremeEndpointsFollowTheRoundingOfTheIdealLine) {
    struct Segment {
        int x0, y0, x1, y1;
    };
    const Segment segments[] = {
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX},  {INT_MAX, 100, INT_MIN, 200},
        {INT_MIN, 5, INT_MAX, 7},              {-7, INT_MIN, 300, INT_MAX},
        {INT_MIN, INT_MAX, INT_MAX, INT_MIN},  {INT_MAX, -1000000000, -1000000000, 999999937},
        {-123456789, 170, 987654321, 160},     {180, -2000000000, 181, 2000000000},
    };
    const int W = 359, H = 334;
    for (const Segment& s : segments) {
        const PixelSet drawn = Drawn(W, H, s.x0, s.y0, s.x1, s.y1);
        const std::int64_t dx = std::int64_t(s.x1) - s.x0, dy = std::int64_t(s.y1) - s.y0;
        const bool xMajor = std::llabs(dx) >= std::llabs(dy);
        const std::int64_t du = std::llabs(xMajor ? dx : dy), dv = std::llabs(xMajor ? dy : dx);
        const std::int64_t u0 = xMajor ? s.x0 : s.y0, v0 = xMajor ? s.y0 : s.x0;
        const std::int64_t su = (xMajor ? dx : dy) < 0 ? -1 : 1, sv = (xMajor ? dy : dx) < 0 ? -1 : 1;
        PixelSet expected;
        // Walks only the major-axis positions inside the bitmap. k is the step number from the
        // start, and positions outside 0 to du-1 are skipped because the line does not reach them.
        for (std::int64_t u = 0; u < (xMajor ? W : H); ++u) {
            const std::int64_t k = (u - u0) * su;
            if (k < 0 || k >= du) continue;
            // k times dv can be close to 2^64, for example du = dv = 2^32 - 1 from INT_MIN to
            // INT_MAX, so the product is taken in 128 bits.
            __extension__ using Wide = __int128;
            const Wide product = Wide(k) * dv;
            std::int64_t m = static_cast<std::int64_t>(product / du);
            // Rounds up only when the remainder is more than half of du. An exact half stays on
            // the start side, as the strict err > 0 does in ReferenceLine.
            if (2 * (product % du) > du) ++m;
            const std::int64_t v = v0 + sv * m;
            if (v < 0 || v >= (xMajor ? H : W)) continue;
            expected.insert(xMajor ? std::pair<int, int>(int(u), int(v)) : std::pair<int, int>(int(v), int(u)));
        }
        EXPECT_EQ(drawn, expected) << "(" << s.x0 << "," << s.y0 << ") -> (" << s.x1 << "," << s.y1 << ")";
    }
    // A horizontal line spanning the whole int range still paints exactly W pixels.
    EXPECT_EQ(Drawn(W, H, INT_MIN, 17, INT_MAX, 17).size(), static_cast<std::size_t>(W));
}

// The reference loop itself rounds the ideal line as described above.
TEST(CanvasTest, ReferenceLineRoundsHalfStepsTowardsTheStart) {
    std::mt19937 random(99);
    // Coordinates up to 60 keep k times dv well within 64 bits, so plain integer arithmetic is
    // exact here.
    std::uniform_int_distribution<int> coord(-60, 60);
    for (int i = 0; i < 2000; ++i) {
        const std::int64_t x0 = coord(random), y0 = coord(random), x1 = coord(random), y1 = coord(random);
        const auto line = ReferenceLine(x0, y0, x1, y1);
        const std::int64_t dx = x1 - x0, dy = y1 - y0;
        const bool xMajor = std::llabs(dx) >= std::llabs(dy);
        const std::int64_t du = std::llabs(xMajor ? dx : dy), dv = std::llabs(xMajor ? dy : dx);
        // One pixel per major step, with the end pixel excluded.
        ASSERT_EQ(static_cast<std::int64_t>(line.size()), du);
        for (std::int64_t k = 0; k < du; ++k) {
            const std::int64_t m = (k * dv) / du + (2 * ((k * dv) % du) > du ? 1 : 0);
            const std::int64_t minor = xMajor ? line[k].second - y0 : line[k].first - x0;
            ASSERT_EQ(std::llabs(minor), m);
        }
    }
}

}  // namespace
}  // namespace curvefit
