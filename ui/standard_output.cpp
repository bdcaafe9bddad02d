/*
 * Sends standard output through its own 64 KiB buffer straight to descriptor 1 with write(), so
 * the errno of the first failed write is kept for Finish to report. The buffer fills until
 * overflow or sync calls Drain, and the constructor ignores SIGPIPE so a closed pipe shows up as
 * EPIPE.
 */
#include "ui/standard_output.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace curvefit {

StandardOutput::Buffer::Buffer() : Bytes(64 * 1024) { setp(Bytes.data(), Bytes.data() + Bytes.size()); }

bool StandardOutput::Buffer::Drain() {
    const char* next = pbase();
    while (FirstError == 0 && next < pptr()) {
        // write may take fewer bytes than asked, so the loop advances by what it took and retries;
        // EINTR retries too. Once FirstError is set, every later Drain writes nothing and returns
        // false.
        const ssize_t written = write(STDOUT_FILENO, next, static_cast<std::size_t>(pptr() - next));
        if (written >= 0)
            next += written;
        else if (errno != EINTR)
            FirstError = errno;
    }
    // After a failure the rest is dropped: the output is lost either way.
    setp(Bytes.data(), Bytes.data() + Bytes.size());
    return FirstError == 0;
}

// Runs when the buffer is full: drains it, then stores ch as its first byte; an eof ch only
// drains.
StandardOutput::Buffer::int_type StandardOutput::Buffer::overflow(int_type ch) {
    if (!Drain()) return traits_type::eof();
    if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
    *pptr() = traits_type::to_char_type(ch);
    pbump(1);
    return ch;
}

int StandardOutput::Buffer::sync() { return Drain() ? 0 : -1; }

StandardOutput::StandardOutput() : Out(&Bytes) { std::signal(SIGPIPE, SIG_IGN); }

StandardOutput::~StandardOutput() { Out.flush(); }

int StandardOutput::Finish(const std::string& programName, int status, std::ostream& err) {
    Out.flush();
    // Out.good() also catches failures with no errno, such as the badbit the stream sets when
    // overflow returns eof.
    if (Bytes.Error() == 0 && Out.good()) return status;
    err << programName << ": cannot write to standard output";
    if (Bytes.Error() != 0) err << ": " << std::strerror(Bytes.Error());
    err << '\n';
    err.flush();
    return 1;
}

}  // namespace curvefit
