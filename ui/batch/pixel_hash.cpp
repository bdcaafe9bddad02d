/*
 * Computes the digest described in the header and gives QImage pixels in the canvas's 0x00RRGGBB
 * form, so both sources hash alike.
 */
#include "ui/batch/pixel_hash.h"

#include <QImage>

#include <cstdint>
#include <cstdio>

namespace curvefit {

std::string PixelHash(const std::vector<Rgb>& pixels) {
    std::uint32_t hash = 2166136261u;
    for (Rgb pixel : pixels) {
        for (int shift = 0; shift < 32; shift += 8) {
            // All four bytes are hashed, lowest first, including the top byte that is always zero
            // here.
            hash ^= (pixel >> shift) & 0xFFu;
            hash *= 16777619u;
        }
    }
    // Eight hex digits and the terminating NUL.
    char digest[9];
    std::snprintf(digest, sizeof digest, "%08x", hash);
    return digest;
}

std::vector<Rgb> ImagePixels(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    std::vector<Rgb> pixels;
    pixels.reserve(static_cast<std::size_t>(rgb.width()) * static_cast<std::size_t>(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        // Masking drops the alpha byte RGB32 sets, to match the canvas.
        for (int x = 0; x < rgb.width(); ++x) pixels.push_back(line[x] & 0x00FFFFFFu);
    }
    return pixels;
}

}  // namespace curvefit
