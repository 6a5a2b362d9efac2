#include "ProcessTest.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace graphs::test {

namespace {

// A temporary file that goes with the object.
struct TempFile {
    TempFile()
    {
        // A writable array, since mkstemp replaces the X's in place; the path is copied only after
        // that.
        char Pattern[] = "/tmp/graphs-test-XXXXXX";
        Fd = ::mkstemp(Pattern);
        Path = Pattern;
    }
    ~TempFile()
    {
        if (Fd >= 0) ::close(Fd);
        ::unlink(Path.c_str());
    }
    std::string Contents() const
    {
        // Opens the file again by name, so reading starts at the first byte wherever the offset of
        // Fd stands after the child's writes.
        std::ifstream File(Path, std::ios::binary);
        std::stringstream Whole;
        Whole << File.rdbuf();
        return Whole.str();
    }
    int Fd = -1;
    std::string Path;
};

// The words of a command, as execv takes them: the program's path, its arguments, a null.
class CommandWords {
public:
    CommandWords(const char* Path, const std::vector<std::string>& Args) : Words_{Path}
    {
        Words_.insert(Words_.end(), Args.begin(), Args.end());
        // Pointers are taken only once the last word is in: a growing vector moves its strings and
        // would leave earlier pointers dangling.
        for (std::string& Word : Words_) Pointers_.push_back(Word.data());
        Pointers_.push_back(nullptr);
    }
    char* const* data() { return Pointers_.data(); }

private:
    // Owns the characters that Pointers_ points into, so it must not change after the constructor
    // and must live until execv.
    std::vector<std::string> Words_;
    std::vector<char*> Pointers_;
};

} // namespace

namespace {

ProcessResult Run(const char* Path, const std::vector<std::string>& Args, const std::string& Input,
    std::size_t AddressLimit, StandardOutput Where)
{
    TempFile In;
    TempFile Out;
    TempFile Err;
    // A file takes input of any size with no reader, unlike a pipe. The offset is then set back to
    // 0 because the child's duplicate shares it and would otherwise start at the end. A short
    // write gives the default result, Status -1.
    if (::write(In.Fd, Input.data(), Input.size()) != static_cast<ssize_t>(Input.size())) return {};
    ::lseek(In.Fd, 0, SEEK_SET);
    // Built before the fork, so the child allocates nothing between fork and execv.
    CommandWords Argv(Path, Args);

    pid_t Child = ::fork();
    // In the child, _exit is used and not exit, so that output buffered by the test program is not
    // flushed a second time. Status 127 reports that execv failed.
    if (Child == 0) {
        ::dup2(In.Fd, STDIN_FILENO);
        // Closed is looked at first and wins over Path; with neither set, output goes to the
        // temporary file.
        if (Where.Closed) {
            ::close(STDOUT_FILENO);
        } else if (Where.Path != nullptr) {
            int Fd = ::open(Where.Path, O_WRONLY);
            ::dup2(Fd, STDOUT_FILENO);
        } else {
            ::dup2(Out.Fd, STDOUT_FILENO);
        }
        ::dup2(Err.Fd, STDERR_FILENO);
        // Set in the child just before execv, which keeps resource limits, so it binds the program
        // and not the test. Zero means no limit.
        if (AddressLimit != 0) {
            rlimit Limit{AddressLimit, AddressLimit};
            ::setrlimit(RLIMIT_AS, &Limit);
        }
        ::execv(Path, Argv.data());
        ::_exit(127);
    }
    int WaitStatus = 0;
    ::waitpid(Child, &WaitStatus, 0);
    ProcessResult Result;
    // At most one of these two applies: a process ended by a signal keeps Status at -1, and one
    // that exited keeps Signal at 0.
    if (WIFEXITED(WaitStatus)) Result.Status = WEXITSTATUS(WaitStatus);
    if (WIFSIGNALED(WaitStatus)) Result.Signal = WTERMSIG(WaitStatus);
    // Read after waitpid, when the child has finished writing. Out is empty when standard output
    // was closed or sent to another path.
    Result.Out = Out.Contents();
    Result.Err = Err.Contents();
    return Result;
}

} // namespace

