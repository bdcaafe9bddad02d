/*
 * Writes the text dumps a batch script reads back: the grid's cells, a picture's colour counts and
 * hash, the clipboard's image or lines, and an import preview's layout, rows and problem. Each
 * function takes its source and the stream, and writes whole lines.
 */
#include "ui/batch/print_commands.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/exception.h"
#include "platform/qt/qt_text.h"
#include "ui/batch/pixel_hash.h"

namespace curvefit {

void PrintGrid(const GridModel& grid, std::ostream& out) {
    out << "grid " << grid.ColCount() << " x " << grid.RowCount() << " col-width " << grid.DefaultColWidth()
        << " row-height " << grid.DefaultRowHeight() << '\n';
    // No text lies beyond the bounds the grid keeps.
    const int cols = std::min(grid.ColCount(), grid.TextColCount());
    const int rows = std::min(grid.RowCount(), grid.TextRowCount());
    // The break leaves only the inner loop, so lastRow ends as the last row with any text. Rows
    // after it are not printed.
    int lastRow = -1;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if (!grid.Cell(c, r).empty()) {
                lastRow = r;
                break;
            }
    // Trailing empty cells of a row are dropped, while inner empty ones stay as empty fields: "a",
    // "", "b", "" prints "a\t\tb".
    for (int r = 0; r <= lastRow; ++r) {
        int lastCol = -1;
        for (int c = 0; c < cols; ++c)
            if (!grid.Cell(c, r).empty()) lastCol = c;
        for (int c = 0; c <= lastCol; ++c) {
            if (c > 0) out << '\t';
            out << grid.Cell(c, r);
        }
        out << '\n';
    }
}

void PrintPicture(const TImage& image, std::ostream& out) {
    if (!image.HasPicture()) {
        out << "picture none\n";
        return;
    }
    const Canvas& canvas = image.Bitmap();
    long white = 0, black = 0, blue = 0, green = 0, other = 0;
    for (Rgb pixel : canvas.Bits()) {
        // Only exact colour values count. Every other pixel, shading included, goes to other.
        switch (pixel) {
            case clWhite: ++white; break;
            case clBlack: ++black; break;
            case clBlue: ++blue; break;
            case clGreen: ++green; break;
            default: ++other; break;
        }
    }
    out << "picture " << canvas.Width() << " x " << canvas.Height() << " white " << white << " black " << black
        << " blue " << blue << " green " << green << " other " << other << " hash " << PixelHash(canvas.Bits())
        << '\n';
}

void PrintClipboard(std::ostream& out) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // The image is tested first, so a clipboard holding both an image and text reports the image.
    if (data && data->hasImage()) {
        const QImage image = QGuiApplication::clipboard()->image();
        out << "clipboard image " << image.width() << " x " << image.height() << " hash "
            << PixelHash(ImagePixels(image)) << '\n';
        return;
    }
    if (!data || !data->hasText()) {
        out << "clipboard empty\n";
        return;
    }
    std::vector<std::string> lines;
    const std::string text = FromQString(data->text());
    std::size_t start = 0;
    // Lines are split at '\n' only: "a\nb\n" gives 2 lines, "a\n\nb" gives 3, and empty text gives
    // "0 lines".
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    out << "clipboard text " << lines.size() << " lines\n";
    for (const std::string& line : lines) out << line << '\n';
}

namespace {

std::string TabJoined(const std::vector<std::string>& texts) {
    std::string line;
    for (std::size_t i = 0; i < texts.size(); ++i) line += (i == 0 ? "" : "\t") + texts[i];
    return line;
}

}  // namespace

void PrintImportPreview(const DelimitedPreview& preview, const std::optional<LoadProblem>& problem,
                        std::ostream& out) {
    const DelimitedLayout& layout = preview.Layout;
    out << "preview layout: " << LayoutSummary(layout) << '\n';
    // The layout counts columns from 0, while the output counts them from 1.
    out << "preview columns " << layout.ColumnCount << ", x from column " << layout.XColumn + 1
        << ", y from column " << layout.YColumn + 1 << '\n';
    if (!layout.ColumnNames.empty()) out << "preview names: " << TabJoined(layout.ColumnNames) << '\n';
    for (const SkippedLine& line : layout.Skipped)
        out << "preview skipped line " << line.Line << " (" << KindName(line.What) << "): " << line.Text << '\n';
    for (const PreviewRow& row : preview.Rows)
        out << "preview row line " << row.Line << ": " << TabJoined(row.Fields) << '\n';
    if (preview.MoreRows) out << "preview more rows\n";
    if (problem) {
        out << "preview problem";
        // The line number is written only when it is positive.
        if (problem->Line > 0) out << " line " << problem->Line;
        out << ": " << ErrorBoxText(problem->Message) << '\n';
    }
}

}  // namespace curvefit
