// Delimited text as Paste Points and Import... read it: the layout
// recognised, then the points read from the recognised columns. The same
// text handed out in pieces of one byte and of seven bytes must give the
// same layout, the same points or the same error; only the program's own
// errors may come out, and they stay short.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "dataset/delimited_text.h"
#include "fuzz_check.h"
#include "platform/exception.h"
#include "tests/support/text_sources.h"

namespace {

using curvefit::fuzz::Check;

using curvefit::testing::PieceSource;

// What a reading gave, as one text to compare.
std::string Outcome(const std::string& bytes, std::size_t piece) {
    using namespace curvefit;
    std::string outcome;
    try {
        PieceSource start(bytes, piece);
        const DelimitedPreview preview = RecogniseDelimitedText(start, "file", 20);
        const DelimitedLayout& layout = preview.Layout;
        Check(preview.Rows.size() <= 20, "the preview keeps at most 20 rows");
        Check(layout.XColumn != layout.YColumn && layout.XColumn >= 0 && layout.YColumn >= 0 &&
                  layout.XColumn < layout.ColumnCount && layout.YColumn < layout.ColumnCount,
              "the recognised columns are two of the columns");
        Check(layout.ColumnNames.empty() || static_cast<int>(layout.ColumnNames.size()) == layout.ColumnCount,
              "a name for every column or none");
        outcome = LayoutSummary(layout) + "\n";
        PieceSource whole(bytes, piece);
        const std::vector<DataPoint> points =
            ReadDelimitedPoints(whole, "file", layout, {layout.XColumn, layout.YColumn});
        Check(!points.empty() && points.size() <= static_cast<std::size_t>(kMaxPoints),
              "one to 200 points are read");
        for (const DataPoint& point : points) {
            Check(std::isfinite(point.X) && std::isfinite(point.Y), "every point is finite");
            outcome += std::to_string(point.X) + "," + std::to_string(point.Y) + "\n";
        }
    } catch (const Exception& error) {
        Check(error.message().size() <= fuzz::kLongestBoxText, "the error stays short",
              error.message().substr(0, 500));
        outcome += "error: " + error.message();
    }
    return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string inOnes = Outcome(bytes, 1);
    Check(Outcome(bytes, 7) == inOnes, "the pieces the text comes in change nothing", inOnes.substr(0, 500));
    return 0;
}
