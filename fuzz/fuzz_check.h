// A failed property ends the fuzzing run like a crash, with the input saved.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace curvefit::fuzz {

inline void Check(bool holds, const char* property, const std::string& detail = std::string()) {
    if (holds) return;
    std::fprintf(stderr, "property failed: %s\n%s\n", property, detail.c_str());
    std::abort();
}

// No box may have to lay out more than this: a quoted text is at most 256
// characters, and the longest fixed part of a message is far below 144.
constexpr std::size_t kLongestBoxText = 400;

}  // namespace curvefit::fuzz
