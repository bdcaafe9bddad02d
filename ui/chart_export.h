// The chart out of the window: a PNG (drawn at twice its size), an SVG or a
// PDF (vector), each made whole in memory and written by the one file
// writer (platform/atomic_file.h), so a file appears whole or not at all;
// and the picture that "Copy Chart" puts on the clipboard.
#pragma once

#include <optional>
#include <string>

#include "platform/translate.h"

class QImage;

namespace curvefit {

class ChartScene;

enum class ChartFormat { Png, Svg, Pdf };

// The save dialog's filter: the chosen entry gives a name without an
// ending its own.
inline const std::string kChartFileFilter =
    TranslatableText("FileDialog", "PNG image (*.png)|*.png|SVG image (*.svg)|*.svg|PDF document (*.pdf)|*.pdf");

// A PNG has this many pixels for each of the scene's units.
constexpr double kChartPictureScale = 2;

// The format a file name asks for by its ending (".png", ".svg", ".pdf",
// in any case); nothing for another name.
std::optional<ChartFormat> ChartFormatOf(const std::string& path);

// The scene drawn at kChartPictureScale on white, opaque.
QImage ChartPicture(ChartScene& scene);

// Writes the scene to path in the format: nothing on success, otherwise
// the reason. An SVG and a PDF are as big as the scene (a PDF page at 96
// units an inch).
std::optional<std::string> WriteChart(ChartScene& scene, ChartFormat format, const std::string& path);

}  // namespace curvefit
