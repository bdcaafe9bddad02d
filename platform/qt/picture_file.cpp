#include "platform/qt/picture_file.h"

#include <QImage>
#include <QImageWriter>
#include <cstring>

#include "platform/qt/qt_text.h"

namespace curvefit {

QImage CanvasImage(const Canvas& canvas) {
    QImage image(canvas.Width(), canvas.Height(), QImage::Format_RGB32);
    const std::vector<Rgb>& bits = canvas.Bits();
    for (int y = 0; y < canvas.Height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const Rgb* source = bits.data() + static_cast<std::size_t>(y) * canvas.Width();
        // Format_RGB32 wants the unused top byte set.
        for (int x = 0; x < canvas.Width(); ++x) line[x] = 0xFF000000u | source[x];
    }
    return image;
}

bool SaveCanvasAsPng(const Canvas& canvas, const std::string& path) {
    QImageWriter writer(ToQString(path), "png");
    return writer.write(CanvasImage(canvas));
}

}  // namespace curvefit
