// A learner's trace checked by the run (--check=FILE): the file is compared line by line with the
// run's own text trace, blank lines, comments and indentation aside; the first line that differs
// is named as FILE:LINE with the run's line, the learner's and the run's reason, status 1; a file
// that agrees is told so, status 0; the listing is written as always.
#include "Programs.hpp"
#include "ScratchFolder.hpp"

#include <gtest/gtest.h>

#include <string>

namespace graphs::test {

namespace {

// The bundled example of heappaths: V0 to V1 (10) and V3 (5), and so on; source V0.
constexpr std::string_view Example = "5 10 1 1 0 1 10 0 3 5 1 2 1 1 3 2 2 4 4 3 1 3 3 2 9 3 4 2 4 0 7 4 2 6 0";

// The run's own trace of Row on Input.
std::string OwnTrace(const ProgramRow& Row, std::string_view Input, const ScratchFolder& Folder)
{
    RunOnText(Row, {"-q", "--trace=" + Folder.File("own")}, Input);
    return ReadFile(Folder.File("own"));
}

std::string Replaced(std::string Text, const std::string& From, const std::string& To)
{
    std::size_t At = Text.find(From);
    EXPECT_NE(At, std::string::npos) << From;
    if (At != std::string::npos) Text.replace(At, From.size(), To);
    return Text;
}

struct Learner {
    const char* Name;
    std::string (*Write)(const std::string& Own); // the learner's file from the run's own trace
    int Status;
    std::string Report; // standard error after the listing, with FILE for the file's path
};

void PrintTo(const Learner& L, std::ostream* Out)
{
    *Out << L.Name;
}

class LearnersTrace : public testing::TestWithParam<Learner> {};

TEST_P(LearnersTrace, IsComparedLineByLine)
{
    const Learner& L = GetParam();
    ScratchFolder Folder;
    std::string Own = OwnTrace(Heappaths, Example, Folder);
    std::string File = Folder.Write("mine.txt", L.Write(Own));
    Transcript Plain = RunOnText(Heappaths, {"-q"}, Example);
    Transcript Checked = RunOnText(Heappaths, {"-q", "--check=" + File}, Example);
    EXPECT_EQ(Checked.Status, L.Status);
    EXPECT_EQ(Checked.Out, Plain.Out); // the listing as always
    std::string Report = L.Report;
    for (std::size_t At; (At = Report.find("FILE")) != std::string::npos;) Report.replace(At, 4, File);
    EXPECT_EQ(Checked.Err, Report);
}

INSTANTIATE_TEST_SUITE_P(Cases, LearnersTrace,
    testing::Values(
        Learner{"TheRunsOwn", [](const std::string& Own) { return Own; }, 0, "FILE: every line agrees with the run's trace (22 lines)\n"},
        Learner{"WithCommentsBlankLinesAndOtherBlanks",
            [](const std::string& Own) {
                std::string Mine = "# round by round, as worked out on paper\n\n" + Own;
                Mine = Replaced(Mine, "  lower V1 from 2000000000 to 10 (W = 10)", "lower   V1 from 2000000000 to 10 (W = 10)   ");
                return Replaced(Mine, "round 2:", "\n   # now the next round\nround 2:");
            },
            0, "FILE: every line agrees with the run's trace (22 lines)\n"},
        Learner{"OneLineChanged",
            [](const std::string& Own) { return Replaced(Own, "lower V1 from 10 to 8 (W = 3)", "lower V1 from 10 to 13 (W = 3)"); }, 1,
            "FILE:8: expected 'lower V1 from 10 to 8 (W = 3)', written 'lower V1 from 10 to 13 (W = 3)'\n"
            "  V1 is still in the heap and 5 + 3 = 8 is below its D = 10, so D(V1) becomes 8, in place: the heap's array keeps its "
            "order until the rebuild.\n"},
        Learner{"EndingEarly", [](const std::string& Own) { return Own.substr(0, Own.find("round 5")); }, 1,
            "FILE:20: expected 'round 5: take V2, D 9; the heap is now empty', written nothing: the file ends here\n"
            "  V2 leaves the heap: it is on top, its D = 9 the least of the vertices still in the heap, the last one.\n"},
        Learner{"GoingOnPastTheEnd", [](const std::string& Own) { return Own + "round 6: take V5, D 0\n"; }, 1,
            "FILE:23: expected nothing: the run's trace ends here, written 'round 6: take V5, D 0'\n"}),
    [](const testing::TestParamInfo<Learner>& Info) { return std::string(Info.param.Name); });

TEST(Check, TellsACourseThatSiftsEachLoweredKeyUpWhereItsHeapDiffers)
{
    // Round 1 lowers V1 to 3 and then V2 to 2 in place, and the rebuild gives V2, V1, V3; a heap
    // that sifts each lowered key up at once gives V2, V3, V1.
    ScratchFolder Folder;
    const std::string Input = "4 2 1 1 0 1 3 0 2 2 0";
    std::string Mine = Folder.Write("sifted.txt", Replaced(OwnTrace(Heappaths, Input, Folder), "  heap array: V2 (2), V1 (3), V3 (2000000000)",
        "  heap array: V2 (2), V3 (2000000000), V1 (3)"));
    Transcript Run = RunOnText(Heappaths, {"-q", "--check=" + Mine}, Input);
    EXPECT_EQ(Run.Status, 1);
    EXPECT_EQ(Run.Err, Mine + ":6: expected 'heap array: V2 (2), V1 (3), V3 (2000000000)', written 'heap array: V2 (2), V3 (2000000000), V1 (3)'\n"
        "  The heap is rebuilt over the 3 vertices left, so heap order holds again: V2 (D = 2) is on top; V0 is finished.\n");
}

TEST(Check, ComparesTheDialoguesLinesAndTheNegativeCycleReport)
{
    ScratchFolder Folder;
    // netdump's trace is its dialogue's.
    const std::string Refused = "2 1 1 0 0 5 0 1";
    std::string Mine = Folder.Write("dialogue.txt", OwnTrace(Netdump, Refused, Folder));
    Transcript Dialogue = RunOnText(Netdump, {"-q", "--check=" + Mine}, Refused);
    EXPECT_EQ(Dialogue.Status, 0);
    EXPECT_TRUE(Dialogue.Err.ends_with(Mine + ": every line agrees with the run's trace (2 lines)\n")) << Dialogue.Err;
    // After the negative-cycle report, on a line of its own.
    const std::string Cycle = "3 3 1 1 0 1 1 1 2 -3 2 1 1 0";
    std::string Wrong = Folder.Write("cycle.txt", Replaced(OwnTrace(Relaxpaths, Cycle, Folder), "weight -2", "weight -3"));
    Transcript Checked = RunOnText(Relaxpaths, {"-q", "--check=" + Wrong}, Cycle);
    EXPECT_EQ(Checked.Status, 1);
    EXPECT_TRUE(Checked.Err.starts_with("\nNegative cycle in the graph!\n" + Wrong + ":")) << Checked.Err;
    EXPECT_NE(Checked.Err.find("expected 'negative cycle: V1 -> V2 -> V1, weight -2'"), std::string::npos) << Checked.Err;
}

TEST(Check, IsNotMadeOfARunThatEndsEarly)
{
    ScratchFolder Folder;
    std::string Mine = Folder.Write("mine.txt", "start: source V0, D 0\n");
    Transcript Run = RunOnText(Heappaths, {"-q", "--check=" + Mine}, "2 0 1 1 7");
    EXPECT_EQ(Run.Status, 1); // the source is out of range: no run to compare
    EXPECT_EQ(Run.Err, "");
}

TEST(Check, ItsFileIsReadAndNeverWritten)
{
    ScratchFolder Folder;
    Transcript Missing = RunOnText(Levelwalk, {"--check=" + Folder.File("none.txt")}, "1 0 1 0 0");
    EXPECT_EQ(Missing.Status, 2);
    EXPECT_EQ(Missing.Err, "levelwalk: " + Folder.File("none.txt") + ": No such file or directory\n");
    std::string Mine = Folder.Write("mine.txt", "start: source V0, D 0, P none\n");
    Transcript Clash = RunOnText(Levelwalk, {"--check=" + Mine, "--trace=" + Mine}, "1 0 1 0 0");
    EXPECT_EQ(Clash.Status, 2);
    EXPECT_EQ(Clash.Err, "levelwalk: the trace's file '" + Mine + "' is also the check file\n");
    EXPECT_EQ(ReadFile(Mine), "start: source V0, D 0, P none\n");
    Transcript Bare = RunOnText(Levelwalk, {"--check"}, "1 0 1 0 0");
    EXPECT_EQ(Bare.Status, 2);
    EXPECT_EQ(Bare.Err, "levelwalk: option '--check' needs a file name after '=': --check=FILE\nTry 'levelwalk --help'.\n");
}

} // namespace
} // namespace graphs::test
