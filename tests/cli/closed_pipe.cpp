// closed_pipe PROGRAM [ARG]...: runs PROGRAM with its standard output on a
// pipe whose reader has already gone, with SIGPIPE as a shell leaves it (not
// ignored, not blocked), so that only the program itself can turn the lost
// output into an error message. Exits with PROGRAM's status, or 128 + N when
// signal N ended it.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: closed_pipe PROGRAM [ARG]...\n");
        return 2;
    }
    int ends[2];
    if (pipe(ends) != 0) return 3;
    close(ends[0]);
    const pid_t child = fork();
    if (child < 0) return 3;
    if (child == 0) {
        dup2(ends[1], STDOUT_FILENO);
        close(ends[1]);
        signal(SIGPIPE, SIG_DFL);
        sigset_t pipeSignal;
        sigemptyset(&pipeSignal);
        sigaddset(&pipeSignal, SIGPIPE);
        sigprocmask(SIG_UNBLOCK, &pipeSignal, nullptr);
        execv(argv[1], argv + 1);
        _exit(127);
    }
    close(ends[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
    }
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}
