// benchpeak: runs a command and reports its peak resident memory, for bench/run.
//
// Usage: benchpeak FILE PROGRAM [ARG...]
// Runs PROGRAM (a path: no search of PATH) with the arguments on this process's standard streams,
// waits for it, writes its peak resident set in KiB (ru_maxrss) and a newline to FILE, and ends
// with its exit status (128 + N after signal N). PROGRAM is killed if benchpeak dies first, so
// a time limit that kills benchpeak ends both.
//
// Why it exists: on Linux a process counts in its peak the resident memory of the memory map it
// had before exec, and a process started by a large one shares or copies that one's map. Started
// directly from bench/run's Python, every program shows at least Python's 15 MiB; started from
// this small process, at least this process's own one or two MiB.
//
// Costs: one fork and one wait. Errors (bad usage, no fork, no exec, FILE not writable) are
// reported on standard error with status 125 (127 when PROGRAM cannot be run).
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int Argc, char** Argv)
{
    if (Argc < 3) {
        std::fprintf(stderr, "usage: benchpeak FILE PROGRAM [ARG...]\n");
        return 125;
    }
    const pid_t Parent = getpid();
    const pid_t Child = fork();
    if (Child < 0) {
        std::fprintf(stderr, "benchpeak: cannot fork: %s\n", std::strerror(errno));
        return 125;
    }
    if (Child == 0) {
        // Dies with benchpeak; if benchpeak is already gone, goes at once.
        if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != Parent) _exit(125);
        execv(Argv[2], Argv + 2);
        std::fprintf(stderr, "benchpeak: cannot run %s: %s\n", Argv[2], std::strerror(errno));
        _exit(127);
    }
    int Status = 0;
    rusage Usage{};
    while (wait4(Child, &Status, 0, &Usage) < 0) {
        if (errno != EINTR) {
            std::fprintf(stderr, "benchpeak: cannot wait: %s\n", std::strerror(errno));
            return 125;
        }
    }
    std::FILE* Out = std::fopen(Argv[1], "w");
    bool Written = Out != nullptr && std::fprintf(Out, "%ld\n", Usage.ru_maxrss) >= 0;
    if (Out != nullptr && std::fclose(Out) != 0) Written = false;
    if (!Written) {
        std::fprintf(stderr, "benchpeak: cannot write %s: %s\n", Argv[1], std::strerror(errno));
        return 125;
    }
    if (WIFSIGNALED(Status)) return 128 + WTERMSIG(Status);
    return WEXITSTATUS(Status);
}