ProcessResult RunProcess(const char* Path, const std::string& Input, std::size_t AddressLimit)
{
    return Run(Path, {}, Input, AddressLimit, {});
}

ProcessResult RunProcess(const char* Path, const std::vector<std::string>& Args, const std::string& Input,
    StandardOutput Where)
{
    // The 0 is the address limit: runs with arguments have none.
    return Run(Path, Args, Input, 0, Where);
}

namespace {

// Sets up one standard stream (Fd) of the child as Setup says; Pipe is its end of the test's pipe.
void SetUpStream(int Fd, const StreamSetup& Setup, int Pipe)
{
    using Kind = StreamSetup::Kind;
    // Stays -1 when an open fails, which ends the child with status 126 below, apart from the 127
    // of a failed execv.
    int From = -1;
    switch (Setup.How) {
    case Kind::Captured: From = Pipe; break;
    case Kind::File:
        // The conditional binds more loosely than |, so the three writing flags belong together. A
        // relative path is taken from the working folder, which the child has already entered.
        From = ::open(Setup.Path.c_str(), Fd == STDIN_FILENO ? O_RDONLY : O_WRONLY | O_CREAT | O_TRUNC, 0666);
        break;
    case Kind::Device: From = ::open(Setup.Path.c_str(), O_WRONLY); break;
    // Returns at once, since there is nothing to duplicate onto the stream.
    case Kind::Closed: ::close(Fd); return;
    // Copies standard output as it stands at this moment, so that stream must have been set up
    // before.
    case Kind::LikeOut: From = STDOUT_FILENO; break;
    }
    if (From < 0) ::_exit(126);
    ::dup2(From, Fd);
}

// Reads what Fd holds now into Text; false at its end (or on an error).
bool Drain(int Fd, std::string& Text)
{
    char Buffer[65536];
    for (;;) {
        // Expects a non-blocking descriptor; on a blocking one this would wait for more bytes
        // instead of returning.
        ssize_t Got = ::read(Fd, Buffer, sizeof Buffer);
        if (Got > 0) {
            Text.append(Buffer, static_cast<std::size_t>(Got));
            continue;
        }
        if (Got < 0 && errno == EINTR) continue;
        // EAGAIN means empty for now but still open, hence true; a read of 0 bytes is the end,
        // hence false.
        return Got < 0 && errno == EAGAIN;
    }
}

} // namespace

