#include "watch/DotLayout.hpp"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace graphs {

std::string FindDot()
{
    const char* Path = std::getenv("PATH");
    if (Path == nullptr) return {};
    std::string_view Rest(Path);
    while (true) {
        std::size_t Colon = Rest.find(':');
        std::string Folder(Rest.substr(0, Colon));
        std::string Candidate = (Folder.empty() ? std::string(".") : Folder) + "/dot";
        struct stat Info {};
        if (::stat(Candidate.c_str(), &Info) == 0 && S_ISREG(Info.st_mode) && ::access(Candidate.c_str(), X_OK) == 0) return Candidate;
        if (Colon == std::string_view::npos) return {};
        Rest.remove_prefix(Colon + 1);
    }
}

namespace {

// A pipe whose two ends lie above the standard streams' numbers (so that the child's dup2 onto
// 0, 1 and 2 always copies) and close on exec.
bool MakePipe(int Ends[2])
{
    int Raw[2];
    if (::pipe2(Raw, O_CLOEXEC) != 0) return false;
    for (int I = 0; I < 2; ++I) {
        Ends[I] = Raw[I] > STDERR_FILENO ? Raw[I] : ::fcntl(Raw[I], F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
        if (Ends[I] != Raw[I]) ::close(Raw[I]);
    }
    return Ends[0] >= 0 && Ends[1] >= 0;
}

void CloseEnd(int& Fd)
{
    if (Fd >= 0) ::close(Fd);
    Fd = -1;
}

// The child's three pipes: its input, output and messages, both ends of each.
struct ChildPipes {
    int In[2] = {-1, -1};
    int Out[2] = {-1, -1};
    int Err[2] = {-1, -1};
    ~ChildPipes()
    {
        for (int* P : {In, Out, Err}) {
            CloseEnd(P[0]);
            CloseEnd(P[1]);
        }
    }
};

// Reads what Fd holds into Into; false at its end (or an error), when it is closed.
bool Drain(int& Fd, std::string& Into)
{
    char Buffer[1 << 14];
    ssize_t Got = ::read(Fd, Buffer, sizeof Buffer);
    if (Got > 0) {
        Into.append(Buffer, static_cast<std::size_t>(Got));
        return true;
    }
    if (Got < 0 && (errno == EINTR || errno == EAGAIN)) return true;
    CloseEnd(Fd);
    return false;
}

// Writes Dot into the child's input and reads its output and messages, all at once, until the
// child has closed both.
void Exchange(ChildPipes& P, std::string_view Dot, std::string& Out, std::string& Err)
{
    ::fcntl(P.In[1], F_SETFL, ::fcntl(P.In[1], F_GETFL) | O_NONBLOCK);
    if (Dot.empty()) CloseEnd(P.In[1]);
    while (P.Out[0] >= 0 || P.Err[0] >= 0) {
        pollfd Watch[3] = {{P.In[1], POLLOUT, 0}, {P.Out[0], POLLIN, 0}, {P.Err[0], POLLIN, 0}};
        if (::poll(Watch, 3, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (P.In[1] >= 0 && Watch[0].revents != 0) {
            ssize_t Put = ::write(P.In[1], Dot.data(), Dot.size());
            if (Put > 0) Dot.remove_prefix(static_cast<std::size_t>(Put));
            if ((Put < 0 && errno != EINTR && errno != EAGAIN) || Dot.empty()) CloseEnd(P.In[1]);
        }
        if (P.Out[0] >= 0 && Watch[1].revents != 0) Drain(P.Out[0], Out);
        if (P.Err[0] >= 0 && Watch[2].revents != 0) Drain(P.Err[0], Err);
    }
    CloseEnd(P.In[1]);
}

// SIGPIPE held back while it is alive, and any that came dropped at its end.
class HeldSigpipe {
public:
    HeldSigpipe()
    {
        sigemptyset(&Pipe_);
        sigaddset(&Pipe_, SIGPIPE);
        ::pthread_sigmask(SIG_BLOCK, &Pipe_, &Old_);
    }
    ~HeldSigpipe()
    {
        timespec Now{0, 0};
        while (::sigtimedwait(&Pipe_, nullptr, &Now) == SIGPIPE) {
        }
        ::pthread_sigmask(SIG_SETMASK, &Old_, nullptr);
    }
    HeldSigpipe(const HeldSigpipe&) = delete;
    HeldSigpipe& operator=(const HeldSigpipe&) = delete;
    const sigset_t& Old() const { return Old_; }

private:
    sigset_t Pipe_;
    sigset_t Old_;
};

std::string Status(int WaitStatus)
{
    if (WIFEXITED(WaitStatus)) return "dot ended with status " + std::to_string(WEXITSTATUS(WaitStatus));
    if (WIFSIGNALED(WaitStatus)) return "dot was ended by signal " + std::to_string(WTERMSIG(WaitStatus));
    return "dot ended abnormally";
}

} // namespace

Layout RunDot(const std::string& DotPath, std::string_view Dot, bool Quick)
{
    Layout Result;
    ChildPipes P;
    if (!MakePipe(P.In) || !MakePipe(P.Out) || !MakePipe(P.Err)) {
        Result.Problem = std::string("no pipe for dot: ") + std::strerror(errno);
        return Result;
    }
    HeldSigpipe Held;
    posix_spawn_file_actions_t Actions;
    posix_spawnattr_t Attributes;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_adddup2(&Actions, P.In[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&Actions, P.Out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&Actions, P.Err[1], STDERR_FILENO);
    posix_spawnattr_init(&Attributes);
    posix_spawnattr_setsigmask(&Attributes, &Held.Old()); // the child with the mask this process had
    posix_spawnattr_setflags(&Attributes, POSIX_SPAWN_SETSIGMASK);
    char Name[] = "dot";
    char Format[] = "-Tsvg";
    char Lines[] = "-Gsplines=line";
    char Crossings[] = "-Gmclimit=0.1";
    char Simplex[] = "-Gnslimit=1";
    char Simplex1[] = "-Gnslimit1=1";
    char* Argv[] = {Name, Format, Lines, Crossings, Simplex, Simplex1, nullptr};
    if (!Quick) Argv[2] = nullptr;
    pid_t Child = 0;
    int Error = ::posix_spawn(&Child, DotPath.c_str(), &Actions, &Attributes, Argv, environ);
    posix_spawn_file_actions_destroy(&Actions);
    posix_spawnattr_destroy(&Attributes);
    if (Error != 0) {
        Result.Problem = "cannot start " + DotPath + ": " + std::strerror(Error);
        return Result;
    }
    CloseEnd(P.In[0]);
    CloseEnd(P.Out[1]);
    CloseEnd(P.Err[1]);
    std::string Messages;
    Exchange(P, Dot, Result.Svg, Messages);
    int WaitStatus = 0;
    while (::waitpid(Child, &WaitStatus, 0) < 0 && errno == EINTR) {
    }
    Result.Done = WIFEXITED(WaitStatus) && WEXITSTATUS(WaitStatus) == 0 && !Result.Svg.empty();
    if (!Result.Done) Result.Problem = Status(WaitStatus) + (Messages.empty() ? "" : ": " + Messages);
    return Result;
}

} // namespace graphs
