// The command line of every program: help, version, usage errors, FILE, quiet mode, and output
// that cannot be written.
#include "console/CommandLine.hpp"
#include "DotCheck.hpp"
#include "Oracle.hpp"
#include "ProcessTest.hpp"
#include "Programs.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace graphs::test {

namespace fs = std::filesystem;
namespace {

const std::span<const ProgramRow* const> Rows = AllPrograms();

// A folder of files for one test, removed with it.
struct Folder {
    // mkdtemp writes the unique name over the X's, so the pattern has to be a writable local
    // array. Path takes a copy, which outlives that array.
    Folder()
    {
        char Pattern[] = "/tmp/graphs-cli-XXXXXX";
        Path = ::mkdtemp(Pattern);
    }
    ~Folder() { std::system(("rm -rf '" + Path + "'").c_str()); }
    // The stream is a temporary that ends with its statement, so the bytes are flushed and the
    // file is closed before the path is handed to a program.
    std::string File(const std::string& Name, const std::string& Contents) const
    {
        std::string Full = Path + "/" + Name;
        std::ofstream(Full, std::ios::binary) << Contents;
        return Full;
    }
    std::string Path;
};

// A file that is missing and one that is empty both give an empty string. A test that must tell
// them apart needs a check of its own, such as the ::access call used below.
std::string Contents(const std::string& Path)
{
    std::stringstream Whole;
    Whole << std::ifstream(Path, std::ios::binary).rdbuf();
    return Whole.str();
}

TEST(CommandLine, HelpAndVersionAnswerWithoutTheDialogue)
{
    for (const ProgramRow* Row : Rows) {
        std::string Name(Row->Name);
        for (const char* Help : {"-h", "--help"}) {
            // The input would answer the first prompts of the dialogue. The search for "How many
            // vertices" below shows that help came instead of the dialogue, not before it.
            Transcript R = RunOnText(*Row, {Help}, "3 0 1 1 0\n");
            EXPECT_EQ(R.Status, 0) << Name;
            EXPECT_EQ(R.Err, "") << Name;
            EXPECT_TRUE(R.Out.starts_with("Usage: " + Name + " [OPTION]... [FILE]\n")) << R.Out;
            for (const char* Part : {"--quiet", "--trace[=FILE]", "--dot=FILE", "--version", "Exit status: 0"})
                EXPECT_NE(R.Out.find(Part), std::string::npos) << Name << " " << Part;
            EXPECT_EQ(R.Out.find("How many vertices"), std::string::npos) << Name;
            // The text on the source vertex must be there exactly when the program asks for one,
            // so both its absence and its presence are checked against the row.
            EXPECT_EQ(R.Out.find("source vertex") != std::string::npos, Row->AsksSource) << Name;
            std::size_t Start = 0;
            // Walks the text line by line: for "ab\ncd\n" End is 2 and then 5 while Start is 0 and
            // then 3, giving two lengths of 2. The limit of 79 leaves each line inside a terminal
            // of 80 columns.
            for (std::size_t End; (End = R.Out.find('\n', Start)) != std::string::npos; Start = End + 1)
                EXPECT_LE(End - Start, 79u) << Name << ": " << R.Out.substr(Start, End - Start);
        }
        Transcript V = RunOnText(*Row, {"--version"}, "");
        EXPECT_EQ(V.Status, 0);
        // GRAPHS_VERSION has to be a string literal, because it is joined to its neighbours at
        // compile time.
        EXPECT_EQ(V.Out, Name + " (Graph walks) " GRAPHS_VERSION "\n");
        EXPECT_EQ(V.Err, "");
    }
}

// One bad command line and the complaint it must bring. Line holds neither the program's name nor
// the hint to try help, since the test adds both for each program.
struct UsageError {
    const char* Name;
    std::vector<std::string> Args;
    const char* Line; // the line naming the problem
    friend void PrintTo(const UsageError& E, std::ostream* Out) { *Out << testing::PrintToString(E.Args) << " -> " << E.Line; }
};

class UsageErrors : public testing::TestWithParam<UsageError> {};

TEST_P(UsageErrors, NameTheProblemAndPointToHelpBeforeAnyPrompt)
{
    for (const ProgramRow* Row : Rows) {
        // The input is a complete dialogue of one vertex, no edges and a source. A program that
        // overlooked the bad option would therefore run on and betray itself by its prompts.
        Transcript R = RunOnText(*Row, GetParam().Args, "1 0 1 0 0\n");
        std::string Name(Row->Name);
        EXPECT_EQ(R.Status, 2);
        EXPECT_EQ(R.Out, "");
        // For "--bogus" and heappaths this is "heappaths: unrecognized option '--bogus'" and then
        // "Try 'heappaths --help'.", each on its own line.
        EXPECT_EQ(R.Err, Name + ": " + GetParam().Line + "\nTry '" + Name + " --help'.\n");
    }
}

// A bare "--dot" is an error while a bare "--trace" is legal and means standard error, so the
// latter has no row here. The row with "--help" before "-qz" shows that a later error wins over an
// earlier request for help: the whole command line is checked before help is printed.
INSTANTIATE_TEST_SUITE_P(CommandLine, UsageErrors,
    testing::Values(
        UsageError{"UnknownLongOption", {"--bogus"}, "unrecognized option '--bogus'"},
        UsageError{"UnknownShortOption", {"-x"}, "invalid option -- 'x'"},
        UsageError{"DotWithoutAFile", {"--dot"}, "option '--dot' needs a file name after '=': --dot=FILE"},
        UsageError{"DotWithAnEmptyFile", {"--dot="}, "option '--dot' needs a file name after '=': --dot=FILE"},
        UsageError{"DotWithItsFileAsTheNextWord", {"--dot", "picture.dot"}, "option '--dot' needs a file name after '=': --dot=FILE"},
        UsageError{"TraceWithAnEmptyFile", {"--trace="}, "option '--trace' needs a file name after '=': --trace=FILE"},
        UsageError{"HelpWithAnArgument", {"--help=yes"}, "option '--help' doesn't allow an argument"},
        // A bad character in a cluster after a long option is named as itself.
        UsageError{"BadLetterInAClusterAfterQuiet", {"--quiet", "-xq"}, "invalid option -- 'x'"},
        UsageError{"BadLetterInAClusterAfterHelp", {"--help", "-qz"}, "invalid option -- 'z'"},
        UsageError{"SecondFile", {"a.txt", "b.txt"}, "extra operand 'b.txt'"}),
    [](const testing::TestParamInfo<UsageError>& Info) { return std::string(Info.param.Name); });

TEST(CommandLine, AnOutputFileThatCannotBeCreatedIsNamedWithTheReasonAndNoHintToTryHelp)
{
    Folder Files;
    const std::string Folder = Files.Path + "/folder";
    ::mkdir(Folder.c_str(), 0777);
    // The reasons are the system's own texts. In the last row the parent "new.txt" does not exist
    // inside the real folder, which gives "No such file or directory", while naming the folder
    // itself gives "Is a directory".
    const std::pair<std::string, std::string> Cases[] = {
        {"--dot=/nonexistent-folder/x.dot", "cannot create '/nonexistent-folder/x.dot': No such file or directory"},
        {"--trace=/nonexistent-folder/t.txt", "cannot create '/nonexistent-folder/t.txt': No such file or directory"},
        {"--trace=" + Folder, "cannot create '" + Folder + "': Is a directory"},
        {"--dot=" + Folder + "/new.txt/x.dot", "cannot create '" + Folder + "/new.txt/x.dot': No such file or directory"},
    };
    for (const ProgramRow* Row : Rows) {
        for (const auto& [Option, Line] : Cases) {
            Transcript R = RunOnText(*Row, {Option}, "1 0 1 0 0\n");
            EXPECT_EQ(R.Status, 2) << Option;
            EXPECT_EQ(R.Out, "") << Option;
            // The whole error text is compared, so a "Try ... --help" line after the reason would
            // fail the test.
            EXPECT_EQ(R.Err, std::string(Row->Name) + ": " + Line + "\n");
        }
    }
}

TEST(CommandLine, AnOutputFileThatIsTheInputOrTheOtherOutputIsRefusedUntouched)
{
    Folder Files;
    const std::string Input = "2 1 1 1 0 1 5 0\n";
    std::string Path = Files.File("graph.txt", Input);
    std::string Other = Files.Path + "/out.txt";
    struct Row {
        std::vector<std::string> Args;
        std::string Line;
    };
    // The second row spells the input's path with "/./", so comparing names as text would not find
    // the match; it is the file that counts. In the third row the shared output does not exist
    // yet, and it must still be recognised as one file named twice.
    const Row Cases[] = {
        {{"--trace=" + Path, Path}, "the trace's file '" + Path + "' is also the input"},
        {{"--dot=" + Files.Path + "/./graph.txt", Path}, "the picture's file '" + Files.Path + "/./graph.txt' is also the input"},
        {{"--trace=" + Other, "--dot=" + Other, Path}, "the picture's file '" + Other + "' is also the trace's file"},
    };
    for (const Row& C : Cases) {
        Transcript R = RunOnText(Heappaths, C.Args, "");
        EXPECT_EQ(R.Status, 2) << C.Line;
        EXPECT_EQ(R.Out, "");
        EXPECT_EQ(R.Err, "heappaths: " + C.Line + "\n");
        EXPECT_EQ(Contents(Path), Input);
        // Checked after every row, because a refusal must come before any output is created.
        // Comparing contents would not do here, as a freshly created empty file reads the same as
        // none.
        EXPECT_NE(::access(Other.c_str(), F_OK), 0) << "created before the checks: " << Other;
    }
    // A device may be named twice; an input that cannot be read leaves the outputs alone.
    Transcript Null = RunOnText(Heappaths, {"-q", "--trace=/dev/null", "--dot=/dev/null", Path}, "");
    EXPECT_EQ(Null.Status, 0);
    EXPECT_EQ(Null.Err, "");
    // The picture's file already has contents and the input is missing. If outputs were opened
    // before the input, opening would cut this file to nothing and "kept" would be lost.
    std::string Kept = Files.File("kept.dot", "kept");
    Transcript Missing = RunOnText(Heappaths, {"--dot=" + Kept, Files.Path + "/missing.txt"}, "");
    EXPECT_EQ(Missing.Status, 2);
    EXPECT_EQ(Contents(Kept), "kept");
}

TEST(CommandLine, AFileThatCannotBeReadIsNamedWithTheReason)
{
    Folder Files;
    std::string Locked = Files.File("locked.txt", "1 0 1 0\n");
    ::chmod(Locked.c_str(), 0);
    // Mode 0 does not stop root, so the result of access decides whether the "Permission denied"
    // row can be expected. Without this the test would fail in a container that runs as root.
    bool Root = ::access(Locked.c_str(), R_OK) == 0; // root reads it all the same
    struct Row {
        std::string Path;
        const char* Reason;
    };
    // A folder may well be opened for reading, with the error coming only from the first read, so
    // this row also covers a failure after a successful open.
    std::vector<Row> Cases = {{Files.Path + "/missing.txt", "No such file or directory"}, {Files.Path, "Is a directory"}};
    if (!Root) Cases.push_back({Locked, "Permission denied"});
    for (const Row& C : Cases) {
        Transcript R = RunOnText(Levelwalk, {C.Path}, "");
        EXPECT_EQ(R.Status, 2) << C.Path;
        EXPECT_EQ(R.Out, "") << C.Path;
        EXPECT_EQ(R.Err, "levelwalk: " + C.Path + ": " + C.Reason + "\n");
    }
}

TEST(CommandLine, AFileIsReadAsStandardInputWouldBe)
{
    Folder Files;
    // Three edges are announced but four edge lines follow, among them a negative weight and a
    // repeated pair. What a program accepts may differ; its own piped run is the reference, so no
    // outcome is written down here.
    const std::string Input = "4 3 1 1\n0 1 5\n1 2 -1\n0 1 7\n2 3 2\n0\n";
    std::string Path = Files.File("graph.txt", Input);
    for (const ProgramRow* Row : Rows) {
        Transcript Piped = RunOnText(*Row, Input);
        for (std::vector<std::string> Args : {std::vector<std::string>{Path}, {"--", Path}, {"-q", Path}}) {
            Transcript FromFile = RunOnText(*Row, Args, "ignored");
            // Standard input holds the word "ignored", which would bring a message if it were read
            // in place of the file. The quiet run is compared with a quiet piped run, as its
            // output lacks the prompts.
            Transcript Expected = Args[0] == "-q" ? RunOnText(*Row, {"-q"}, Input) : Piped;
            EXPECT_EQ(FromFile.Out, Expected.Out) << Row->Name;
            EXPECT_EQ(FromFile.Err, Expected.Err) << Row->Name;
            EXPECT_EQ(FromFile.Status, Expected.Status) << Row->Name;
        }
        // A lone "-" stands for standard input, so here the real input goes to the stream and not
        // to a file.
        Transcript Dash = RunOnText(*Row, {"-"}, Input);
        EXPECT_EQ(Dash.Out, Piped.Out);
        EXPECT_EQ(Dash.Status, Piped.Status);
    }
}

TEST(CommandLine, QuietModeWritesTheListingAndTheMessagesAlone)
{
    // A refusal, a word and the listing: in quiet mode only the prompts and the numbering go.
    Transcript R = RunOnText(Netdump, {"--quiet"}, "2 2 0 0\n0 0\nx 0 1\n1 0\n1 1\n");
    // The graph is undirected with two edges to give. 0 0 is refused, x is no number, 0 1 is
    // accepted, and 1 0 and 1 1 are refused. One edge is still wanted when the input ends, hence
    // status 1 and no listing.
    EXPECT_EQ(R.Status, 1);
    EXPECT_EQ(R.Out, "");
    EXPECT_EQ(R.Err,
        "\nError making adjacency list.\nA whole number from -2147483648 to 2147483647 is expected, try again!"
        "\nError making adjacency list.\nError making adjacency list.\nThe input ended before this question was answered.\n");
    Transcript Listed = RunOnText(Timewalk, {"-q"}, "2 1 1 0 1 0\n");
    EXPECT_EQ(Listed.Status, 0);
    EXPECT_EQ(Listed.Err, "");
    // The single edge leads from V1 to V0. V0 is visited first and takes times 1 and 2; V1 then
    // finds it finished and takes 3 and 4.
    EXPECT_EQ(Listed.Out,
        "\nAll dataas follows: \n\nV0\nD(V0) = 1\nF(V0) = 2\nColor = 'B'\nAdj(V0) = \n"
        "\nV1\nD(V1) = 3\nF(V1) = 4\nColor = 'B'\nAdj(V1) =  V0 \n");
    // Source 5 lies outside 0 to 1, so the run ends with status 1. With the prompts gone, nothing
    // at all may reach standard output.
    Transcript Source = RunOnText(Heappaths, {"-q"}, "2 0 1 1 5\n");
    EXPECT_EQ(Source.Status, 1);
    EXPECT_EQ(Source.Out, "");
}

// ---- the trace and the picture -------------------------------------------------------------

// A graph that every program runs through without a message: 3 vertices, directed, weighted,
// then the source 0 (which timewalk and netdump leave unread).
const std::string Quiet3 = "3 3 1 1 0 1 4 0 2 1 2 1 2 0\n";

TEST(WatchOptions, TheTraceGoesToStandardErrorOrToItsFileAndThePictureToItsFile)
{
    for (const ProgramRow* Row : Rows) {
        std::string Name(Row->Name);
        Transcript Plain = RunOnText(*Row, Quiet3);
        ASSERT_EQ(Plain.Err, "") << Name;
        StringSink Trace;
        StringSink Picture;
        // This run inside the process gives the reference texts. The command-line runs below must
        // deliver the same bytes, wherever the options send them.
        oracle::RunWatched(*Row, Quiet3, Trace, Picture);
        ASSERT_FALSE(Trace.Text.empty()) << Name;
        ASSERT_TRUE(Picture.Text.ends_with("}\n")) << Name;

        Transcript ToErr = RunOnText(*Row, {"--trace"}, Quiet3);
        EXPECT_EQ(ToErr.Status, 0) << Name;
        // Watching a run must not change its standard output, so each variant is compared with the
        // run without options.
        EXPECT_EQ(ToErr.Out, Plain.Out) << Name;
        EXPECT_EQ(ToErr.Err, Trace.Text) << Name;

        Folder Files;
        std::string TracePath = Files.Path + "/steps.txt";
        std::string DotPath = Files.Path + "/picture.dot";
        Transcript ToFiles = RunOnText(*Row, {"--trace=" + TracePath, "--dot=" + DotPath}, Quiet3);
        EXPECT_EQ(ToFiles.Status, 0) << Name;
        EXPECT_EQ(ToFiles.Out, Plain.Out) << Name;
        EXPECT_EQ(ToFiles.Err, "") << Name;
        EXPECT_EQ(Contents(TracePath), Trace.Text) << Name;
        EXPECT_EQ(Contents(DotPath), Picture.Text) << Name;
        EXPECT_EQ(DotMessages(Contents(DotPath)), "") << Name;

        // The picture alone, and the picture with the trace on standard error.
        std::string Alone = Files.Path + "/alone.dot";
        Transcript Drawn = RunOnText(*Row, {"--dot=" + Alone}, Quiet3);
        EXPECT_EQ(Drawn.Out, Plain.Out) << Name;
        EXPECT_EQ(Drawn.Err, "") << Name;
        EXPECT_EQ(Contents(Alone), Picture.Text) << Name;
        Transcript Both = RunOnText(*Row, {"--trace", "--dot=" + Alone}, Quiet3);
        EXPECT_EQ(Both.Out, Plain.Out) << Name;
        EXPECT_EQ(Both.Err, Trace.Text) << Name;
        // The same file is written a second time here. Equal contents show that it is started
        // afresh, since appending would leave two pictures in it.
        EXPECT_EQ(Contents(Alone), Picture.Text) << Name;

        // The trace alone to its file; quiet mode leaves the trace as it is.
        Transcript Traced = RunOnText(*Row, {"-q", "--trace=" + TracePath}, Quiet3);
        EXPECT_EQ(Traced.Out, RunOnText(*Row, {"-q"}, Quiet3).Out) << Name;
        EXPECT_EQ(Traced.Err, "") << Name;
        EXPECT_EQ(Contents(TracePath), Trace.Text) << Name;
    }
}

TEST(WatchOptions, OnStandardErrorTheStepsStayInOrderWithTheMessagesAndNeverRunOnFromThem)
{
    // A refusal's message ends without a line feed: the next step starts on a line of its own.
    Transcript Refused = RunOnText(Netdump, {"--trace"}, "2 1 1 0  0 5  0 1\n");
    EXPECT_EQ(Refused.Err,
        "edge 1 refused: 0 -> 5, vertex 5 is out of range 0 to 1\n"
        "\nInvalid Source or Destination try again!\n"
        "edge 1 accepted: V0 -> V1\n");
    // The negative-cycle report comes after the steps, exactly as without the trace.
    Transcript Cycle = RunOnText(Relaxpaths, {"--trace"}, "2 1 1 1  1 1 -1  0\n");
    EXPECT_EQ(Cycle.Status, 0);
    EXPECT_EQ(Cycle.Out.find("All data"), std::string::npos);
    EXPECT_EQ(Cycle.Err,
        "start: source V0, D 0, every other D 2000000000; at most 1 pass over 1 edge\n"
        "pass 1\n"
        "  edge 1 (V1 -> V1, W = -1) lowers V1 from 2000000000 to 1999999999, from the marker (V1 unreached)\n"
        "pass 1 lowered 1\n"
        "check pass\n"
        "check pass: edge 1 (V1 -> V1, W = -1) can still lower V1 from 1999999999 to 1999999998\n"
        "negative cycle: V1 -> V1, weight -1\n"
        "\nNegative cycle in the graph!");
    // A run that ends in the dialogue has traced what it was given and draws nothing.
    Folder Files;
    std::string DotPath = Files.Path + "/none.dot";
    Transcript Ended = RunOnText(Netdump, {"--trace", "--dot=" + DotPath}, "2 2 1 0  0 1\n");
    EXPECT_EQ(Ended.Status, 1);
    EXPECT_EQ(Ended.Err, "edge 1 accepted: V0 -> V1\n\nThe input ended before this question was answered.\n");
    EXPECT_EQ(Contents(DotPath), "");
}

// ---- output that cannot be written, as real processes ---------------------------------------

struct Program {
    std::string Name;
    std::string Path;
};

// Every program of the table, built.
const std::vector<Program> Built = [] {
    std::vector<Program> All;
    for (const ProgramRow* Row : AllPrograms()) All.push_back({std::string(Row->Name), std::string(PROGRAMS_DIR) + "/" + std::string(Row->Name)});
    return All;
}();

const std::string Graph3 = "3 3 1 1 0 1 4 0 2 1 2 1 2 0\n";

TEST(WriteErrors, AFullDeviceOrAClosedOutputIsReportedWithStatusOne)
{
    for (const Program& P : Built) {
        auto Full = RunProcess(P.Path.c_str(), {}, Graph3, StandardOutput{"/dev/full", false});
        EXPECT_EQ(Full.Signal, 0) << P.Name;
        EXPECT_EQ(Full.Status, 1) << P.Name;
        EXPECT_EQ(Full.Err, std::string(P.Name) + ": write error: No space left on device\n");
        auto Closed = RunProcess(P.Path.c_str(), {}, Graph3, StandardOutput{nullptr, true});
        EXPECT_EQ(Closed.Status, 1) << P.Name;
        EXPECT_EQ(Closed.Err, std::string(P.Name) + ": write error: Bad file descriptor\n");
        // The help text is output like any other.
        auto Help = RunProcess(P.Path.c_str(), {"--help"}, "", StandardOutput{"/dev/full", false});
        EXPECT_EQ(Help.Status, 1) << P.Name;
        EXPECT_EQ(Help.Err, std::string(P.Name) + ": write error: No space left on device\n");
    }
}

TEST(WriteErrors, WithStandardOutputClosedTheListingGoesIntoNoFileOfTheRun)
{
    // The picture's file must not take the closed stream's number and catch the listing.
    Folder Files;
    std::string Input = Files.File("graph.txt", Graph3);
    std::string Picture = Files.Path + "/picture.dot";
    auto Closed = RunProcess(HEAPPATHS_PATH, {"--dot=" + Picture, "--trace=" + Files.Path + "/trace.txt", Input}, "",
                             StandardOutput{nullptr, true});
    EXPECT_EQ(Closed.Status, 1);
    EXPECT_EQ(Closed.Err, "heappaths: write error: Bad file descriptor\n");
    // A run that fails leaves its outputs as they were: here, not there; and nothing of the
    // files written beside them stays.
    EXPECT_FALSE(fs::exists(Picture));
    EXPECT_FALSE(fs::exists(Files.Path + "/trace.txt"));
    std::vector<std::string> Left;
    for (const auto& Entry : fs::directory_iterator(Files.Path)) Left.push_back(Entry.path().filename().string());
    EXPECT_EQ(Left, std::vector<std::string>{"graph.txt"});
}

TEST(WriteErrors, AFullTraceOrPictureFileIsReportedWithStatusOne)
{
    for (const char* Option : {"--trace=/dev/full", "--dot=/dev/full"}) {
        auto R = RunProcess(LEVELWALK_PATH, {Option}, Graph3);
        EXPECT_EQ(R.Status, 1) << Option;
        // Unlike a failure of standard output, this message names the file, since a run can have
        // several outputs. The listing must still come out, as the next check shows.
        EXPECT_EQ(R.Err, "levelwalk: write error on '/dev/full': No space left on device\n") << Option;
        EXPECT_NE(R.Out.find("All data are as follows: "), std::string::npos) << Option;
    }
}

TEST(WriteErrors, ABrokenPipeEndsTheProgramByItsSignal)
{
    // The reading end is closed before the program writes: the first write raises SIGPIPE.
    int Pipe[2];
    // The reading end is closed before the fork, so neither process holds a copy of it. If one
    // did, the pipe would not be broken and a short help text would simply fit into its buffer.
    ASSERT_EQ(::pipe(Pipe), 0);
    ::close(Pipe[0]);
    pid_t Child = ::fork();
    if (Child == 0) {
        std::signal(SIGPIPE, SIG_DFL); // as a shell starts a program, whatever the test runner does
        ::dup2(Pipe[1], STDOUT_FILENO);
        int Null = ::open("/dev/null", O_RDONLY);
        ::dup2(Null, STDIN_FILENO);
        // execv wants pointers to non-const characters, hence the casts. It returns only on
        // failure; _exit then ends the child without running the test program's exit handlers or
        // flushing its copied buffers.
        char* Argv[] = {const_cast<char*>(NETDUMP_PATH), const_cast<char*>("--help"), nullptr};
        ::execv(NETDUMP_PATH, Argv);
        ::_exit(127);
    }
    ::close(Pipe[1]);
    int Status = 0;
    ::waitpid(Child, &Status, 0);
    // The signal number means something only for a child that a signal ended, so this check has to
    // stop the test. A failed execv shows up here too, as a normal exit with 127.
    ASSERT_TRUE(WIFSIGNALED(Status));
    EXPECT_EQ(WTERMSIG(Status), SIGPIPE);
}

} // namespace
} // namespace graphs::test
