// A points file as a load reads it: the file reader with its 201-line limit
// (through a file in memory, opened by name), the same text cut in memory
// (both refuse the same texts: a line too long, UTF-16), then the point
// parser, the ordering and the repeated-x test.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/computation_state.h"
#include "dataset/point_file.h"
#include "fuzz_check.h"
#include "platform/convert.h"
#include "platform/exception.h"
#include "platform/line_list.h"

namespace {

using curvefit::fuzz::Check;

// One anonymous in-memory file for the whole run, reached by its /proc name.
int MemoryFile() {
    // The static is set on the first call only, so memfd_create runs once and every later input
    // reuses the same descriptor; a failure stays -1 for the caller's check.
    static const int fd = memfd_create("points", MFD_CLOEXEC);
    return fd;
}

std::string WriteMemoryFile(const std::string& bytes) {
    const int fd = MemoryFile();
    Check(fd >= 0, "memfd_create works");
    // Emptying first keeps a shorter input from inheriting the tail bytes of a longer earlier one.
    Check(ftruncate(fd, 0) == 0, "the memory file can be emptied");
    std::size_t done = 0;
    // pwrite may write fewer bytes than asked, so the loop resumes at the offset reached.
    while (done < bytes.size()) {
        const ssize_t wrote = pwrite(fd, bytes.data() + done, bytes.size() - done,
                                     static_cast<off_t>(done));
        Check(wrote > 0, "the memory file can be written");
        done += static_cast<std::size_t>(wrote);
    }
    // The /proc name lets ReadPointLines open the memory file by name, as it would a file on disk.
    return "/proc/self/fd/" + std::to_string(fd);
}

std::vector<std::string> AllLines(const curvefit::LineList& lines) {
    std::vector<std::string> all;
    for (int i = 0; i < lines.Count(); ++i) all.push_back(lines.Strings(i));
    return all;
}

// The reason after "Cannot read ...: ", or nothing when the lines were read.
template <typename Read>
std::optional<std::string> Refusal(Read read) {
    try {
        read();
    } catch (const curvefit::EReadError& error) {
        const std::string& message = error.message();
        Check(message.size() <= curvefit::fuzz::kLongestBoxText, "a refusal stays short", message);
        // Only the part from ": " on is kept, so the two readers' refusals compare without the
        // lead-in before it.
        return message.substr(message.find(": "));
    }
    return std::nullopt;
}

void CheckLoad(const std::string& bytes, curvefit::ComputationState& state) {
    using namespace curvefit;
    LineList fromFile;
    const std::optional<std::string> fileRefused =
        Refusal([&] { fromFile = ReadPointLines(WriteMemoryFile(bytes)); });
    LineList inMemory;
    const std::optional<std::string> textRefused =
        Refusal([&] { inMemory.SetText(bytes, static_cast<std::size_t>(kMaxPoints) + 1); });
    Check(fileRefused == textRefused, "the file and the text are refused alike",
          fileRefused.value_or("(read)") + " / " + textRefused.value_or("(read)"));
    if (fileRefused) return;
    Check(AllLines(fromFile) == AllLines(inMemory), "the file and the text give the same lines");
    Check(fromFile.Count() <= kMaxPoints + 1, "at most 201 lines are read");
    for (int i = 0; i < fromFile.Count(); ++i) {
        const std::string& line = fromFile.Strings(i);
        Check(line.find_first_of("\r\n") == std::string::npos, "a line holds no break");
        Check(line.size() <= kMaxLineLength, "no line is longer than the longest line read");
    }
    // A file over kMaxPoints lines is refused before parsing, so only fitting files go on to the
    // parser.
    if (ExceedsPointCapacity(fromFile)) return;

    // The state is shared by every input and both separators; resetting it first is what lets a
    // failed parse be checked for a PointCount of 0.
    state.Reset();
    try {
        StorePoints(ParsePoints(fromFile), state);
    } catch (const EConvertError& error) {
        Check(error.message().size() <= fuzz::kLongestBoxText, "the conversion error stays short",
              error.message().substr(0, 500));
        Check(state.PointCount == 0, "a failed parse counts no points");
        return;
    }
    const int n = fromFile.Count();
    // The file order is copied before sorting, to serve as the reference that a stable sort of it
    // must match.
    std::vector<std::pair<double, double>> parsed;
    for (int i = 0; i < n; ++i) parsed.emplace_back(state.PointTable[i][0], state.PointTable[i][1]);
    Check(state.PointCount == n, "every line is a point");
    SortPointsByX(state);

    // The ordering is stable and keeps every y with its x.
    std::stable_sort(parsed.begin(), parsed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    bool repeated = false;
    for (int i = 0; i < n; ++i) {
        Check(state.PointTable[i][0] == parsed[static_cast<std::size_t>(i)].first &&
                  state.PointTable[i][1] == parsed[static_cast<std::size_t>(i)].second,
              "the points are ordered by x, stably");
        // Once sorted, equal x sit side by side, so comparing neighbours finds every repeat.
        if (i > 0 && state.PointTable[i - 1][0] == state.PointTable[i][0]) repeated = true;
    }
    Check(HasRepeatedX(state) == repeated, "a repeated x is found");
    if (repeated) {
        const double x = *RepeatedX(state);
        // k walks to the first neighbouring pair with equal x; one exists because repeated is
        // true, so the loop ends.
        int k = 0;
        while (state.PointTable[k][0] != state.PointTable[k + 1][0]) ++k;
        Check(state.PointTable[k][0] == x, "the first repeated x is named");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Made once and reused by every input; CheckLoad resets it before each parse.
    static const auto state = std::make_unique<curvefit::ComputationState>();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // Each input is checked under both decimal separators that SetDecimalSeparator can set.
    for (const char separator : {'.', ','}) {
        curvefit::SetDecimalSeparator(separator);
        CheckLoad(bytes, *state);
    }
    return 0;
}
