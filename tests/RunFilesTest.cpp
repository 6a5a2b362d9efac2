// The run's files and streams, as the real programs meet them from a shell: no output may destroy
// the input or another output, every check comes before any file is emptied, and an output that
// could not be written whole never ends with status 0. Each row is one command line with its
// standard streams, run in a fresh folder; the input file's bytes are compared whole afterwards.
#include "ProcessTest.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace graphs::test {
namespace {

using Kind = StreamSetup::Kind;

// Used for standard input. Bytes is what the program is meant to read, as Piped(Graph3) where a
// title says "< pipe"; with no argument it gives Case::In its default, an input without bytes.
StreamSetup Piped(std::string Bytes = "")
{
    return {Kind::Captured, "", std::move(Bytes)};
}
// Name is relative to the case's folder, so the file a stream is redirected to can be checked
// under the same name in Case::After, as o.out and e.out are.
StreamSetup FileNamed(std::string Name)
{
    return {Kind::File, std::move(Name), ""};
}
// Path is absolute and lies outside the case's folder. The rows use it with /dev/full, where each
// write fails with "No space left on device".
StreamSetup Device(std::string Path)
{
    return {Kind::Device, std::move(Path), ""};
}
// These streams and the strings below are copied into the tables further down while the test
// program starts. Objects of one source file are initialized in the order of their definitions, so
// the constants have to stay above the tables.
const StreamSetup Captured{};
// The shell's ">&-" or "2>&-": the program starts without that descriptor, and a write to it is
// reported as "Bad file descriptor".
const StreamSetup Closed{Kind::Closed, "", ""};
// The shell's "2>&1", for Case::Err only. Messages then arrive in R.Out among the listing, so a
// row with it puts the expected messages into OutHas.
const StreamSetup Merged{Kind::LikeOut, "", ""};

// Directed, weighted, three vertices, source 0: every program lists it without a message.
const std::string Graph3 = "3 3 1 1 0 1 4 0 2 1 2 1 2 0\n";
// A cycle of weight -2 through the source.
const std::string NegativeCycle = "2 2 1 1 0 1 -1 1 0 -1 0\n";
// An edge list for graphfeed.
const std::string Edges = "0 1\n1 2\n";
// A word where the first edge's source is asked.
const std::string WithAWord = "2 1 1 1 x 0 1 5 0\n";

// What a file is expected to hold afterwards: Absent, that it is not there at all.
const std::string Absent = "(no such file)";
// What kept.txt holds before each run. Finding it unchanged after a refused run shows that the
// refusal came before the file was opened for emptying.
const std::string Kept = "kept\n";

// One row: the command line, its three streams and what must hold afterwards. Rows name only the
// fields that differ from the defaults; designated initializers must follow the order of
// declaration, so moving a field here stops the rows below from compiling.
struct Case {
    // NameOf also turns it into the test's name, so two titles in one table may not differ in
    // punctuation alone: GoogleTest refuses duplicate names within an instantiation.
    const char* Title; // the run as a shell would give it
    const char* Program;
    std::vector<std::string> Args = {};
    StreamSetup In = Piped();
    StreamSetup Out = Captured;
    StreamSetup Err = Captured;
    // In the rows below, 0 is a whole run, 1 a run that lost some output asked for, and 2 a run
    // refused because of its options or files.
    int Status = 0;
    // When empty, nothing is checked about standard output.
    std::vector<std::string> OutHas = {}; // pieces of standard output (with standard error when merged), in order
    std::vector<std::string> ErrHas = {}; // pieces of standard error, in order
    // Null leaves the text unchecked, as a row must when standard error goes to a device or a
    // file; "" demands that the program wrote nothing there.
    const char* ErrIs = nullptr;     // the whole of standard error
    // Names are relative to the case's folder. Listing kept.txt here replaces the usual check that
    // it still holds Kept.
    std::vector<std::pair<std::string, std::string>> After = {}; // files of the folder and their bytes
    // Both the content written before the run and the content demanded after it, so a row that
    // sets it needs no entry for g.txt in After. The graphfeed rows whose run reaches the input
    // set it to an edge list.
    std::string Graph = Graph3;      // what g.txt holds
    // The default, an empty piece, is found in any text, so rows that leave the FIFO alone pass
    // this check.
    std::string FifoHas = {};             // a piece of what came through read.fifo
};

std::string Contents(const std::string& Path)
{
    // Existence is asked first because a file that cannot be opened would read as an empty string
    // below. Rows depend on the difference: o.out must be there and empty, while new.txt must not
    // be there at all.
    if (::access(Path.c_str(), F_OK) != 0) return Absent;
    std::stringstream Whole;
    // Inserting an empty file sets the fail bit of Whole, which does no harm: str() still gives
    // the empty string.
    Whole << std::ifstream(Path, std::ios::binary).rdbuf();
    return Whole.str();
}

// True when Pieces stand in Text in their order.
bool InOrder(const std::string& Text, const std::vector<std::string>& Pieces, std::string& Missing)
{
    std::size_t From = 0;
    for (const std::string& Piece : Pieces) {
        std::size_t At = Text.find(Piece, From);
        if (At == std::string::npos) {
            Missing = Piece;
            return false;
        }
        // The next search starts behind this piece, so pieces may not overlap, and one listed
        // twice must occur twice. With {"ab", "bc"} and the text "abc", "ab" is found at 0, the
        // search goes on from 2, and "bc" is reported missing.
        From = At + Piece.size();
    }
    // Missing is left as it was on success; it has a meaning only after a false result.
    return true;
}

// The folder of one case: g.txt (the input), hard.txt (a hard link to it), soft.txt (a symbolic
// link to it), kept.txt, nobody.fifo (which no process reads) and read.fifo (which the test reads).
struct CaseFolder {
    explicit CaseFolder(const std::string& Graph)
    {
        // mkdtemp writes the unique ending over the six X's, so this must be a writable array, not
        // a pointer to a literal. A folder for each case lets tests run side by side without
        // sharing files.
        char Pattern[] = "/tmp/graphs-files-XXXXXX";
        Path = ::mkdtemp(Pattern);
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before the links are made and the program starts.
        std::ofstream(Path + "/g.txt", std::ios::binary) << Graph;
        std::ofstream(Path + "/kept.txt", std::ios::binary) << Kept;
        // The hard link is the same file under a second name, and the symbolic link's target is
        // resolved from the link's own folder. With both, rows can show that an output is
        // recognized as the input by the file it reaches, not by its spelling. The chain stops at
        // the first failure and leaves Ready false.
        Ready = ::link((Path + "/g.txt").c_str(), (Path + "/hard.txt").c_str()) == 0 &&
                ::symlink("g.txt", (Path + "/soft.txt").c_str()) == 0 &&
                ::mkfifo((Path + "/nobody.fifo").c_str(), 0666) == 0 && ::mkfifo((Path + "/read.fifo").c_str(), 0666) == 0;
    }
    // Removes the folder as a whole because runs add files of their own, such as o.out. As a
    // destructor it also runs when a failed ASSERT leaves the test early.
    ~CaseFolder() { std::system(("rm -rf '" + Path + "'").c_str()); }
    std::string Path;
    bool Ready = false;
};

// GoogleTest finds this function through the namespace of Case and prints the title for a row in
// its messages, where it would otherwise dump the bytes of the struct.
void PrintTo(const Case& C, std::ostream* Out)
{
    *Out << C.Title;
}

// The test's name: its title's letters and digits, the rest as underscores.
std::string NameOf(const testing::TestParamInfo<Case>& Info)
{
    // For example, "netdump -q --trace=g.txt < g.txt" becomes "netdump_q_trace_g_txt_from_g_txt".
    std::string Name;
    for (const char* C = Info.param.Title; *C != '\0'; ++C) {
        bool Kept = (*C >= 'a' && *C <= 'z') || (*C >= 'A' && *C <= 'Z') || (*C >= '0' && *C <= '9');
        // GoogleTest accepts only letters, digits and underscores in a name. Shell signs are
        // spelled out rather than dropped, so that "graphfeed g.txt < x" and "graphfeed g.txt > x"
        // would still get different names.
        const char* Word = *C == '<' ? "from" : *C == '>' ? "to" : *C == '|' ? "pipe" : *C == '&' ? "and" : nullptr;
        if (Kept) {
            Name += *C;
        } else if (Word != nullptr) {
            // An underscore goes in front only where none stands yet. "2>&-" gives "2_to_" at the
            // '>', then "and_" without a second underscore; the '-' adds nothing, and the loop
            // after this one trims the end to "2_to_and".
            Name += (Name.empty() || Name.back() == '_' ? "" : "_") + std::string(Word) + "_";
        } else if (!Name.empty() && Name.back() != '_') {
            // A run of other characters leaves a single underscore, and none at the start of the
            // name.
            Name += '_';
        }
    }
    while (!Name.empty() && Name.back() == '_') Name.pop_back();
    return Name;
}

// The fixture holds no state: folder and result are locals of the test, so rows cannot affect each
// other. Each table below is run through this one test under its own prefix.
class RunFiles : public testing::TestWithParam<Case> {};

// Sets up the folder, runs the program to its end, then checks status, texts and files. Checks
// after the run are EXPECTs, so one failing row reports everything that went wrong at once. Folder
// must outlive the calls of Contents, since its destructor deletes the files they read.
TEST_P(RunFiles, EndAsTheirRowSaysWithTheInputUntouched)
{
    const Case& C = GetParam();
    CaseFolder Folder(C.Graph);
    // Without the links and FIFOs a row would test something other than its title says, so the
    // test stops here.
    ASSERT_TRUE(Folder.Ready) << "cannot set up " << Folder.Path;
    FolderRun Run{Folder.Path, C.In, C.Out, C.Err, "read.fifo"};
    FolderResult R = RunProcess(C.Program, C.Args, Run);
    // Opening a FIFO for writing normally blocks until somebody reads it, so a program that did so
    // with nobody.fifo would hang; the time limit turns that into a failed row.
    EXPECT_FALSE(R.TimedOut) << C.Title << ": still running after " << Run.Seconds << " s";
    // A process ended by a signal has no exit status of its own, so this is checked apart from the
    // status.
    EXPECT_EQ(R.Signal, 0) << C.Title;
    EXPECT_EQ(R.Status, C.Status) << C.Title << "\nout: " << R.Out << "\nerr: " << R.Err;
    // Shared by both searches below. That is sound because a failure message is built only when
    // its own check fails, right after that call has set the string.
    std::string Missing;
    EXPECT_TRUE(InOrder(R.Out, C.OutHas, Missing)) << C.Title << ": not in standard output: " << Missing << "\nout: " << R.Out;
    EXPECT_TRUE(InOrder(R.Err, C.ErrHas, Missing)) << C.Title << ": not in standard error: " << Missing << "\nerr: " << R.Err;
    if (C.ErrIs != nullptr) {
        EXPECT_EQ(R.Err, C.ErrIs) << C.Title;
    }
    EXPECT_NE(R.Fifo.find(C.FifoHas), std::string::npos) << C.Title << ": through the FIFO: " << R.Fifo;

    // Checked for each row, successful runs included. A write through hard.txt or soft.txt would
    // show here too, since both lead to this file.
    EXPECT_EQ(Contents(Folder.Path + "/g.txt"), C.Graph) << C.Title << ": the input changed";
    // Records whether the row states its own expectation for kept.txt, as the timewalk row does
    // where that file receives the trace. Otherwise the check after the loop demands the original
    // bytes.
    bool KeptListed = false;
    for (const auto& [Name, Bytes] : C.After) {
        EXPECT_EQ(Contents(Folder.Path + "/" + Name), Bytes) << C.Title << ": " << Name;
        KeptListed = KeptListed || Name == "kept.txt";
    }
    if (!KeptListed) {
        EXPECT_EQ(Contents(Folder.Path + "/kept.txt"), Kept) << C.Title;
    }
}

// ---- a file for an output only after '=' --------------------------------------------------------

const Case TheFileAfterEquals[] = {
    {.Title = "levelwalk -q --dot g.txt < pipe", .Program = LEVELWALK_PATH, .Args = {"-q", "--dot", "g.txt"},
     .In = Piped(Graph3), .Status = 2,
     .ErrIs = "levelwalk: option '--dot' needs a file name after '=': --dot=FILE\nTry 'levelwalk --help'.\n"},
    {.Title = "heappaths --dot kept.txt g.txt", .Program = HEAPPATHS_PATH, .Args = {"--dot", "kept.txt", "g.txt"},
     .Status = 2, .ErrHas = {"--dot=FILE"}},
    {.Title = "graphfeed --relabel --map m.txt g.txt", .Program = GRAPHFEED_PATH,
     .Args = {"--relabel", "--map", "m.txt", "g.txt"}, .Status = 2,
     .ErrIs = "graphfeed: option '--map' needs a file name after '=': --map=FILE\nTry 'graphfeed --help'.\n",
     .After = {{"m.txt", Absent}}, .Graph = Edges},
};
// Here the word after the bare option exists or could be created, so a program that took it as the
// option's value would overwrite it. The unchanged g.txt and kept.txt and the absent m.txt show
// that it did not.
INSTANTIATE_TEST_SUITE_P(FileAfterEquals, RunFiles, testing::ValuesIn(TheFileAfterEquals), NameOf);

// ---- an output that is the input -----------------------------------------------------------------

const Case TheInput[] = {
    {.Title = "graphfeed --relabel --map=g.txt g.txt", .Program = GRAPHFEED_PATH,
     .Args = {"--relabel", "--map=g.txt", "g.txt"}, .Status = 2,
     .ErrIs = "graphfeed: the map's file 'g.txt' is also the input\n", .Graph = Edges},
    {.Title = "graphfeed --relabel --map=hard.txt g.txt", .Program = GRAPHFEED_PATH,
     .Args = {"--relabel", "--map=hard.txt", "g.txt"}, .Status = 2, .ErrHas = {"'hard.txt' is also the input"},
     .Graph = Edges},
    {.Title = "graphfeed --relabel --map=soft.txt g.txt", .Program = GRAPHFEED_PATH,
     .Args = {"--relabel", "--map=soft.txt", "g.txt"}, .Status = 2, .ErrHas = {"'soft.txt' is also the input"},
     .Graph = Edges},
    {.Title = "graphfeed --relabel --map=g.txt < g.txt", .Program = GRAPHFEED_PATH, .Args = {"--relabel", "--map=g.txt"},
     .In = FileNamed("g.txt"), .Status = 2, .ErrHas = {"'g.txt' is also the input"}, .Graph = Edges},
    {.Title = "graphfeed --relabel --map=/dev/stdin < pipe", .Program = GRAPHFEED_PATH,
     .Args = {"--relabel", "--map=/dev/stdin"}, .In = Piped(Edges), .Status = 2,
     .ErrHas = {"'/dev/stdin' is also the input"}, .Graph = Edges},
    {.Title = "netdump -q --trace=g.txt < g.txt", .Program = NETDUMP_PATH, .Args = {"-q", "--trace=g.txt"},
     .In = FileNamed("g.txt"), .Status = 2, .ErrIs = "netdump: the trace's file 'g.txt' is also the input\n"},
    {.Title = "netdump -q --dot=g.txt - < g.txt", .Program = NETDUMP_PATH, .Args = {"-q", "--dot=g.txt", "-"},
     .In = FileNamed("g.txt"), .Status = 2, .ErrIs = "netdump: the picture's file 'g.txt' is also the input\n"},
    {.Title = "netdump -q --trace=/dev/stdin < pipe", .Program = NETDUMP_PATH, .Args = {"-q", "--trace=/dev/stdin"},
     .In = Piped(Graph3), .Status = 2, .ErrIs = "netdump: the trace's file '/dev/stdin' is also the input\n"},
    {.Title = "netdump -q --dot=/dev/stdin < pipe", .Program = NETDUMP_PATH, .Args = {"-q", "--dot=/dev/stdin"},
     .In = Piped(Graph3), .Status = 2, .ErrIs = "netdump: the picture's file '/dev/stdin' is also the input\n"},
    {.Title = "heappaths -q --trace=hard.txt soft.txt", .Program = HEAPPATHS_PATH,
     .Args = {"-q", "--trace=hard.txt", "soft.txt"}, .Status = 2,
     .ErrIs = "heappaths: the trace's file 'hard.txt' is also the input\n"},
    {.Title = "heappaths -q --trace=/dev/stdin g.txt < pipe (held, never read)", .Program = HEAPPATHS_PATH,
     .Args = {"-q", "--trace=/dev/stdin", "g.txt"}, .In = Piped(Graph3), .Status = 2,
     .ErrIs = "heappaths: the trace's file '/dev/stdin' is also standard input\n"},
    {.Title = "timewalk -q --trace=kept.txt g.txt < kept.txt (standard input unread)", .Program = TIMEWALK_PATH,
     .Args = {"-q", "--trace=kept.txt", "g.txt"}, .In = FileNamed("kept.txt"), .OutHas = {"All dataas follows"},
     .ErrIs = "",
     .After = {{"kept.txt", "time 1: discover V0 (root)\n  edge V0 -> V1: tree (V1 white)\ntime 2: discover V1 (from V0)\n"
                            "time 3: finish V1\n  edge V0 -> V2: tree (V2 white)\ntime 4: discover V2 (from V0)\n"
                            "  edge V2 -> V1: cross (V1 black)\ntime 5: finish V2\ntime 6: finish V0\n"}}},
};
// The input is reached by its own name, a hard link, a symbolic link and /dev/stdin, and is
// refused as an output each time. Where g.txt is the operand, a pipe on standard input is still
// refused as the trace's file, with "standard input" in the message. A regular file on standard
// input that is not read may be overwritten: in the last row kept.txt ends up holding the trace.
INSTANTIATE_TEST_SUITE_P(Input, RunFiles, testing::ValuesIn(TheInput), NameOf);

// ---- every check before any output is emptied; outputs on one file --------------------------------

const Case OneFile[] = {
    {.Title = "levelwalk -q --trace=kept.txt --dot=kept.txt g.txt", .Program = LEVELWALK_PATH,
     .Args = {"-q", "--trace=kept.txt", "--dot=kept.txt", "g.txt"}, .Status = 2,
     .ErrIs = "levelwalk: the picture's file 'kept.txt' is also the trace's file\n"},
    {.Title = "levelwalk -q --trace=kept.txt --dot=/missing/dir/p.dot g.txt", .Program = LEVELWALK_PATH,
     .Args = {"-q", "--trace=kept.txt", "--dot=/missing/dir/p.dot", "g.txt"}, .Status = 2,
     .ErrIs = "levelwalk: cannot create '/missing/dir/p.dot': No such file or directory\n"},
    {.Title = "levelwalk -q --trace=new.txt --dot=./new.txt g.txt", .Program = LEVELWALK_PATH,
     .Args = {"-q", "--trace=new.txt", "--dot=./new.txt", "g.txt"}, .Status = 2,
     .ErrIs = "levelwalk: the picture's file './new.txt' is also the trace's file\n", .After = {{"new.txt", Absent}}},
    {.Title = "levelwalk -q --dot=kept.txt missing.txt", .Program = LEVELWALK_PATH,
     .Args = {"-q", "--dot=kept.txt", "missing.txt"}, .Status = 2,
     .ErrIs = "levelwalk: missing.txt: No such file or directory\n"},
    {.Title = "heappaths -q --dot=/dev/stdout g.txt > o.out", .Program = HEAPPATHS_PATH,
     .Args = {"-q", "--dot=/dev/stdout", "g.txt"}, .Out = FileNamed("o.out"), .Status = 2,
     .ErrIs = "heappaths: the picture's file '/dev/stdout' is also standard output\n", .After = {{"o.out", ""}}},
    {.Title = "levelwalk -q --trace=o.out g.txt > o.out", .Program = LEVELWALK_PATH,
     .Args = {"-q", "--trace=o.out", "g.txt"}, .Out = FileNamed("o.out"), .Status = 2,
     .ErrIs = "levelwalk: the trace's file 'o.out' is also standard output\n", .After = {{"o.out", ""}}},
    {.Title = "relaxpaths -q --dot=e.out g.txt 2> e.out", .Program = RELAXPATHS_PATH,
     .Args = {"-q", "--dot=e.out", "g.txt"}, .Err = FileNamed("e.out"), .Status = 2,
     .After = {{"e.out", "relaxpaths: the picture's file 'e.out' is also standard error\n"}}},
    {.Title = "heappaths -q --dot=/dev/stdout g.txt | pipe", .Program = HEAPPATHS_PATH,
     .Args = {"-q", "--dot=/dev/stdout", "g.txt"}, .OutHas = {"All data are as follows: \n", "digraph \"heappaths\" {"},
     .ErrIs = ""},
    {.Title = "heappaths -q --trace=/dev/null --dot=/dev/null g.txt", .Program = HEAPPATHS_PATH,
     .Args = {"-q", "--trace=/dev/null", "--dot=/dev/null", "g.txt"}, .OutHas = {"All data are as follows: \n"},
     .ErrIs = ""},
};
// In the row with /missing/dir the second output fails, and kept.txt, the first one, must still be
// whole. "new.txt" and "./new.txt" name one file that does not exist before the run, and the
// refusal must not leave it behind. o.out is expected empty rather than absent because the
// redirection itself creates it. The last two rows mark the limit of the rule: a pipe and
// /dev/null may be shared.
INSTANTIATE_TEST_SUITE_P(OneFile, RunFiles, testing::ValuesIn(OneFile), NameOf);

// ---- an output that could not be written whole: status 1 -------------------------------------------

const Case LostOutput[] = {
    {.Title = "netdump -q --trace g.txt 2>/dev/full", .Program = NETDUMP_PATH, .Args = {"-q", "--trace", "g.txt"},
     .Err = Device("/dev/full"), .Status = 1, .OutHas = {"All data are as follows: \n"}},
    {.Title = "heappaths -q --trace g.txt 2>/dev/full", .Program = HEAPPATHS_PATH, .Args = {"-q", "--trace", "g.txt"},
     .Err = Device("/dev/full"), .Status = 1, .OutHas = {"All data are as follows: \n"}},
    {.Title = "levelwalk -q --trace g.txt 2>/dev/full", .Program = LEVELWALK_PATH, .Args = {"-q", "--trace", "g.txt"},
     .Err = Device("/dev/full"), .Status = 1, .OutHas = {"All data are as follows: \n"}},
    {.Title = "relaxpaths -q --trace g.txt 2>/dev/full", .Program = RELAXPATHS_PATH, .Args = {"-q", "--trace", "g.txt"},
     .Err = Device("/dev/full"), .Status = 1, .OutHas = {"All data are as follows: \n"}},
    {.Title = "timewalk -q --trace g.txt 2>/dev/full", .Program = TIMEWALK_PATH, .Args = {"-q", "--trace", "g.txt"},
     .Err = Device("/dev/full"), .Status = 1, .OutHas = {"All dataas follows: \n"}},
    {.Title = "heappaths -q --trace g.txt 2>&-", .Program = HEAPPATHS_PATH, .Args = {"-q", "--trace", "g.txt"},
     .Err = Closed, .Status = 1, .OutHas = {"All data are as follows: \n"}},
    {.Title = "heappaths -q g.txt 2>/dev/full (no trace: nothing asked for is lost)", .Program = HEAPPATHS_PATH,
     .Args = {"-q", "g.txt"}, .Err = Device("/dev/full"), .Status = 0, .OutHas = {"All data are as follows: \n"}},
    {.Title = "graphfeed g.txt > /dev/full", .Program = GRAPHFEED_PATH, .Args = {"g.txt"}, .Out = Device("/dev/full"),
     .Status = 1, .ErrIs = "graphfeed: write error: No space left on device\n", .Graph = Edges},
    {.Title = "graphfeed g.txt >&-", .Program = GRAPHFEED_PATH, .Args = {"g.txt"}, .Out = Closed, .Status = 1,
     .ErrIs = "graphfeed: write error: Bad file descriptor\n", .Graph = Edges},
    {.Title = "graphfeed --relabel --map=/dev/full g.txt", .Program = GRAPHFEED_PATH,
     .Args = {"--relabel", "--map=/dev/full", "g.txt"}, .Status = 1,
     .ErrIs = "graphfeed: write error on '/dev/full': No space left on device\n", .Graph = Edges},
};
// A lost trace changes the status to 1 but must not cost the listing, so these rows also look for
// its heading in standard output. The row without --trace is the counterpart: the same full device
// ends with 0, as no output asked for went there.
INSTANTIATE_TEST_SUITE_P(LostOutput, RunFiles, testing::ValuesIn(LostOutput), NameOf);

// ---- FIFOs ---------------------------------------------------------------------------------------

const Case Fifos[] = {
    {.Title = "levelwalk -q --trace=nobody.fifo g.txt", .Program = LEVELWALK_PATH,
     .Args = {"-q", "--trace=nobody.fifo", "g.txt"}, .Status = 2,
     .ErrIs = "levelwalk: cannot write to 'nobody.fifo': no reader\n"},
    {.Title = "levelwalk -q --trace=kept.txt --dot=nobody.fifo g.txt", .Program = LEVELWALK_PATH,
     .Args = {"-q", "--trace=kept.txt", "--dot=nobody.fifo", "g.txt"}, .Status = 2,
     .ErrIs = "levelwalk: cannot write to 'nobody.fifo': no reader\n"},
    {.Title = "graphfeed --relabel --map=nobody.fifo g.txt", .Program = GRAPHFEED_PATH,
     .Args = {"--relabel", "--map=nobody.fifo", "g.txt"}, .Status = 2,
     .ErrIs = "graphfeed: cannot write to 'nobody.fifo': no reader\n", .Graph = Edges},
    {.Title = "levelwalk -q --trace=read.fifo g.txt", .Program = LEVELWALK_PATH, .Args = {"-q", "--trace=read.fifo", "g.txt"},
     .OutHas = {"All data are as follows: \n"}, .ErrIs = "", .FifoHas = "start: source V0, D 0, P none\n"},
};
// The row with kept.txt names a usable trace file first and the FIFO without a reader second, so
// it also shows that the trace's file is not emptied before the second output is checked. The last
// row shows that a FIFO with a reader is accepted and receives the trace.
INSTANTIATE_TEST_SUITE_P(Fifo, RunFiles, testing::ValuesIn(Fifos), NameOf);

// ---- the trace and the messages where the streams meet (2>&1) ------------------------------------

const Case Lines[] = {
    {.Title = "netdump --trace g.txt 2>&1 | pipe", .Program = NETDUMP_PATH, .Args = {"--trace", "g.txt"}, .Err = Merged,
     .OutHas = {"Enter weight: \nedge 1 accepted: V0 -> V1 (W = 4)\n\nEdge 2 ",
                "Enter weight: \nedge 2 accepted: V0 -> V2 (W = 1)\n\nEdge 3 ",
                "Enter weight: \nedge 3 accepted: V2 -> V1 (W = 2)\nAll data are as follows: \n"}},
    {.Title = "levelwalk --trace g.txt 2>&1 | pipe", .Program = LEVELWALK_PATH, .Args = {"--trace", "g.txt"},
     .Err = Merged,
     .OutHas = {"Enter the source node index: \nstart: source V0, D 0, P none\n", "round 3: take V2\n",
                "\nAll data are as follows: \n\nV0\n"}},
    {.Title = "relaxpaths --dot=/dev/full g.txt (a negative cycle)", .Program = RELAXPATHS_PATH,
     .Args = {"--dot=/dev/full", "g.txt"}, .Status = 1,
     .ErrIs = "\nNegative cycle in the graph!\nrelaxpaths: write error on '/dev/full': No space left on device\n",
     .Graph = NegativeCycle},
    {.Title = "levelwalk -q < word 2>&1 | pipe", .Program = LEVELWALK_PATH, .Args = {"-q"}, .In = Piped(WithAWord),
     .Err = Merged, .OutHas = {"is expected, try again!\nAll data are as follows: \n"}},
    {.Title = "levelwalk -q < word, the streams apart: the seed's bytes", .Program = LEVELWALK_PATH, .Args = {"-q"},
     .In = Piped(WithAWord), .OutHas = {"All data are as follows: \n"},
     .ErrIs = "\nA whole number from -2147483648 to 2147483647 is expected, try again!"},
    {.Title = "levelwalk < word 2>&1 | pipe: the seed's bytes", .Program = LEVELWALK_PATH, .In = Piped(WithAWord),
     .Err = Merged, .OutHas = {"try again!\nEnter Source: \nEnter destination: "}},
};
// Merged rows check where line ends fall: a trace line must start on a line of its own after a
// prompt. With -q, the refusal of a word must be followed by a newline before the listing when the
// streams are merged, while the row with the streams apart demands exactly the message without
// one. In Graph3 the source V0 has edges to V1 and V2 in that order, hence "step 3: take V2".
INSTANTIATE_TEST_SUITE_P(Lines, RunFiles, testing::ValuesIn(Lines), NameOf);

// ---- one wording for all six; a file that cannot be created is no usage error ----------------------

const Case Wording[] = {
    {.Title = "graphfeed --help > /dev/full", .Program = GRAPHFEED_PATH, .Args = {"--help"}, .Out = Device("/dev/full"),
     .Status = 1, .ErrIs = "graphfeed: write error: No space left on device\n"},
    {.Title = "graphfeed --version >&-", .Program = GRAPHFEED_PATH, .Args = {"--version"}, .Out = Closed, .Status = 1,
     .ErrIs = "graphfeed: write error: Bad file descriptor\n"},
    {.Title = "graphfeed --bogus", .Program = GRAPHFEED_PATH, .Args = {"--bogus"}, .Status = 2,
     .ErrIs = "graphfeed: unrecognized option '--bogus'\nTry 'graphfeed --help'.\n"},
    {.Title = "netdump --bogus", .Program = NETDUMP_PATH, .Args = {"--bogus"}, .Status = 2,
     .ErrIs = "netdump: unrecognized option '--bogus'\nTry 'netdump --help'.\n"},
    {.Title = "graphfeed -x", .Program = GRAPHFEED_PATH, .Args = {"-x"}, .Status = 2,
     .ErrIs = "graphfeed: invalid option -- 'x'\nTry 'graphfeed --help'.\n"},
    {.Title = "levelwalk --trace=/missing/t.txt g.txt", .Program = LEVELWALK_PATH, .Args = {"--trace=/missing/t.txt", "g.txt"},
     .Status = 2, .ErrIs = "levelwalk: cannot create '/missing/t.txt': No such file or directory\n"},
    {.Title = "graphfeed --relabel --map=/missing/m.txt g.txt", .Program = GRAPHFEED_PATH,
     .Args = {"--relabel", "--map=/missing/m.txt", "g.txt"}, .Status = 2,
     .ErrIs = "graphfeed: cannot create '/missing/m.txt': No such file or directory\n", .Graph = Edges},
};
// Both kinds of refusal end with status 2, but only an unknown option is followed by the "Try"
// line; a file that cannot be created gets the system's reason instead. Help and version texts
// count as output too, so losing them gives status 1.
INSTANTIATE_TEST_SUITE_P(Wording, RunFiles, testing::ValuesIn(Wording), NameOf);

} // namespace
} // namespace graphs::test