FolderResult RunProcess(const char* Path, const std::vector<std::string>& Args, const FolderRun& Run)
{
    int In[2], Out[2], Err[2];
    // Close-on-exec leaves the program only the copies made by dup2. Otherwise it would inherit
    // the writing end of its own standard input and never see that input end.
    if (::pipe2(In, O_CLOEXEC) != 0 || ::pipe2(Out, O_CLOEXEC) != 0 || ::pipe2(Err, O_CLOEXEC) != 0) return {};
    // Nobody reads yet, so the bytes must fit the pipe's buffer; with more, this write would block
    // for good.
    if (::write(In[1], Run.In.Bytes.data(), Run.In.Bytes.size()) != static_cast<ssize_t>(Run.In.Bytes.size())) return {};
    // Non-blocking, so the open does not wait for a writer. Having a reader before the fork also
    // means that a program opening the FIFO to write need not wait.
    int Fifo = Run.ReadFifo.empty() ? -1 : ::open((Run.Folder + "/" + Run.ReadFifo).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    CommandWords Argv(Path, Args);

    pid_t Child = ::fork();
    if (Child == 0) {
        // Comes before the streams, whose relative paths depend on it; a relative program path
        // would be looked up from this folder too.
        if (!Run.Folder.empty() && ::chdir(Run.Folder.c_str()) != 0) ::_exit(126);
        SetUpStream(STDIN_FILENO, Run.In, In[0]);
        // Standard output goes before standard error because LikeOut duplicates it.
        SetUpStream(STDOUT_FILENO, Run.Out, Out[1]);
        SetUpStream(STDERR_FILENO, Run.Err, Err[1]);
        ::execv(Path, Argv.data());
        ::_exit(127);
    }
    // The test must drop its copies of the child's ends: while it held a writing end, Out and Err
    // would not reach their end. Closing In[1] is what ends the program's input after Bytes.
    for (int Fd : {In[0], In[1], Out[1], Err[1]}) ::close(Fd);
    FolderResult Result;
    ::fcntl(Out[0], F_SETFL, O_NONBLOCK);
    ::fcntl(Err[0], F_SETFL, O_NONBLOCK);
    // A steady clock, so a change of the system's time neither shortens nor stretches the limit.
    auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(Run.Seconds);
    bool OutOpen = true, ErrOpen = true, Running = true;
    int WaitStatus = 0;
    // Goes on until the child is reaped and both pipes have ended, since bytes can remain in a
    // pipe after the exit.
    while (Running || OutOpen || ErrOpen) {
        // poll ignores an entry whose descriptor is -1, so a finished stream drops out. The 20 ms
        // timeout lets the FIFO, the child and the deadline be looked at even when nothing is
        // written.
        pollfd Ends[2] = {{OutOpen ? Out[0] : -1, POLLIN, 0}, {ErrOpen ? Err[0] : -1, POLLIN, 0}};
        ::poll(Ends, 2, 20);
        if (OutOpen) OutOpen = Drain(Out[0], Result.Out);
        if (ErrOpen) ErrOpen = Drain(Err[0], Result.Err);
        // The result is ignored: a FIFO without a writer reads as ended, yet a writer may still
        // come.
        if (Fifo >= 0) Drain(Fifo, Result.Fifo);
        // WNOHANG gives 0 while the child runs. Once it is reaped, Running keeps it from being
        // waited for again.
        if (Running && ::waitpid(Child, &WaitStatus, WNOHANG) == Child) Running = false;
        if (Running && std::chrono::steady_clock::now() > Deadline) {
            ::kill(Child, SIGKILL);
            // Running stays true here; a later round reaps the killed child, so Signal then tells
            // of SIGKILL beside TimedOut.
            Result.TimedOut = true;
        }
    }
    if (Fifo >= 0) {
        // One last read, for bytes written between the loop's last look at the FIFO and the
        // child's exit.
        Drain(Fifo, Result.Fifo);
        ::close(Fifo);
    }
    ::close(Out[0]);
    ::close(Err[0]);
    if (WIFEXITED(WaitStatus)) Result.Status = WEXITSTATUS(WaitStatus);
    if (WIFSIGNALED(WaitStatus)) Result.Signal = WTERMSIG(WaitStatus);
    return Result;
}

namespace {

// 64 MiB, 67108864 bytes.
constexpr std::size_t Limit = 64u << 20;

// The sanitizers reserve terabytes of address space and report refused allocations themselves,
// so the memory tests run on the plain build only.
#if defined(GRAPHS_SANITIZED)
#define SKIP_UNDER_SANITIZERS() GTEST_SKIP() << "the sanitizers reserve terabytes of address space and report refused allocations themselves"
#else
// An expression that does nothing, so the macro followed by a semicolon is a statement in both
// builds.
#define SKIP_UNDER_SANITIZERS() (void)0
#endif

int Lines(const std::string& Text)
{
    int Count = 0;
    // Counts newlines, so text after the last one does not count as a line.
    for (char C : Text) Count += C == '\n';
    return Count;
}

TEST(Memory, AVertexCountTooLargeForTheLimitEndsWithAMessage)
{
    SKIP_UNDER_SANITIZERS();
    // A hundred million vertices in 67108864 bytes leave less than one byte for each, so this
    // cannot fit. Signal 0 with status 1 means the program ended by itself, and the listing must
    // not have begun.
    auto R = RunProcess(NETDUMP_PATH, "100000000 0 1 1\n", Limit);
    EXPECT_EQ(R.Signal, 0);
    EXPECT_EQ(R.Status, 1);
    EXPECT_FALSE(R.Err.empty());
    EXPECT_LE(Lines(R.Err), 2);
    EXPECT_EQ(R.Out.find("All data"), std::string::npos);
}

TEST(Memory, AnEdgeCountTooLargeForTheLimitTakesNothingBeforeEdgesArrive)
{
    SKIP_UNDER_SANITIZERS();
    // Two billion edges are announced and one arrives. Had room been taken for the announced
    // count, the message would speak of memory and not of the input's end.
    auto R = RunProcess(NETDUMP_PATH, "3 2000000000 1 0 0 1\n", Limit);
    EXPECT_EQ(R.Signal, 0);
    EXPECT_EQ(R.Status, 1);
    EXPECT_EQ(R.Err, "\nThe input ended before this question was answered.\n");
}

TEST(Memory, EdgesBeyondTheLimitEndWithAMessage)
{
    SKIP_UNDER_SANITIZERS();
    // Four million directed edges among 2000 vertices: 96 MB of records, 24 bytes an edge, far
    // more than the limit of 64 MiB.
    std::string Input = "2000 2000000000 1 0\n";
    Input.reserve(48u << 20);
    // Two numbers an edge, as the graph is unweighted. At 24 bytes each the limit holds fewer than
    // 2.8 million records, so memory runs out before the input does.
    for (int S = 0; S < 2000; ++S)
        for (int D = 0; D < 2000; ++D) Input += std::to_string(S) + ' ' + std::to_string(D) + '\n';
    auto R = RunProcess(NETDUMP_PATH, Input, Limit);
    EXPECT_EQ(R.Signal, 0);
    EXPECT_EQ(R.Status, 1);
    EXPECT_EQ(R.Err, "\nOut of memory: the graph does not fit.\n");
}

TEST(Memory, AGraphThatFitsTheLimitIsListedWhole)
{
    SKIP_UNDER_SANITIZERS();
    // The records take memory only as the graph grows, in blocks of a few MiB at most, so under a
    // limit of address space a graph that fits leaves room for what each algorithm takes after
    // the graph is built, and is built, searched and listed as without a limit.
    std::string Input = "3000 30000 1 1\n";
    // Each vertex is the source of ten edges with different destinations: K / 3000 shifts the
    // target by one each round. For source V0, K = 0 gives V0 and K = 3000 gives 21001 % 3000, V1.
    for (int K = 0; K < 30000; ++K) Input += std::to_string(K % 3000) + ' ' + std::to_string((K * 7 + K / 3000) % 3000) + " 5\n";
    // Answers the source question of the programs that ask one; netdump and timewalk do not.
    Input += "0\n";
    for (const char* Path : {NETDUMP_PATH, HEAPPATHS_PATH, LEVELWALK_PATH, RELAXPATHS_PATH, TIMEWALK_PATH}) {
        // The run without a limit is the reference for both output streams, so it must itself
        // succeed first.
        auto Free = RunProcess(Path, Input);
        ASSERT_EQ(Free.Status, 0) << Path << ": " << Free.Err;
        auto R = RunProcess(Path, Input, Limit);
        EXPECT_EQ(R.Signal, 0) << Path;
        EXPECT_EQ(R.Status, 0) << Path << ": " << R.Err;
        EXPECT_EQ(R.Out, Free.Out) << Path;
        EXPECT_EQ(R.Err, Free.Err) << Path;
    }
}

TEST(Memory, AHugeVertexCountFailsAtOnceWithoutALimit)
{
    SKIP_UNDER_SANITIZERS();
    auto Start = std::chrono::steady_clock::now();
    auto R = RunProcess(NETDUMP_PATH, "2000000000\n");
    auto Took = std::chrono::steady_clock::now() - Start;
    EXPECT_EQ(R.Signal, 0);
    EXPECT_EQ(R.Status, 1);
    EXPECT_FALSE(R.Err.empty());
    EXPECT_LE(Lines(R.Err), 2);
    // Not a timing test: a run that builds records one by one would take minutes and all memory.
    EXPECT_LT(Took, std::chrono::seconds(30));
}

// Each program's main runs its dialogue over the real standard streams.
struct WiredRun {
    const char* Name;
    const char* Path;
    const char* Input;
    int Status;
    const char* Out;
    // Found by GoogleTest through the argument's type, so a failure shows the program and its
    // input instead of raw bytes.
    friend void PrintTo(const WiredRun& W, std::ostream* Out) { *Out << W.Path << " < " << testing::PrintToString(std::string(W.Input)); }
};

class MainOf : public testing::TestWithParam<WiredRun> {};

TEST_P(MainOf, WiresTheStandardStreams)
{
    const WiredRun& W = GetParam();
    auto R = RunProcess(W.Path, W.Input);
    EXPECT_EQ(R.Status, W.Status);
    // Holds for the row with status 1 too: a source out of range is told by the status alone.
    EXPECT_EQ(R.Err, "");
    EXPECT_EQ(R.Out, W.Out);
}

// Expected values follow from small graphs. With a self-loop, heappaths lowers D to 0 - 4 = -4,
// while relaxpaths keeps 0 because 0 + 4 is not lower. One vertex is numbered 0, so source 1 is
// out of range. levelwalk counts edges and ignores the weight 9, giving D(V0) = 1. timewalk
// finishes V0 at times 1 and 2 before it starts V1, whose only neighbour is then done, hence 3 and
// 4.
INSTANTIATE_TEST_SUITE_P(Process, MainOf,
    testing::Values(
        WiredRun{"NetdumpSelfLoop", NETDUMP_PATH, "1 1 1 1 0 0 -4\n", 0,
            "How many vertices: Automatic numbering - 0 How many edges: Directed(1) or Undirected(0): "
            "Weighted(1) or Unweighted(0): \nEdge 1 \nEnter Source: \nEnter destination: \nEnter weight: "
            "All data are as follows: \n\nV0\nD(V0) = 0\nAdj(V0) =  V0 \n\nSource : V0\nDestination : V0\nWeight : -4\n"},
        WiredRun{"HeappathsSelfLoop", HEAPPATHS_PATH, "1 1 1 1 0 0 -4 0\n", 0,
            "How many vertices: Automatic numbering - 0 How many edges: Directed(1) or Undirected(0): "
            "Weighted(1) or Unweighted(0): \nEdge 1 \nEnter Source: \nEnter destination: \nEnter weight: "
            "Enter the source node index: All data are as follows: \n\nV0\nD(V0) = -4\nColor = 'B'\n"
            "Adj(V0) =  V0 (W = -4)\n"},
        WiredRun{"HeappathsSourceOutOfRange", HEAPPATHS_PATH, "1 0 1 1 1\n", 1,
            "How many vertices: Automatic numbering - 0 How many edges: Directed(1) or Undirected(0): "
            "Weighted(1) or Unweighted(0): Enter the source node index: "},
        WiredRun{"LevelwalkFromV1", LEVELWALK_PATH, "2 1 1 1 1 0 9 1\n", 0,
            "How many vertices: Automatic numbering - 0 1 How many edges: Directed(1) or Undirected(0): "
            "Weighted(1) or Unweighted(0): \nEdge 1 \nEnter Source: \nEnter destination: \nEnter weight: "
            "Enter the source node index: All data are as follows: \n"
            "\nV0\nD(V0) = 1\nColor = 'B'\nAdj(V0) = \n"
            "\nV1\nD(V1) = 0\nColor = 'B'\nAdj(V1) =  V0 \n"
            "\nSource : V1\nDestination : V0\nWeight : 9\n"},
        WiredRun{"RelaxpathsSelfLoop", RELAXPATHS_PATH, "1 1 1 1 0 0 4 0\n", 0,
            "How many vertices: Automatic numbering - 0 How many edges: Directed(1) or Undirected(0): "
            "Weighted(1) or Unweighted(0): \nEdge 1 \nEnter Source: \nEnter destination: \nEnter weight: "
            "Enter the source node index: All data are as follows: \n\nV0\nD(V0) = 0\nColor = 'W'\n"
            "Adj(V0) =  V0 (W = 4)\n"},
        WiredRun{"TimewalkTwoTrees", TIMEWALK_PATH, "2 1 1 0 1 0\n", 0,
            "How many vertices: Automatic numbering - 0 1 How many edges: Directed(1) or Undirected(0): "
            "Weighted(1) or Unweighted(0): \nEdge 1 \nEnter Source: \nEnter destination: "
            "\nAll dataas follows: \n\nV0\nD(V0) = 1\nF(V0) = 2\nColor = 'B'\nAdj(V0) = \n"
            "\nV1\nD(V1) = 3\nF(V1) = 4\nColor = 'B'\nAdj(V1) =  V0 \n"}),
    [](const testing::TestParamInfo<WiredRun>& Info) { return std::string(Info.param.Name); });

} // namespace
} // namespace graphs::test
