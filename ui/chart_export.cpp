/*
 * Turns the chart scene into a file or a picture. The format is chosen from the file name's
 * ending. A PNG is rendered into an opaque image at kChartPictureScale, while an SVG or PDF is
 * painted into an in-memory buffer. Each result is handed whole to a file writer. An empty buffer
 * means the drawing failed, and a message is returned instead of writing an empty file.
 */
#include "ui/chart_export.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

#include "platform/atomic_file.h"
#include "platform/qt/picture_file.h"
#include "ui/chart_scene.h"

namespace curvefit {

namespace {

constexpr int kPdfResolution = 96;

// Each character of path is lowered and compared with ending, so ending must be given in lower
// case; "a.PNG" then matches ".png".
bool EndsWith(const std::string& path, std::string_view ending) {
    if (path.size() < ending.size()) return false;
    return std::equal(ending.begin(), ending.end(), path.end() - static_cast<std::ptrdiff_t>(ending.size()),
                      [](char e, char c) { return e == std::tolower(static_cast<unsigned char>(c)); });
}

QRectF Whole(const ChartScene& scene) { return QRectF(QPointF(0, 0), scene.Size()); }

QByteArray Svg(ChartScene& scene) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(scene.Size().toSize());
    svg.setViewBox(Whole(scene));
    // CSS pixels: the drawing is as big in a browser as the chart was laid out.
    svg.setResolution(96);
    svg.setTitle(QStringLiteral("curvefit chart"));
    QPainter painter(&svg);
    scene.Render(painter, Whole(scene));
    // Ending the painter finishes the document in the buffer before the bytes are returned.
    painter.end();
    return bytes;
}

QByteArray Pdf(ChartScene& scene) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setTitle(QStringLiteral("curvefit chart"));
    pdf.setCreator(QStringLiteral("curvefit"));
    pdf.setResolution(kPdfResolution);
    // The page size in points (72 an inch), for a scene at 96 units an inch: a 640 × 480 scene
    // gives a 480 × 360 point page.
    const QSizeF points = scene.Size() * 72.0 / kPdfResolution;
    pdf.setPageSize(QPageSize(points, QPageSize::Point));
    // With no margins the drawing fills the page exactly.
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&pdf);
    scene.Render(painter, Whole(scene));
    painter.end();
    return bytes;
}

}  // namespace

std::optional<ChartFormat> ChartFormatOf(const std::string& path) {
    if (EndsWith(path, ".png")) return ChartFormat::Png;
    if (EndsWith(path, ".svg")) return ChartFormat::Svg;
    if (EndsWith(path, ".pdf")) return ChartFormat::Pdf;
    return std::nullopt;
}

QImage ChartPicture(ChartScene& scene) {
    // The size is rounded up, so a fractional scene size is still covered whole: a width of 640.5
    // at scale 2 gives 1281 pixels.
    const QSize pixels(static_cast<int>(std::ceil(scene.Size().width() * kChartPictureScale)),
                       static_cast<int>(std::ceil(scene.Size().height() * kChartPictureScale)));
    QImage image(pixels, QImage::Format_RGB32);
    // The fill is needed because Format_RGB32 has no alpha and a new QImage's pixels start
    // uninitialised.
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.Render(painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    painter.end();
    return image;
}

std::optional<std::string> WriteChart(ChartScene& scene, ChartFormat format, const std::string& path) {
    if (format == ChartFormat::Png) return SaveImageAsPng(ChartPicture(scene), path);
    const QByteArray bytes = format == ChartFormat::Svg ? Svg(scene) : Pdf(scene);
    if (bytes.isEmpty()) return Translate("Files", "the chart could not be drawn");
    return WriteFileAtomically(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace curvefit
