// What a drag over the window carries: one local file is taken as if it had
// been chosen with "..."; anything else is refused. File names are bytes: a
// URL carries the bytes of a name that is not UTF-8 percent-encoded, and they
// are taken back byte for byte.
#pragma once

#include <QUrl>
#include <optional>
#include <string>

class QMimeData;

namespace curvefit {

// The path of the one local file the drag carries; nothing when it carries
// no URL, more than one, a URL that is not a local file, or a folder.
std::optional<std::string> DroppedFile(const QMimeData& data);

// The file URL of an absolute path, every byte of the name kept ("%FF" for a
// byte that is not UTF-8), as a file manager offers it.
QUrl LocalFileUrl(const std::string& absolutePath);

}  // namespace curvefit
