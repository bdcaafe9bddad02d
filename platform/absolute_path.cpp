#include "platform/absolute_path.h"

#include <unistd.h>

#include <memory>

namespace curvefit {

std::string AbsolutePath(const std::string& name) {
    if (!name.empty() && name.front() == '/') return name;
    // getcwd(nullptr, 0) allocates whatever length the folder's name needs.
    const std::unique_ptr<char, decltype(&free)> folder(getcwd(nullptr, 0), &free);
    // A folder that has been removed has no name: the name stays relative,
    // and opening it gives the error a user would see for it.
    if (!folder) return name;
    std::string path = folder.get();
    if (name.empty()) return path;
    if (path.back() != '/') path += '/';
    return path + name;
}

}  // namespace curvefit
