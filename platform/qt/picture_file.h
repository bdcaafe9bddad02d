// Writing the picture to a file.
#pragma once

#include <string>

#include "platform/canvas.h"

class QImage;

namespace curvefit {

// The canvas as an opaque 32-bit RGB image.
QImage CanvasImage(const Canvas& canvas);

// Writes the canvas as a PNG file; false when the file cannot be written.
bool SaveCanvasAsPng(const Canvas& canvas, const std::string& path);

}  // namespace curvefit
