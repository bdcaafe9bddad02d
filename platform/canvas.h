// A drawing surface: a 32-bit RGB bitmap with a pen colour and a current
// point. LineTo draws a 1-pixel Bresenham line that leaves its end pixel
// unpainted, clipped to the bitmap (the cost depends on the visible part
// only, so far-away coordinates are cheap).
#pragma once

#include <cstdint>
#include <vector>

namespace curvefit {

using Rgb = std::uint32_t;  // 0x00RRGGBB

constexpr Rgb clBlack = 0x000000;
constexpr Rgb clWhite = 0xFFFFFF;
constexpr Rgb clBlue = 0x0000FF;
constexpr Rgb clGreen = 0x008000;

class CanvasObserver {
public:
    virtual ~CanvasObserver() = default;
    virtual void CanvasChanged() = 0;  // cheap: schedule one repaint
};

class Canvas {
public:
    Canvas(int width = 359, int height = 334);  // white

    int Width() const { return W; }
    int Height() const { return H; }

    Rgb PenColor() const { return Pen; }
    void SetPenColor(Rgb color) { Pen = color; }

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    int PenX() const { return CurX; }
    int PenY() const { return CurY; }

    Rgb Pixel(int x, int y) const;  // outside the bitmap: white
    const std::vector<Rgb>& Bits() const { return Data; }  // row-major, W*H

    void SetObserver(CanvasObserver* observer) { Observer = observer; }

private:
    int W;
    int H;
    std::vector<Rgb> Data;
    Rgb Pen = clBlack;
    int CurX = 0;
    int CurY = 0;
    CanvasObserver* Observer = nullptr;
};

}  // namespace curvefit
