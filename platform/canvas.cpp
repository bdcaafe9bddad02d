#include "platform/canvas.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace curvefit {

namespace {

// Products of two coordinate differences can exceed 64 bits.
__extension__ typedef __int128 Wide;

// floor(a / b) and ceil(a / b) for b > 0.
Wide FloorDiv(Wide a, Wide b) {
    Wide q = a / b;
    if ((a % b != 0) && (a < 0)) --q;
    return q;
}
Wide CeilDiv(Wide a, Wide b) {
    Wide q = a / b;
    if ((a % b != 0) && (a > 0)) ++q;
    return q;
}

// The steps k of a walk u0 + su * k (k = 0, 1, ...) that land in [0, limit - 1].
void StepsInside(std::int64_t u0, int su, std::int64_t limit, std::int64_t& first,
                 std::int64_t& last) {
    if (su > 0) {
        first = -u0;
        last = limit - 1 - u0;
    } else {
        first = u0 - (limit - 1);
        last = u0;
    }
}

}  // namespace

Canvas::Canvas(int width, int height)
    : W(std::max(width, 0)),
      H(std::max(height, 0)),
      Data(static_cast<std::size_t>(W) * static_cast<std::size_t>(H), clWhite) {}

void Canvas::MoveTo(int x, int y) {
    CurX = x;
    CurY = y;
}

Rgb Canvas::Pixel(int x, int y) const {
    if (x < 0 || x >= W || y < 0 || y >= H) return clWhite;
    return Data[static_cast<std::size_t>(y) * static_cast<std::size_t>(W) +
                static_cast<std::size_t>(x)];
}

// Bresenham line from the current point to (x, y), end pixel left unpainted.
//
// With u the major axis (the one with the larger |difference|; x when both are
// equal) and v the minor one, du = |u1 - u0| > 0 and dv = |v1 - v0|, step k
// (k = 0 .. du - 1) paints (u0 + su k, v0 + sv m_k) where m_k is k dv / du
// rounded to the nearest integer, a tie (exactly half way) rounding towards
// the start point. That is the classic loop
//   err = 2 dv - du; repeat: plot; if (err > 0) { v += sv; err -= 2 du; } err += 2 dv;
// whose error term before plotting step k is 2 dv (k + 1) - du - 2 du m_k.
// Rather than walking from the start, the steps whose pixels fall inside the
// bitmap are found directly (m_k is monotone in k, so they form one range),
// so the cost depends on the visible part only.
void Canvas::LineTo(int x, int y) {
    const std::int64_t dx = static_cast<std::int64_t>(x) - CurX;
    const std::int64_t dy = static_cast<std::int64_t>(y) - CurY;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);

    const std::int64_t u0 = xMajor ? CurX : CurY;
    const std::int64_t v0 = xMajor ? CurY : CurX;
    const std::int64_t du = std::llabs(xMajor ? dx : dy);
    const std::int64_t dv = std::llabs(xMajor ? dy : dx);
    const int su = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int sv = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const std::int64_t uLimit = xMajor ? W : H;
    const std::int64_t vLimit = xMajor ? H : W;

    CurX = x;
    CurY = y;

    if (du > 0 && W > 0 && H > 0) {
        // Steps whose major coordinate is inside, and never the end pixel.
        std::int64_t kFirst = 0;
        std::int64_t kLast = 0;
        StepsInside(u0, su, uLimit, kFirst, kLast);
        kFirst = std::max<std::int64_t>(kFirst, 0);
        kLast = std::min<std::int64_t>(kLast, du - 1);

        // Minor offsets m that keep the pixel inside: [mLow, mHigh].
        std::int64_t mLow = 0;
        std::int64_t mHigh = 0;
        StepsInside(v0, sv, vLimit, mLow, mHigh);
        mLow = std::max<std::int64_t>(mLow, 0);
        mHigh = std::min<std::int64_t>(mHigh, dv);

        if (kFirst <= kLast && mLow <= mHigh) {
            const Wide wdu = du;
            const Wide wdv = dv;
            // m_k = floor((2 k dv + du - 1) / (2 du)).
            if (dv > 0) {
                // Smallest k with m_k >= mLow, largest with m_k <= mHigh.
                const Wide kAtLow = CeilDiv(2 * Wide(mLow) * wdu - wdu + 1, 2 * wdv);
                const Wide kAtHigh = FloorDiv(2 * (Wide(mHigh) + 1) * wdu - wdu, 2 * wdv);
                kFirst = static_cast<std::int64_t>(std::max<Wide>(kFirst, kAtLow));
                kLast = static_cast<std::int64_t>(std::min<Wide>(kLast, kAtHigh));
            }
            if (kFirst <= kLast) {
                const Wide k0 = kFirst;
                std::int64_t m = static_cast<std::int64_t>(FloorDiv(2 * k0 * wdv + wdu - 1, 2 * wdu));
                std::int64_t err =
                    static_cast<std::int64_t>(2 * wdv * (k0 + 1) - wdu - 2 * wdu * Wide(m));
                std::int64_t u = u0 + su * kFirst;
                std::int64_t v = v0 + sv * m;
                for (std::int64_t k = kFirst; k <= kLast; ++k) {
                    const std::int64_t px = xMajor ? u : v;
                    const std::int64_t py = xMajor ? v : u;
                    if (px >= 0 && px < W && py >= 0 && py < H) {
                        Data[static_cast<std::size_t>(py) * static_cast<std::size_t>(W) +
                             static_cast<std::size_t>(px)] = Pen;
                    }
                    if (err > 0) {
                        v += sv;
                        err -= 2 * du;
                    }
                    err += 2 * dv;
                    u += su;
                }
            }
        }
    }
    if (Observer) Observer->CanvasChanged();
}

}  // namespace curvefit
