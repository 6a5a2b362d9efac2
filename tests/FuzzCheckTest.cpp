// The fuzz targets' harness: the vertex-count cap, and the check of a run, which must refuse
// every kind of fault it is meant to find. (Every transcript case must pass the check as well;
// see TranscriptTest.cpp.)
#include "Oracle.hpp"
#include "Programs.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace graphs::oracle {
namespace {

// The build's list of programs, the oracle's forms and the table of programs name the same ones.
TEST(Oracle, HasAFormForEveryProgramOfTheBuildAndNoOther)
{
    std::vector<std::string> Names;
    std::istringstream Listed(GRAPHS_PROGRAM_NAMES);
    for (std::string Name; Listed >> Name;) Names.push_back(Name);
    ASSERT_FALSE(Names.empty());
    for (const std::string& Name : Names) {
        EXPECT_NE(FindForm(Name), nullptr) << Name;
        EXPECT_NE(FindProgram(Name), nullptr) << Name;
    }
    for (const ProgramForm* Form : AllForms)
        EXPECT_NE(std::find(Names.begin(), Names.end(), Form->Name), Names.end()) << Form->Name << " is not a program of the build";
}

// Input is the text before the cap and Fed the text wanted after it. PrintTo shows both as quoted
// strings, so tabs and carriage returns in a failing case can be read.
struct CapCase {
    const char* Name;
    const char* Input;
    const char* Fed;
    friend void PrintTo(const CapCase& C, std::ostream* Out)
    {
        *Out << testing::PrintToString(std::string(C.Input)) << " -> " << testing::PrintToString(std::string(C.Fed));
    }
};

class CapTable : public testing::TestWithParam<CapCase> {};

// The whole text is compared, so a change in the blanks or in a later number fails as well as a
// wrong count.
TEST_P(CapTable, RewritesOnlyTheFirstNumber)
{
    EXPECT_EQ(CapVertexCount(GetParam().Input), GetParam().Fed);
}

// A count up to 4096 stays as it is; a larger one becomes its remainder by 4096. So 4097 gives 1,
// 2000000000 gives 1024 (488281 times 4096 is 1999998976) and 2147483647 gives 4095. A number
// beyond 32 bits is passed by like a word, and a negative count ends the search: in "99999999999
// -5 7000" the 7000 stays.
INSTANTIATE_TEST_SUITE_P(FuzzCheck, CapTable,
    testing::Values(
        CapCase{"Empty", "", ""},
        CapCase{"AtTheCap", "4096 5000", "4096 5000"},
        CapCase{"AboveTheCap", "4097 5000", "1 5000"},
        CapCase{"TwoThousandMillion", "2000000000\n3", "1024\n3"},
        CapCase{"AWordIsPassedBy", " \t+8192x 8193 9", " \t+8192x 1 9"},     // a token that is no number is passed by
        CapCase{"ANegativeCountAfterANumberBeyond32Bits", "99999999999 -5 7000", "99999999999 -5 7000"}, // -5 is the count
        CapCase{"TheLargestCountAfterAWord", "x\r\n2147483647", "x\r\n4095"}),
    [](const testing::TestParamInfo<CapCase>& Info) { return std::string(Info.param.Name); });

// A graph of 3 vertices, 2 undirected weighted edges, one of them refused once.
constexpr std::string_view Graph3 = "3 2 0 1 0 1 5 0 3 2 1 7";

// The answer is the first problem in words, or an empty string when the run passes; the tests
// below rely on both.
std::string Check(const ProgramForm& Form, std::string_view Input, const Transcript& Run)
{
    return CheckRun(Form, Input, Run);
}

TEST(FuzzCheck, AcceptsNetdumpRuns)
{
    // Dialogues that break off or hold bad answers must pass too, since the check judges what the
    // program did with the input, not the input. The empty text gives no answer, and "3 2 0" ends
    // before the weighted flag.
    for (std::string_view Input : {Graph3, std::string_view(""), std::string_view("3 2 0"), std::string_view("x 0 0 y 1 1"),
                                   std::string_view("2 3 1 0 0 0 0 0 1 1 0 1 1 1 0"), std::string_view("-4 2 0 0 0 0 1 1")})
        EXPECT_EQ(Check(NetdumpForm, Input, RunOnText(Netdump, Input)), "") << Input;
}

// Spoil damages a right transcript in one place; Found is a piece of the report that this damage
// must cause.
struct Fault {
    const char* Name;
    std::function<void(Transcript&)> Spoil;
    const char* Found; // part of the problem reported
    friend void PrintTo(const Fault& F, std::ostream* Out) { *Out << F.Name << ", found as \"" << F.Found << '"'; }
};

class NetdumpFaults : public testing::TestWithParam<Fault> {};

TEST_P(NetdumpFaults, AreFound)
{
    // Each case spoils a fresh run, so no damage carries over to the next one.
    Transcript Run = RunOnText(Netdump, Graph3);
    GetParam().Spoil(Run);
    // A fault that goes unnoticed gives an empty report, which cannot contain the wanted words, so
    // it fails here.
    EXPECT_NE(Check(NetdumpForm, Graph3, Run).find(GetParam().Found), std::string::npos) << Check(NetdumpForm, Graph3, Run);
}

// Changes the first occurrence only. When From is missing, the assertion records a failure and
// leaves this function, not its caller, which goes on with the text unchanged. ASSERT_NE needs a
// function that returns void.
void Replace(std::string& Text, std::string_view From, std::string_view To)
{
    auto At = Text.find(From);
    ASSERT_NE(At, std::string::npos) << From;
    Text.replace(At, From.size(), To);
}

// Each spoiling depends on what Graph3 makes netdump write. Its answer "0 3" is refused, as there
// is no V3, which gives MessageMissing a message to remove. Netdump computes no distances, so D is
// 0 and a 7 is a fault. EdgeLost cuts the listing at the last "Source" line, the start of the
// second edge's block.
INSTANTIATE_TEST_SUITE_P(FuzzCheck, NetdumpFaults,
    testing::Values(
        Fault{"Status", [](Transcript& T) { T.Status = 134; }, "exit status 134"},
        Fault{"FailedAfterListing", [](Transcript& T) { T.Status = 1; }, "status 1 after a complete dialogue"},
        Fault{"PromptMissing", [](Transcript& T) { Replace(T.Out, "\nEnter weight: ", ""); }, "the dialogue differs"},
        Fault{"MessageMissing", [](Transcript& T) { T.Err.clear(); }, "messages differs"},
        Fault{"MessageAdded", [](Transcript& T) { T.Err += "\noops"; }, "a message after the dialogue"},
        Fault{"NoHeader", [](Transcript& T) { Replace(T.Out, "All data are as follows: \n", ""); }, "no header"},
        Fault{"NeighbourOutOfRange", [](Transcript& T) { Replace(T.Out, "Adj(V0) =  V1 ", "Adj(V0) =  V3 "); }, "lists V3, not below NoOfV 3"},
        Fault{"NeighbourLost", [](Transcript& T) { Replace(T.Out, "Adj(V1) =  V0  V2 ", "Adj(V1) =  V0 "); }, "other neighbours"},
        Fault{"VertexOutOfOrder", [](Transcript& T) { Replace(T.Out, "\nV1\nD(V1)", "\nV2\nD(V1)"); }, "no block of V1"},
        Fault{"DistanceSet", [](Transcript& T) { Replace(T.Out, "D(V2) = 0", "D(V2) = 7"); }, "shows D 7"},
        Fault{"LeadingZero", [](Transcript& T) { Replace(T.Out, "D(V2) = 0", "D(V2) = 00"); }, "no D line in the block of V2"},
        Fault{"EdgeOutOfRange", [](Transcript& T) { Replace(T.Out, "Source : V2", "Source : V-1"); }, "not below NoOfV"},
        Fault{"EdgeChanged", [](Transcript& T) { Replace(T.Out, "Weight : 7", "Weight : 8"); }, "not the edge accepted"},
        Fault{"EdgeLost", [](Transcript& T) { T.Out.resize(T.Out.rfind("\nSource")); }, "no block of edge 2"},
        Fault{"Trailing", [](Transcript& T) { T.Out += "\n"; }, "bytes after the listing"}),
    [](const testing::TestParamInfo<Fault>& Info) { return Info.param.Name; });

TEST(FuzzCheck, HeaderOnlyAfterACompleteDialogue)
{
    // The run of the whole graph, checked as if its last answer had never come.
    Transcript Run = RunOnText(Netdump, Graph3);
    // Drops " 7", so the weight of the second edge was never answered and the dialogue is
    // incomplete.
    std::string_view Short = Graph3.substr(0, Graph3.size() - 2);
    EXPECT_NE(Check(NetdumpForm, Short, Run).find("status 0 after an incomplete dialogue"), std::string::npos);
    // With the status put right the report moves on to the output, which still holds a listing
    // that an incomplete dialogue cannot have.
    Run.Status = 1;
    EXPECT_NE(Check(NetdumpForm, Short, Run).find("standard output differs"), std::string::npos);
}

// Timewalk's listing of two vertices without edges, after the dialogue that netdump writes too.
Transcript Timed(std::string_view Input, std::string_view Blocks)
{
    // Netdump supplies a real dialogue, so only the listing is made by hand. Its own listing is
    // cut off from the header on, which means that Input must complete the dialogue, or there is
    // no header to find.
    Transcript Run = RunOnText(Netdump, Input);
    Run.Out.resize(Run.Out.find("All data are as follows: "));
    // Timewalk's header has its own spelling and line feeds. The form compares the bytes, so this
    // text must stay exactly as it is.
    Run.Out += "\nAll dataas follows: \n";
    Run.Out += Blocks;
    return Run;
}

// Builds the blocks of V0 and V1 from their discovery and finish times. Only V0 can be given
// neighbours; V1's list is always empty.
std::string TimedBlocks(int D0, int F0, int D1, int F1, std::string_view Adj0 = "")
{
    auto Block = [](int V, int D, int F, std::string_view Adj) {
        std::string N = std::to_string(V);
        return "\nV" + N + "\nD(V" + N + ") = " + std::to_string(D) + "\nF(V" + N + ") = " + std::to_string(F)
            + "\nColor = 'B'\nAdj(V" + N + ") = " + std::string(Adj) + "\n";
    };
    return Block(0, D0, F0, Adj0) + Block(1, D1, F1, "");
}

TEST(FuzzCheck, TimewalkTimes)
{
    constexpr std::string_view NoEdges = "2 0 1 0";
    constexpr std::string_view OneEdge = "2 1 1 0 0 1";
    // Two vertices use the times 1 to 4, each once. Without an edge the spans 1-2 and 3-4 follow
    // each other; with the edge from V0 to V1, V1's span 2-3 must lie inside V0's span 1-4.
    EXPECT_EQ(Check(TimewalkForm, NoEdges, Timed(NoEdges, TimedBlocks(1, 2, 3, 4))), "");
    EXPECT_EQ(Check(TimewalkForm, OneEdge, Timed(OneEdge, TimedBlocks(1, 4, 2, 3, " V1 "))), "");
    // Each wrong set breaks one rule: 2 stands twice; 5 is above 2 x 2; V0 finishes at 1 but is
    // discovered at 2; the spans 1-3 and 2-4 overlap without nesting; and V0 finishes at 2
    // although its neighbour V1 is not discovered until 3.
    EXPECT_NE(Check(TimewalkForm, NoEdges, Timed(NoEdges, TimedBlocks(1, 2, 2, 4))).find("used twice"), std::string::npos);
    EXPECT_NE(Check(TimewalkForm, NoEdges, Timed(NoEdges, TimedBlocks(1, 2, 3, 5))).find("outside 1 .. 2 x NoOfV"), std::string::npos);
    EXPECT_NE(Check(TimewalkForm, NoEdges, Timed(NoEdges, TimedBlocks(2, 1, 3, 4))).find("finishes before it is discovered"), std::string::npos);
    EXPECT_NE(Check(TimewalkForm, NoEdges, Timed(NoEdges, TimedBlocks(1, 3, 2, 4))).find("not nested"), std::string::npos);
    EXPECT_NE(Check(TimewalkForm, OneEdge, Timed(OneEdge, TimedBlocks(1, 2, 3, 4, " V1 "))).find("before its neighbour V1"), std::string::npos);
}

TEST(FuzzCheck, NegativeCycleOnlyWhereTheProgramMayReportIt)
{
    // A directed weighted self-loop of weight -1 on V0, source 0.
    constexpr std::string_view Input = "1 1 1 1 0 0 -1 0";
    // The transcript is put together from netdump's dialogue, the source prompt and the report, so
    // the check is tested without relying on what relaxpaths does.
    Transcript Run = RunOnText(Netdump, Input);
    Run.Out.resize(Run.Out.find("All data are as follows: "));
    Run.Out += "Enter the source node index: ";
    Run.Err += "\nNegative cycle in the graph!";
    EXPECT_EQ(Check(RelaxpathsForm, Input, Run), "");
    // The same bytes fail under heappaths' form, which has no such report, and under relaxpaths'
    // form with status 1, since a reported cycle goes with status 0.
    EXPECT_NE(Check(HeappathsForm, Input, Run).find("a message after the dialogue"), std::string::npos);
    Run.Status = 1;
    EXPECT_NE(Check(RelaxpathsForm, Input, Run).find("status 1 after a negative-cycle report"), std::string::npos);
}

// Results that a listing of the right shape can still get wrong: each must fail its certificate.
struct WrongResult {
    // Right must occur in the listing that the program really writes, and Wrong keeps the line's
    // shape, so only a check of the values can find the change.
    const char* Name;
    const ProgramRow& Row;
    const char* Input;
    const char* Right;  // a line of the right listing
    const char* Wrong;  // what it is changed to
    const char* Found;  // part of the problem reported
    friend void PrintTo(const WrongResult& W, std::ostream* Out)
    {
        *Out << W.Row.Name << ": \"" << W.Right << "\" made \"" << W.Wrong << "\", found as \"" << W.Found << '"';
    }
};

class WrongResults : public testing::TestWithParam<WrongResult> {};

TEST_P(WrongResults, FailTheirCertificate)
{
    const WrongResult& W = GetParam();
    const ProgramForm& Form = *FindForm(W.Row.Name);
    Transcript Run = RunOnText(W.Row, W.Input);
    // The untouched run must pass first; otherwise the problem found below might not come from the
    // change.
    ASSERT_EQ(Check(Form, W.Input, Run), "");
    Replace(Run.Out, W.Right, W.Wrong);
    EXPECT_NE(Check(Form, W.Input, Run).find(W.Found), std::string::npos) << Check(Form, W.Input, Run);
}

// The worked examples: heappaths' three vertices, levelwalk's six, relaxpaths' four.
constexpr const char* Paths3 = "3 3 1 1 0 1 4 0 2 1 2 1 2 0";
// Directed and unweighted, with source V0: V1 and V2 lie at depth 1, V3 and V4 at 2. V5 has only
// an edge into the source and stays unreached.
constexpr const char* Levels6 = "6 6 1 0 0 1 0 2 2 3 3 4 1 4 5 0 0";
// From V0, V1 is at 4, V2 at 4 - 2 = 2 rather than 3 by its direct edge, and V3 at 2 + 1 = 3.
// Relaxed in the order entered, the edges need three passes to get there.
constexpr const char* Relax4 = "4 4 1 1 2 3 1 1 2 -2 0 1 4 0 2 3 0";

// Values are changed in both directions, because each needs its own proof. In Paths3 the way over
// V2 costs 1 + 2 = 3, so a 7 for V1 can still be lowered and a 2 is the length of no walk. In
// Levels6 a depth of 1 for V4 would need an edge from the source, but its edges come from V1 and
// V3. An unreached vertex shows exactly 2000000000.
INSTANTIATE_TEST_SUITE_P(FuzzCheck, WrongResults,
    testing::Values(
        WrongResult{"DistanceTooHigh", Heappaths, Paths3, "D(V1) = 3", "D(V1) = 7", "can still lower V1"},
        WrongResult{"DistanceTooLow", Heappaths, Paths3, "D(V1) = 3", "D(V1) = 2", "which no walk gives"},
        WrongResult{"UnreachedGivenADistance", Heappaths, "2 0 1 1 0", "D(V1) = 2000000000", "D(V1) = 5", "which no walk gives"},
        WrongResult{"DepthTooLow", Levelwalk, Levels6, "D(V4) = 2", "D(V4) = 1", "no in-neighbour one level up"},
        WrongResult{"DepthTooHigh", Levelwalk, Levels6, "D(V3) = 2", "D(V3) = 3", "deeper than one more"},
        WrongResult{"RelaxedTooLittle", Relaxpaths, Relax4, "D(V3) = 3", "D(V3) = 4", "can still lower V3"},
        WrongResult{"RelaxedTooMuch", Relaxpaths, Relax4, "D(V3) = 3", "D(V3) = 2", "which no walk gives"},
        WrongResult{"AboveTheMarker", Relaxpaths, "2 0 1 1 0", "D(V1) = 2000000000", "D(V1) = 2000000001", "above its start"}),
    [](const testing::TestParamInfo<WrongResult>& Info) { return Info.param.Name; });

TEST(FuzzCheck, ReachedAndUnreachedVerticesMustMatchThePaths)
{
    // levelwalk's V5 leads into the source but is not reached; shown reached, it fails.
    Transcript Run = RunOnText(Levelwalk, Levels6);
    // Distance and colour change together, so that the block agrees with itself and only the
    // missing path gives it away.
    Replace(Run.Out, "D(V5) = 2000000000\nColor = 'W'", "D(V5) = 1\nColor = 'B'");
    EXPECT_NE(Check(LevelwalkForm, Levels6, Run).find("V5 is reached but no path leads to it"), std::string::npos);
}

TEST(FuzzCheck, RelaxpathsVerdictMatchesAnIndependentCycleTest)
{
    // With a cycle of weight -2 the listing is wrong; without a cycle the report is.
    constexpr const char* Cycle = "3 3 1 1 0 1 1 1 2 -3 2 1 1 0";
    // V1 -> V2 -> V1 weighs -3 + 1 = -2 and is reached from the source over the edge from V0 to
    // V1.
    Transcript Reported = RunOnText(Relaxpaths, Cycle);
    ASSERT_EQ(Check(RelaxpathsForm, Cycle, Reported), "");
    Transcript Listed = RunOnText(Relaxpaths, Relax4);
    ASSERT_EQ(Check(RelaxpathsForm, Relax4, Listed), "");
    Transcript FalseReport = Listed;
    // Cutting the listing and adding the report leaves a well-formed transcript whose verdict is
    // wrong for this graph.
    FalseReport.Out.resize(FalseReport.Out.find("All data are as follows: "));
    FalseReport.Err = "\nNegative cycle in the graph!";
    EXPECT_NE(Check(RelaxpathsForm, Relax4, FalseReport).find("but the graph has none"), std::string::npos);
    // heappaths lists the cycle's graph in the same form, but for the colours.
    Transcript Missed = RunOnText(Heappaths, Cycle);
    // heappaths writes 'B' where relaxpaths leaves 'W'. Both texts are 11 characters long, and a
    // replaced one no longer matches, so searching again from At moves on and the loop ends.
    for (std::size_t At = Missed.Out.find("Color = 'B'"); At != std::string::npos; At = Missed.Out.find("Color = 'B'", At))
        Missed.Out.replace(At, 11, "Color = 'W'");
    EXPECT_NE(Check(RelaxpathsForm, Cycle, Missed).find("has a negative cycle"), std::string::npos);
}

// ---- the watched run ----------------------------------------------------------------------------

// A watched run: its streams and status, its trace and its picture.
struct WatchedRun {
    // Spoil may damage the three members separately; the check compares them with each other, with
    // the input and with a run that was not watched.
    Transcript Run;
    std::string Trace;
    std::string Picture;
};

// Row is a pointer to one of the program rows, and its name picks the form that the check uses.
struct WatchedFault {
    const char* Name;
    const ProgramRow* Row;
    const char* Input;
    std::function<void(WatchedRun&)> Spoil;
    const char* Found; // part of the problem reported
    friend void PrintTo(const WatchedFault& F, std::ostream* Out) { *Out << F.Row->Name << ": " << F.Name << ", found as \"" << F.Found << '"'; }
};

class WatchedFaults : public testing::TestWithParam<WatchedFault> {};

TEST_P(WatchedFaults, AreFound)
{
    const WatchedFault& F = GetParam();
    const ProgramForm& Form = *FindForm(F.Row->Name);
    Transcript Plain = RunOnText(*F.Row, F.Input);
    StringSink Trace;
    StringSink Picture;
    // The members of a braced list are evaluated from left to right, so RunWatched has filled both
    // sinks before their texts are copied. The order of the members in WatchedRun therefore
    // matters.
    WatchedRun W{RunWatched(*F.Row, F.Input, Trace, Picture), Trace.Text, Picture.Text};
    // The plain run is the reference for streams and status, and it stays unspoilt; the watched
    // run must match it before the damage is done.
    ASSERT_EQ(CheckWatchedRun(Form, F.Input, Plain, W.Run, W.Trace, W.Picture), "");
    F.Spoil(W);
    std::string Found = CheckWatchedRun(Form, F.Input, Plain, W.Run, W.Trace, W.Picture);
    EXPECT_NE(Found.find(F.Found), std::string::npos) << Found;
}

// The edges are V0 -> V1 (1), V1 -> V2 (-3) and V2 -> V1 (1), so the trace must name V1 -> V2 ->
// V1 with weight -2.
constexpr const char* Cycle3 = "3 3 1 1 0 1 1 1 2 -3 2 1 1 0";
// Depth first, V0 spans 1-8, V1 2-5, V2 3-4 and V3 6-7; V4, which nothing leads to, spans 9-10.
// With five vertices 10 is the last time, so the 11 in TimeOutOfRange is outside.
constexpr const char* Times5 = "5 6 1 0 0 1 0 3 1 2 2 0 3 2 4 3";

// The replaced texts are exact pieces of the trace and the picture, so a change in their wording
// must be followed here. HalfALine removes the last line feed. CycleNotEntered names V2 -> V0 ->
// V2, which closes but uses edges the graph lacks. In PictureWithoutListing the source 5 is no
// vertex of a graph of two, so no listing is written and even an empty picture is one too many.
INSTANTIATE_TEST_SUITE_P(FuzzCheck, WatchedFaults,
    testing::Values(
        WatchedFault{"StreamsDiffer", &Relaxpaths, Cycle3, [](WatchedRun& W) { W.Run.Err += "x"; }, "watched, standard error"},
        WatchedFault{"StatusDiffers", &Relaxpaths, Cycle3, [](WatchedRun& W) { W.Run.Status = 1; }, "another status"},
        WatchedFault{"VertexOutOfRange", &Relaxpaths, Cycle3, [](WatchedRun& W) { Replace(W.Trace, "V2", "V9"); }, "names V9, not a vertex"},
        WatchedFault{"HalfALine", &Relaxpaths, Cycle3, [](WatchedRun& W) { W.Trace.pop_back(); }, "middle of a line"},
        WatchedFault{"CycleUnnamed", &Relaxpaths, Cycle3, [](WatchedRun& W) { Replace(W.Trace, "negative cycle: V1 -> V2 -> V1, weight -2\n", ""); },
            "names none"},
        WatchedFault{"CycleWeight", &Relaxpaths, Cycle3, [](WatchedRun& W) { Replace(W.Trace, "weight -2", "weight -3"); }, "its edges weigh -2"},
        WatchedFault{"CycleOpen", &Relaxpaths, Cycle3, [](WatchedRun& W) { Replace(W.Trace, "V1 -> V2 -> V1", "V1 -> V2"); }, "does not close"},
        WatchedFault{"CycleNotEntered", &Relaxpaths, Cycle3, [](WatchedRun& W) { Replace(W.Trace, "V1 -> V2 -> V1", "V2 -> V0 -> V2"); },
            "an edge not entered"},
        WatchedFault{"CycleNotRed", &Relaxpaths, Cycle3, [](WatchedRun& W) { Replace(W.Picture, ", color=red", ""); }, "red edges are not the cycle's"},
        WatchedFault{"DepthOutOfRange", &Levelwalk, "6 6 1 0 0 1 0 2 2 3 3 4 1 4 5 0 0", [](WatchedRun& W) { Replace(W.Trace, "reach V4: D 2", "reach V4: D 6"); },
            "depth outside"},
        WatchedFault{"LabelDiffers", &Levelwalk, "6 6 1 0 0 1 0 2 2 3 3 4 1 4 5 0 0", [](WatchedRun& W) { Replace(W.Picture, "V1\\nD = 1", "V1\\nD = 5"); },
            "labels V1 otherwise than the listing"},
        WatchedFault{"EdgeNotDrawn", &Levelwalk, "6 6 1 0 0 1 0 2 2 3 3 4 1 4 5 0 0", [](WatchedRun& W) { Replace(W.Picture, "  V5 -> V0 [id=\"e6\"];\n", ""); },
            "no edge line"},
        WatchedFault{"TimeOutOfRange", &Timewalk, Times5, [](WatchedRun& W) { Replace(W.Trace, "time 10: finish V4", "time 11: finish V4"); },
            "a time outside"},
        WatchedFault{"VertexNotDrawn", &Timewalk, Times5, [](WatchedRun& W) { W.Picture.erase(W.Picture.find("  V2 [label"), W.Picture.find("  V3 [label") - W.Picture.find("  V2 [label")); },
            "no node line for V2"},
        WatchedFault{"NoTrace", &Heappaths, "3 3 1 1 0 1 4 0 2 1 2 1 2 0", [](WatchedRun& W) { W.Trace.clear(); }, "no trace of a run"},
        WatchedFault{"PictureWithoutListing", &Heappaths, "2 0 1 0 5", [](WatchedRun& W) { W.Picture = "digraph \"heappaths\" {\n}\n"; },
            "a picture without a listing"}),
    [](const testing::TestParamInfo<WatchedFault>& Info) { return std::string(Info.param.Name); });

} // namespace
} // namespace graphs::oracle
