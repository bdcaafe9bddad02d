// Writing a whole file so that it appears whole or not at all: the bytes go
// to a temporary file in the same folder, which is flushed to disk and then
// renamed over the name. A failure leaves whatever had the name untouched and
// no temporary file behind.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace curvefit {

// Nothing on success; otherwise the system's reason ("Permission denied").
// An existing file keeps its permissions; a new one gets the usual ones
// (0666 less the umask). A symbolic link is followed, so the link stays.
std::optional<std::string> WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace curvefit
