// Writing a whole file so that it appears whole or not at all: the bytes go
// to a temporary file in the target's own folder, which is flushed to disk
// and then renamed over the name; the folder is flushed after the rename, so
// that a crash cannot lose the new name either. A failure leaves whatever had
// the name untouched and no temporary file behind. Every file the program
// saves goes through here.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace curvefit {

// Nothing on success; otherwise the reason ("Permission denied"). The path is
// taken byte for byte. An existing file keeps its permissions; a new one gets
// the usual ones (0666 less the umask, which stays as it is). A symbolic link
// is followed, even to a file not there yet, so the link stays. Any name the
// file system takes works: the temporary's name stays short.
//
// Refused at once, before anything is written, and without ever opening the
// target (so a named pipe cannot make it wait): a folder ("Is a directory"),
// a named pipe, a device or a socket ("It is a named pipe, not a regular
// file", ...), and an existing file without a write permission bit for
// anyone ("The file is read-only"), whoever runs the program.
std::optional<std::string> WriteFileAtomically(const std::string& path, std::string_view bytes);

// The call that flushes a descriptor to disk: fsync, unless a test puts
// another in to watch what is flushed and when, or to make it fail. Returns
// the one it replaces.
using FlushCall = int (*)(int fd);
FlushCall ReplaceFlushCall(FlushCall flush);

}  // namespace curvefit
