#include "ui/file_drop.h"

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include "platform/qt/qt_text.h"

namespace curvefit {

std::optional<std::string> DroppedFile(const QMimeData& data) {
    const QList<QUrl> urls = data.urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) return std::nullopt;
    const QString path = urls.front().toLocalFile();
    // The dialog never answers a folder (or nothing) either.
    if (path.isEmpty() || QFileInfo(path).isDir()) return std::nullopt;
    return FromQString(path);
}

}  // namespace curvefit
