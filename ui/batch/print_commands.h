// What the batch runner's print commands write: the grid, the picture and
// the clipboard as lines of text (their formats: the manual page
// curvefit-batch(1)).
#pragma once

#include <optional>
#include <ostream>

#include "dataset/delimited_text.h"
#include "platform/grid_model.h"
#include "platform/qt/image.h"

namespace curvefit {

// "grid C x R col-width W row-height H", then each row up to the last one
// that is not empty, its cells up to the last non-empty one joined by TAB.
void PrintGrid(const GridModel& grid, std::ostream& out);

// "picture none", or the size, the pixels per colour and their hash.
void PrintPicture(const TImage& image, std::ostream& out);

// "clipboard text N lines" and the lines, "clipboard image W x H hash HASH",
// or "clipboard empty".
void PrintClipboard(std::ostream& out);

// "preview layout: SUMMARY", "preview columns N, x from column X, y from
// column Y", "preview names: ..." (when the header names them), a
// "preview skipped line N (KIND): TEXT" per line before the data, a
// "preview row line N: FIELDS" per data row shown (fields joined by TAB),
// then "preview more rows" when the text goes on, then "preview problem
// line N: MESSAGE" (or "preview problem: MESSAGE" for a problem of no one
// line) when loading would fail, in the words of its error box.
void PrintImportPreview(const DelimitedPreview& preview, const std::optional<LoadProblem>& problem,
                        std::ostream& out);

}  // namespace curvefit
