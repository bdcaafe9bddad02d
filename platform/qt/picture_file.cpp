/*
 * Converts a Canvas to a QImage row by row, encodes it as PNG into a memory buffer, and hands the
 * bytes to WriteFileAtomically. An encoding failure returns the writer's error text before any
 * file is touched.
 */
#include "platform/qt/picture_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>

#include "platform/atomic_file.h"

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

std::optional<std::string> SaveImageAsPng(const QImage& image, const std::string& path) {
    QByteArray png;
    QBuffer buffer(&png);
    // The PNG is built wholly in memory so the file write happens only after encoding has
    // succeeded.
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) return writer.errorString().toStdString();
    return WriteFileAtomically(path, std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
}

std::optional<std::string> SaveCanvasAsPng(const Canvas& canvas, const std::string& path) {
    return SaveImageAsPng(CanvasImage(canvas), path);
}

}  // namespace curvefit
