// The script the batch runner reads: a named file or standard input, read
// through a descriptor of its own so that a read that fails (a folder, a
// device in trouble) is told apart from the end of the script. A named pipe
// is read as it comes, as a shell's <(...) gives one.
#pragma once

#include <istream>
#include <optional>
#include <streambuf>
#include <string>
#include <vector>

namespace curvefit {

class ScriptFile {
public:
    // Standard input.
    ScriptFile();
    // The named file. Opened() tells whether it could be.
    explicit ScriptFile(const std::string& path);
    ~ScriptFile();
    ScriptFile(const ScriptFile&) = delete;
    ScriptFile& operator=(const ScriptFile&) = delete;

    // Nothing when the script can be read; otherwise one line for standard
    // error without its program name and line break: "cannot open NAME:
    // REASON", or "cannot read NAME: Is a directory" for a folder. NAME is
    // shown with its bad bytes escaped; standard input is "standard input".
    std::optional<std::string> OpenError() const { return Problem; }
    // The lines; ends early, as at the end of the file, when a read fails.
    std::istream& Stream() { return Lines; }
    // After the run: nothing, or "cannot read NAME: REASON" when a read
    // failed.
    std::optional<std::string> ReadError() const;

private:
    class Buffer : public std::streambuf {
    public:
        explicit Buffer(int fd) : Fd(fd), Bytes(64 * 1024) {}
        int Error() const { return FirstError; }

    protected:
        int_type underflow() override;

    private:
        int Fd;
        std::vector<char> Bytes;
        int FirstError = 0;
    };

    int Fd = -1;
    bool OwnFd = false;
    std::string ShownName;
    std::optional<std::string> Problem;
    Buffer Bytes;
    std::istream Lines;
};

}  // namespace curvefit
