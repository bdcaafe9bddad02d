/*
 * Gives the part before a path's last '/', keeping a lone root slash as "/".
 */
#include "platform/dialog_folder.h"

namespace curvefit {

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return std::string();
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

}  // namespace curvefit
