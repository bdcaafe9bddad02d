// A full disk for one test: files may grow to a given size at most, and a
// longer write fails with EFBIG ("File too large") instead of raising SIGXFSZ.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace curvefit::testing {

class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &Old);
        OldSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = Old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~ScopedFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &Old);
        std::signal(SIGXFSZ, OldSignal);
    }
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

private:
    rlimit Old {};
    void (*OldSignal)(int) = nullptr;
};

}  // namespace curvefit::testing
