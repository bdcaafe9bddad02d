#include "ui/file_drop.h"

#include <QByteArray>
#include <QMimeData>
#include <sys/stat.h>

namespace curvefit {

namespace {

// The URL's local path as bytes. QUrl::toLocalFile goes through a QString,
// which turns every byte that is not UTF-8 into U+FFFD: the name would no
// longer be the file's. The fully encoded path is ASCII, and decoding its
// percent-escapes gives the bytes back.
std::string LocalPathBytes(const QUrl& url) {
    std::string path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
    // A host names a share, as toLocalFile shows it: //host/path.
    const QString host = url.host(QUrl::FullyEncoded);
    if (!host.isEmpty()) path = "//" + host.toStdString() + path;
    return path;
}

bool IsFolder(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

std::optional<std::string> DroppedFile(const QMimeData& data) {
    const QList<QUrl> urls = data.urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) return std::nullopt;
    const std::string path = LocalPathBytes(urls.front());
    // The dialog never answers a folder (or nothing) either.
    if (path.empty() || IsFolder(path)) return std::nullopt;
    return path;
}

QUrl LocalFileUrl(const std::string& absolutePath) {
    return QUrl::fromEncoded("file://" + QByteArray::fromStdString(absolutePath).toPercentEncoding("/"),
                             QUrl::StrictMode);
}

}  // namespace curvefit
