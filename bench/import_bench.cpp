// Delimited text without Qt: recognising and reading 200 rows as Paste
// Points and Import... do, and the preview of a 100 MB file, which reads
// only its start.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "core/computation_state.h"
#include "dataset/delimited_text.h"
#include "dataset/point_file.h"
#include "platform/byte_source.h"

namespace curvefit {
namespace {

// A spreadsheet's export as a German desktop writes it: a header, then
// rows of "x;y" with decimal commas, CRLF.
std::string SemicolonRows(int rows) {
    std::string text = "Zeit [s];Temperatur [\xC2\xB0" "C]\r\n";
    for (int i = 0; i < rows; ++i)
        text += std::to_string(i) + "," + std::to_string(i % 10) + ";" + std::to_string(20 + i % 7) + "," +
                std::to_string((i * 37) % 100) + "\r\n";
    return text;
}

// Recognise the layout, read the points, put them in the state, order them
// and test for a repeated x: the load's work but the window's.
void BM_RecogniseAndLoad200(benchmark::State& bench) {
    const std::string text = SemicolonRows(kMaxPoints);
    auto state = std::make_unique<ComputationState>();
    for (auto _ : bench) {
        TextByteSource layoutSource(text);
        const DelimitedLayout layout = RecogniseDelimitedText(layoutSource, "clipboard", 0).Layout;
        TextByteSource pointSource(text);
        const std::vector<DataPoint> points =
            ReadDelimitedPoints(pointSource, "clipboard", layout, {layout.XColumn, layout.YColumn});
        state->Reset();
        StorePoints(points, *state);
        SortPointsByX(*state);
        benchmark::DoNotOptimize(HasRepeatedX(*state));
    }
    if (state->PointCount != kMaxPoints) bench.SkipWithError("the 200 points were not loaded");
}
BENCHMARK(BM_RecogniseAndLoad200)->Unit(benchmark::kMillisecond);

// A 100 MB file of rows, written once.
class HugeFile {
public:
    HugeFile() {
        char name[] = "/tmp/curvefit-bench-XXXXXX";
        const int fd = mkstemp(name);
        if (fd >= 0) close(fd);
        Path = name;
        std::ofstream file(Path, std::ios::binary);
        std::string block = "time,value\n";
        while (block.size() < (1 << 20)) block += "12.5,-3.25e-2\n";
        for (std::size_t written = 0; written < kSize; written += block.size()) file << block;
    }
    ~HugeFile() { std::remove(Path.c_str()); }
    static constexpr std::size_t kSize = 100u << 20;
    std::string Path;
};

// The preview's reading of a 100 MB file: the layout and the first 20 rows
// from its start.
void BM_Preview100MB(benchmark::State& bench) {
    static const HugeFile file;
    std::size_t rows = 0;
    for (auto _ : bench) {
        FileByteSource source(file.Path);
        rows = RecogniseDelimitedText(source, "file", 20).Rows.size();
    }
    if (rows != 20) bench.SkipWithError("the preview has not 20 rows");
}
BENCHMARK(BM_Preview100MB)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace curvefit
