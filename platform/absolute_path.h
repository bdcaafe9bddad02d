// A file name made absolute against the current folder, byte for byte: a name
// that is not UTF-8 must reach the file system as it came.
#pragma once

#include <string>

namespace curvefit {

// The name as it is when it starts with "/"; otherwise the current folder, a
// "/" and the name ("." and ".." stay). An empty name gives the folder.
std::string AbsolutePath(const std::string& name);

}  // namespace curvefit
