// What a drag over the window carries: one local file is taken as if it had
// been chosen with "..."; anything else is refused.
#pragma once

#include <optional>
#include <string>

class QMimeData;

namespace curvefit {

// The path of the one local file the drag carries; nothing when it carries
// no URL, more than one, a URL that is not a local file, or a folder.
std::optional<std::string> DroppedFile(const QMimeData& data);

}  // namespace curvefit
