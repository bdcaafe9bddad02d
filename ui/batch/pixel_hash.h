// The digest the batch runner prints for a picture: an FNV-1a hash over the
// pixels row by row, each pixel's four bytes (0x00RRGGBB) lowest first, as
// eight hex digits. The same for the picture and for an image on the
// clipboard, so a script can tell that a copy is the picture.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas.h"

class QImage;

namespace curvefit {

std::string PixelHash(const std::vector<Rgb>& pixels);

// The pixels of an image as the canvas holds them (alpha dropped).
std::vector<Rgb> ImagePixels(const QImage& image);

}  // namespace curvefit
