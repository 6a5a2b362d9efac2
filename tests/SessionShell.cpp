/*
 * Runs a list of commands as one bash script and cuts the combined output back into one piece per
 * command. RunCommands lays out a temporary folder with the programs, the inputs and the script;
 * RunShell starts bash there and collects both streams through one pipe until end of file or the
 * deadline. The script prints EndMark after each command, and RunCommands splits at those marks.
 * Problem carries a failure from either stage, and a setup failure returns before bash is started.
 */
#include "SessionShell.hpp"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

namespace graphs::test {
namespace {

namespace fs = std::filesystem;

// Written after every command; the shell's $? is kept across it.
constexpr std::string_view EndMark = "\036\037command-end\037\036";

// A temporary folder, removed with everything in it.
struct TemporaryFolder {
    fs::path Root;
    TemporaryFolder()
    {
        std::string Pattern = (fs::temp_directory_path() / "graphs-session-XXXXXX").string();
        if (::mkdtemp(Pattern.data()) != nullptr) Root = Pattern;
    }
    ~TemporaryFolder()
    {
        std::error_code Ignored;
        if (!Root.empty()) fs::remove_all(Root, Ignored);
    }
};

// Makes Text one single-quoted shell word; a quote inside closes, escapes and reopens it, so it's
// becomes 'it'\''s'.
std::string Quoted(const std::string& Text)
{
    std::string Out = "'";
    for (char C : Text) Out += C == '\'' ? std::string("'\\''") : std::string(1, C);
    return Out + "'";
}

bool WriteFile(const fs::path& Path, const std::string& Text)
{
    std::ofstream Out(Path, std::ios::binary);
    Out << Text;
    return static_cast<bool>(Out);
}

// The script: each command in braces, so that its input is the whole command's, then the mark.
std::string Script(const std::vector<std::string>& Commands, const std::vector<fs::path>& Inputs)
{
    std::string Text;
    for (std::size_t I = 0; I < Commands.size(); ++I) {
        // Braces group without a subshell, so a cd or a variable lasts into the next command. The
        // closing brace has its own line, so a command that ends in a comment or a here-document
        // does not swallow it.
        Text += "{\n" + Commands[I] + "\n} <" + Quoted(Inputs[I].string()) + "\n";
        // The shell's printf turns these octal escapes into the bytes of EndMark, so the two must
        // change together. printf resets $?, hence the subshell that exits with the saved status:
        // the next command's `echo $?` sees the right value.
        Text += "session_status_=$?; printf '\\036\\037command-end\\037\\036'; (exit $session_status_)\n";
    }
    return Text;
}

std::vector<std::string> Environment(const fs::path& Bin, const fs::path& Home, const fs::path& Temporary)
{
    // Bin comes first, so a given program wins over an installed one of the same name.
    std::vector<std::string> Env = {"PATH=" + Bin.string() + ":/usr/local/bin:/usr/bin:/bin", "HOME=" + Home.string(),
        "TMPDIR=" + Temporary.string(), "LC_ALL=C", "TERM=dumb"};
    for (const char* Name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
        if (const char* Value = std::getenv(Name)) Env.push_back(std::string(Name) + "=" + Value);
    return Env;
}

// Runs bash on Script in Folder with Env; what it printed on both streams, or Problem set.
std::string RunShell(const fs::path& Script, const fs::path& Folder, const std::vector<std::string>& Env, int Seconds,
    std::string& Problem)
{
    int Pipe[2];
    if (::pipe(Pipe) != 0) {
        Problem = "no pipe";
        return "";
    }
    // These pointers refer to the strings in Env, which must outlive the execve; the list is built
    // before the fork, so the child need not allocate.
    std::vector<char*> EnvPointers;
    for (const std::string& E : Env) EnvPointers.push_back(const_cast<char*>(E.c_str()));
    EnvPointers.push_back(nullptr);
    std::string ScriptPath = Script.string();
    char* Argv[] = {const_cast<char*>("bash"), const_cast<char*>("--noprofile"), const_cast<char*>("--norc"), ScriptPath.data(), nullptr};
    const pid_t Child = ::fork();
    // The child leads a process group of its own, so that the kill below reaches bash and what it
    // started in that group without touching the test.
    if (Child == 0) {
        ::setpgid(0, 0);
        int Null = ::open("/dev/null", O_RDONLY);
        if (Null < 0 || ::chdir(Folder.c_str()) != 0) ::_exit(126);
        ::dup2(Null, STDIN_FILENO);
        ::dup2(Pipe[1], STDOUT_FILENO);
        ::dup2(Pipe[1], STDERR_FILENO);
        ::close(Pipe[0]);
        ::close(Pipe[1]);
        ::execve("/bin/bash", Argv, EnvPointers.data());
        ::_exit(127);
    }
    ::close(Pipe[1]);
    std::string Printed;
    const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(Seconds);
    // End of file comes when no process holds the pipe's write end any more, not when bash exits:
    // a background process that keeps the stream open holds the loop until the deadline. Left is
    // computed anew each round, so the limit covers the whole session, not each read.
    while (Child > 0) {
        auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - std::chrono::steady_clock::now()).count();
        pollfd Wait{Pipe[0], POLLIN, 0};
        // A negative timeout would make poll wait without limit, so a passed deadline counts as a
        // timeout without calling it.
        const int Ready = Left <= 0 ? 0 : ::poll(&Wait, 1, static_cast<int>(Left));
        if (Ready < 0 && errno == EINTR) continue;
        if (Ready == 0) {
            Problem = "the session did not end within " + std::to_string(Seconds) + " s";
            break;
        }
        char Block[65536];
        ssize_t Got = ::read(Pipe[0], Block, sizeof Block);
        if (Got < 0 && errno == EINTR) continue;
        if (Got <= 0) break;
        Printed.append(Block, static_cast<std::size_t>(Got));
    }
    ::close(Pipe[0]);
    // This must return before the kill: with Child at -1, -Child would name process 1.
    if (Child < 0) {
        Problem = "no process for bash";
        return Printed;
    }
    ::kill(-Child, SIGKILL); // what the session left running in the background, or all of it
    int Status = 0;
    ::waitpid(Child, &Status, 0);
    if (Problem.empty() && WIFEXITED(Status) && WEXITSTATUS(Status) >= 126)
        Problem = "bash could not be started in the scratch folder (status " + std::to_string(WEXITSTATUS(Status)) + ")";
    return Printed;
}

} // namespace

SessionOutput RunCommands(const SessionSetup& Setup, const std::vector<std::string>& Commands,
    const std::vector<std::string>& Inputs)
{
    SessionOutput Result;
    TemporaryFolder Temporary;
    const fs::path Root = Temporary.Root;
    // Only Scratch is the session's working folder; the programs, inputs, script and TMPDIR lie
    // beside it, so that a listing does not show them.
    const fs::path Bin = Root / "bin";
    const fs::path Scratch = Root / "scratch";
    std::error_code Error;
    if (Root.empty() || !fs::create_directories(Bin, Error) || !fs::create_directories(Root / "tmp", Error) ||
        !fs::create_directories(Scratch, Error)) {
        Result.Problem = "no scratch folder";
        return Result;
    }
    fs::copy(Setup.Examples, Scratch / "examples", fs::copy_options::recursive, Error);
    // The first error stops further links, since a later success would clear Error. The targets
    // are made absolute because a relative one would be resolved from Bin, not from the current
    // folder.
    for (const std::string& Program : Setup.Programs)
        if (!Error) fs::create_symlink(fs::absolute(Program), Bin / fs::path(Program).filename(), Error);
    std::vector<fs::path> InputFiles;
    for (std::size_t I = 0; I < Commands.size(); ++I) {
        InputFiles.push_back(Root / ("input-" + std::to_string(I)));
        if (!WriteFile(InputFiles.back(), I < Inputs.size() ? Inputs[I] : "")) Result.Problem = "no input file";
    }
    if (Error || !WriteFile(Root / "session.sh", Script(Commands, InputFiles))) Result.Problem = "the scratch folder cannot be filled: " + Error.message();
    if (!Result.Problem.empty()) return Result;

    std::string Printed = RunShell(Root / "session.sh", Scratch, Environment(Bin, Scratch, Root / "tmp"), Setup.Seconds, Result.Problem);
    std::string_view Rest = Printed;
    for (std::size_t At; Result.Printed.size() < Commands.size() && (At = Rest.find(EndMark)) != std::string_view::npos;) {
        Result.Printed.emplace_back(Rest.substr(0, At));
        Rest.remove_prefix(At + EndMark.size());
    }
    // If the second of three commands calls exit, one mark is found: the message says 1, and then
    // the second command's output is added as the last entry. A timeout already in Problem is
    // kept.
    if (Result.Printed.size() < Commands.size()) {
        if (Result.Problem.empty()) Result.Problem = "the shell stopped after " + std::to_string(Result.Printed.size()) + " of the commands";
        Result.Printed.emplace_back(Rest); // what the command that did not end printed
    } else if (!Rest.empty()) {
        Result.Problem = "printed after the last command: \"" + std::string(Rest) + "\"";
    }
    return Result;
}

} // namespace graphs::test
