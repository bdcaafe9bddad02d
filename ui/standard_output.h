// Standard output as both programs write it. A help text or a transcript that
// never reached its file or pipe (a full disk, a reader that has gone) is a
// failure to report with its reason, not a success.
#pragma once

#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

namespace curvefit {

class StandardOutput {
public:
    // Also lets a write to a pipe whose reader has gone fail with EPIPE,
    // instead of SIGPIPE ending the program without a word.
    StandardOutput();
    ~StandardOutput();
    StandardOutput(const StandardOutput&) = delete;
    StandardOutput& operator=(const StandardOutput&) = delete;

    // What the program writes to standard output goes here.
    std::ostream& Stream() { return Out; }

    // Flushes the stream and gives status when every byte was written;
    // otherwise one line on err ("curvefit: cannot write to standard
    // output: No space left on device") and 1.
    int Finish(const std::string& programName, int status, std::ostream& err);

private:
    // Bytes to descriptor 1 through a buffer of its own, remembering why the
    // first failed write failed (stdio forgets it).
    class Buffer : public std::streambuf {
    public:
        Buffer();
        int Error() const { return FirstError; }

    protected:
        int_type overflow(int_type ch) override;
        int sync() override;

    private:
        bool Drain();
        std::vector<char> Bytes;
        int FirstError = 0;
    };

    Buffer Bytes;
    std::ostream Out;
};

}  // namespace curvefit
