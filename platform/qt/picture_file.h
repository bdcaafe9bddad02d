// Writing the picture to a file: the PNG is made in memory and written by the
// one file writer (platform/atomic_file.h), so a failed save leaves an old
// file as it was.
#pragma once

#include <optional>
#include <string>

#include "platform/canvas.h"

class QImage;

namespace curvefit {

// The canvas as an opaque 32-bit RGB image.
QImage CanvasImage(const Canvas& canvas);

// Writes the image as a PNG file, whole or not at all: nothing on success,
// otherwise the reason ("No space left on device").
std::optional<std::string> SaveImageAsPng(const QImage& image, const std::string& path);

// The canvas through SaveImageAsPng.
std::optional<std::string> SaveCanvasAsPng(const Canvas& canvas, const std::string& path);

}  // namespace curvefit
