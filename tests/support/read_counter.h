// How much this process has read, to show that a reader stopped early.
#pragma once

#include <fstream>
#include <string>

namespace curvefit::testing {

// Bytes this process has read through read() so far (Linux), or -1 where
// the kernel does not count them.
inline long long BytesReadSoFar() {
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value)
        if (key == "rchar:") return value;
    return -1;
}

}  // namespace curvefit::testing
