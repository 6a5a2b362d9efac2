// Watching the algorithms: the trace cases under tests/traces (the steps of worked examples and of
// the cases that matter, each written down by hand, with how the picture draws each edge), the
// pictures (every one rendered by Graphviz, which must take it without a word), and properties of
// both on random graphs.
//
// A trace case is a case file (CaseFiles.hpp) with the sections "=== stdin", "=== trace" (the
// whole trace) and "=== picture" (one line an edge, in the order entered: "V0 -> V1" or
// "V0 -- V1", then bold, dashed, dotted, grey, red and to-tail, or plain: DotCheck.hpp).
#include "FastForms.hpp"
#include "BellmanFord.hpp"
#include "CaseFiles.hpp"
#include "Certificates.hpp"
#include "Dijkstra.hpp"
#include "DotCheck.hpp"
#include "Oracle.hpp"
#include "watch/HeapWatch.hpp"
#include "watch/Picture.hpp"
#include "watch/RelaxationWatch.hpp"
#include "Programs.hpp"
#include "TestGraphs.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <sstream>

namespace graphs::test {

namespace {

namespace fs = std::filesystem;

std::vector<std::string> LinesOf(const std::string& Text)
{
    std::vector<std::string> Lines;
    std::istringstream In(Text);
    for (std::string Line; std::getline(In, Line);) Lines.push_back(Line);
    return Lines;
}

// The trace of Row's run on Input, a line an entry.
std::vector<std::string> TracedLines(const ProgramRow& Row, const std::string& Input)
{
    StringSink Trace;
    StringSink Picture;
    oracle::RunWatched(Row, Input, Trace, Picture);
    return LinesOf(Trace.Text);
}

// A star: V0 leads to each of Leaves more vertices, directed, weight 1 when weighted; source V0.
std::string Star(int Leaves, bool Weighted)
{
    std::string Input = std::to_string(Leaves + 1) + " " + std::to_string(Leaves) + (Weighted ? " 1 1" : " 1 0");
    for (int I = 1; I <= Leaves; ++I) Input += " 0 " + std::to_string(I) + (Weighted ? " 1" : "");
    return Input + " 0";
}

class TraceCase : public testing::TestWithParam<fs::path> {};

TEST_P(TraceCase, ShowsEveryStepAndDrawsTheResult)
{
    Case C = ReadCase(GetParam());
    const ProgramRow* Row = FindProgram(C.Program);
    ASSERT_NE(Row, nullptr) << "unknown program " << C.Program;
    ASSERT_TRUE(C.Sections.count("stdin") && C.Sections.count("trace") && C.Sections.count("picture"));
    const std::string& Input = C.Sections["stdin"];
    StringSink Trace;
    StringSink Picture;
    Transcript Watched = oracle::RunWatched(*Row, Input, Trace, Picture);
    EXPECT_EQ(Trace.Text, C.Sections["trace"] + "\n");
    EXPECT_EQ(DrawnEdges(Picture.Text), LinesOf(C.Sections["picture"])) << Picture.Text;
    EXPECT_EQ(DotMessages(Picture.Text), "");
    // Watching changes nothing else.
    Transcript Plain = RunOnText(*Row, Input);
    EXPECT_EQ(Watched.Status, C.Status);
    EXPECT_EQ(Plain.Status, C.Status);
    EXPECT_EQ(Watched.Out, Plain.Out);
    EXPECT_EQ(Watched.Err, Plain.Err);
    EXPECT_EQ(oracle::CheckWatched(*Row, Input, Plain), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, TraceCase, testing::ValuesIn(CaseFiles(TRACE_DIR)),
    [](const testing::TestParamInfo<fs::path>& Info) { return CaseName(Info.param, TRACE_DIR); });

// The pictures of every recorded run (the transcript cases), drawn at once.
TEST(Picture, EveryTranscriptCaseIsDrawnWithoutAWord)
{
    std::string All;
    int Drawn = 0;
    for (const fs::path& Path : CaseFiles(TRANSCRIPT_DIR)) {
        Case C = ReadCase(Path);
        const ProgramRow* Row = FindProgram(C.Program);
        ASSERT_NE(Row, nullptr) << Path;
        StringSink Trace;
        StringSink Picture;
        oracle::RunWatched(*Row, C.Sections["stdin"], Trace, Picture);
        All += Picture.Text;
        Drawn += Picture.Text.empty() ? 0 : 1;
    }
    EXPECT_GT(Drawn, 30);
    EXPECT_EQ(DotMessages(All), "");
}

// ---- details of the trace -----------------------------------------------------------------------

TEST(Trace, AHeapOfMoreThan32EntriesShowsTheFirst32AndHowManyMore)
{
    // After the first step the heap holds the 40 leaves.
    std::vector<std::string> Lines = TracedLines(Heappaths, Star(40, true));
    ASSERT_GT(Lines.size(), 44u);
    EXPECT_TRUE(Lines[1].ends_with(" and 9 more")) << Lines[1];
    const std::string& After = Lines[43]; // start, heap, step 1, 40 lowerings, heap
    EXPECT_TRUE(After.starts_with("  heap array: V")) << After;
    EXPECT_TRUE(After.ends_with(" and 8 more")) << After;
    EXPECT_EQ(std::count(After.begin(), After.end(), ','), 31);
    EXPECT_EQ(Lines.back(), "  heap array: empty");
}

TEST(Trace, AQueueOfMoreThan32EntriesShowsTheFirst32AndHowManyMore)
{
    std::vector<std::string> Lines = TracedLines(Levelwalk, Star(40, false));
    ASSERT_GT(Lines.size(), 43u);
    EXPECT_EQ(Lines[43], "  queue: V1, V2, V3, V4, V5, V6, V7, V8, V9, V10, V11, V12, V13, V14, V15, V16, V17, V18, V19, V20, V21, "
                         "V22, V23, V24, V25, V26, V27, V28, V29, V30, V31, V32 and 8 more (Front 0, Rear 39)");
}

TEST(Trace, InJsonEveryHeapAndQueueIsWhole)
{
    for (const ProgramRow* Row : {&Heappaths, &Levelwalk}) {
        StringSink Trace;
        StringSink Picture;
        {
            const std::string Input = Star(40, Row == &Heappaths);
            StringSource In(Input);
            StringSink Out, Err;
            auto Steps = std::make_unique<WriteBlock>(Trace);
            auto Io = std::make_unique<Console>(In, Out, Err);
            Io->SetTrace(Steps.get());
            RunOptions Options;
            Options.Format = TraceFormat::Json;
            ASSERT_EQ(RunProgram(*Row, *Io, Options), 0);
            Io->Flush();
        }
        std::size_t Longest = 0;
        for (const std::string& Line : LinesOf(Trace.Text)) {
            nlohmann::json Object = nlohmann::json::parse(Line);
            for (const char* Key : {"heap", "queue"})
                if (Object.contains(Key)) Longest = std::max(Longest, Object[Key].size());
        }
        EXPECT_EQ(Longest, Row == &Heappaths ? 41u : 40u) << Row->Name;
    }
}

TEST(Trace, ADirectedRefusalNamesTheNumbersGivenAndTheList)
{
    using Lines = std::vector<std::string>;
    EXPECT_EQ(TracedLines(Netdump, "2 1 1 0  -1 1  0 1  0 1"),
        (Lines{"edge 1 refused: -1 -> 1, vertex -1 is out of range 0 to 1", "edge 1 accepted: V0 -> V1"}));
    EXPECT_EQ(TracedLines(Netdump, "0 1 1 0  0 0"), (Lines{"edge 1 refused: 0 -> 0, vertex 0 is out of range: there are no vertices"}));
    EXPECT_EQ(TracedLines(Netdump, "2 2 1 1  0 1 3  0 1 4  1 0 5"),
        (Lines{"edge 1 accepted: V0 -> V1 (W = 3)", "edge 2 refused: V0 -> V1 (W = 4), V1 is already in the list of V0",
            "edge 2 accepted: V1 -> V0 (W = 5)"}));
}

// ---- properties on random graphs ----------------------------------------------------------------

struct RandomEdges {
    std::int32_t Count;
    std::vector<TestEdge> Edges;
};

RandomEdges RandomDirected(std::mt19937& Random, std::int32_t Most, std::int32_t Low, std::int32_t High)
{
    RandomEdges R;
    R.Count = 1 + static_cast<std::int32_t>(Random() % static_cast<std::uint32_t>(Most));
    std::uniform_int_distribution<std::int32_t> Weight(Low, High);
    std::size_t Tries = Random() % static_cast<std::size_t>(3 * R.Count + 1);
    for (std::size_t K = 0; K < Tries; ++K) {
        std::int32_t S = static_cast<std::int32_t>(Random() % static_cast<std::uint32_t>(R.Count));
        std::int32_t Des = static_cast<std::int32_t>(Random() % static_cast<std::uint32_t>(R.Count));
        R.Edges.push_back({S, Des, Weight(Random)});
    }
    return R;
}

// The picture of Run (a search over G watched by the program's watch), drawn.
template <typename Watch, typename Search>
std::string Drawn(const Graph& G, Search&& Run)
{
    StringSink Out;
    Watch W(nullptr, G);
    Run(W);
    Picture(G, W, "test").Write(Out);
    return Out.Text;
}

// "Va -> Vb" of an edge.
std::string Named(const Edge& E)
{
    return check::Cat({"V", std::to_string(E.S->V), " -> V", std::to_string(E.Des->V)});
}

// For each vertex of G, the edges into it drawn in Style ("bold", "grey").
std::vector<std::vector<const Edge*>> DrawnInto(const Graph& G, const std::string& Dot, const std::string& Style)
{
    std::vector<std::string> Edges = DrawnEdges(Dot);
    std::vector<std::vector<const Edge*>> Into(static_cast<std::size_t>(G.NoOfV));
    for (std::size_t K = 0; K < G.E.size(); ++K)
        if (Edges.at(K).find(" " + Style) != std::string::npos) Into[static_cast<std::size_t>(G.E[K]->Des->V)].push_back(G.E[K]);
    return Into;
}

// The vertices drawn with a dashed outline: not reached from the source.
std::vector<bool> DrawnUnreached(const Graph& G, const std::string& Dot)
{
    std::vector<bool> Unreached(static_cast<std::size_t>(G.NoOfV), false);
    for (const std::string& Line : LinesOf(Dot)) {
        if (!Line.starts_with("  V") || Line.find(" [label=") == std::string::npos) continue;
        std::size_t V = std::stoul(Line.substr(3));
        Unreached.at(V) = Line.find("style=\"filled,dashed\"") != std::string::npos;
    }
    return Unreached;
}

TEST(Picture, ShortestPathTreesAreTheEdgesThatLastLoweredEachDistance)
{
    std::mt19937 Random(4242);
    std::string All; // every picture drawn, rendered at once at the end
    int FromMarker = 0;
    for (int Round = 0; Round < 300; ++Round) {
        bool Heap = Round % 2 == 0;
        RandomEdges R = RandomDirected(Random, 12, Heap ? 0 : -2, 9);
        auto G = BuildGraph(R.Count, R.Edges);
        std::int32_t Source = static_cast<std::int32_t>(Random() % static_cast<std::uint32_t>(R.Count));
        bool Cycle = false;
        std::string Dot = Heap ? Drawn<HeapWatch>(*G, [&](HeapWatch& W) { Dijkstra(*G, *G->V[Source], W); })
                               : Drawn<RelaxationWatch>(*G, [&](RelaxationWatch& W) { Cycle = BellmanFord(*G, *G->V[Source], W) == 1; });
        All += Dot;
        if (Cycle) continue;
        auto Bold = DrawnInto(*G, Dot, "bold");
        auto Grey = DrawnInto(*G, Dot, "grey");
        std::vector<bool> Unreached = DrawnUnreached(*G, Dot);
        for (std::int32_t V = 0; V < G->NoOfV; ++V) {
            const Vertex& Head = *G->V[V];
            auto At = static_cast<std::size_t>(V);
            // A vertex moved from where it started was lowered, by exactly one edge: bold when
            // its distance comes from the source, grey when from the marker; that edge gives it
            // its distance, and a bold edge never leaves a vertex the source has not reached.
            bool Lowered = Head.D != (V == Source ? 0 : Marker);
            ASSERT_EQ(Bold[At].size() + Grey[At].size(), Lowered ? 1u : 0u) << "round " << Round << ", V" << V << "\n" << Dot;
            EXPECT_EQ(Grey[At].size(), Lowered && Unreached[At] ? 1u : 0u) << "round " << Round << ", V" << V << "\n" << Dot;
            EXPECT_EQ(Unreached[At], V != Source && (!Lowered || !Grey[At].empty())) << "round " << Round << ", V" << V;
            for (const Edge* E : Bold[At]) {
                EXPECT_EQ(Head.D, E->S->D + E->W) << "round " << Round << ", " << Named(*E);
                EXPECT_FALSE(Unreached[static_cast<std::size_t>(E->S->V)]) << "round " << Round << ", " << Named(*E) << "\n" << Dot;
            }
            for (const Edge* E : Grey[At]) EXPECT_EQ(Head.D, E->S->D + E->W) << "round " << Round << ", " << Named(*E);
            FromMarker += static_cast<int>(Grey[At].size());
        }
    }
    EXPECT_GT(FromMarker, 0); // lowerings from the marker came up
    EXPECT_EQ(DotMessages(All), "");
}

TEST(Picture, TimewalksEdgeStylesAreTheClassesTheWalkFound)
{
    const std::map<std::string, std::string> Style = {{"tree", "bold"}, {"back", "dashed"}, {"forward", "dotted"}, {"cross", "grey"}};
    std::mt19937 Random(777);
    std::string All;
    std::map<std::string, int> Seen;
    for (int Round = 0; Round < 200; ++Round) {
        RandomEdges R = RandomDirected(Random, 10, 0, 0);
        auto G = BuildGraph(R.Count, R.Edges); // the edges the dialogue would accept
        std::string Input = check::Cat({std::to_string(R.Count), " ", std::to_string(G->E.size()), " 1 0"});
        for (const Edge* E : G->E) Input += check::Cat({" ", std::to_string(E->S->V), " ", std::to_string(E->Des->V)});
        StringSink Trace;
        StringSink Picture;
        oracle::RunWatched(Timewalk, Input, Trace, Picture);
        All += Picture.Text;
        // "  edge Va -> Vb: class (Vb colour)", once for each edge of a directed graph.
        std::map<std::string, std::string> Class;
        for (const std::string& Line : LinesOf(Trace.Text)) {
            if (!Line.starts_with("  edge ")) continue;
            std::size_t Colon = Line.find(": ");
            Class[Line.substr(7, Colon - 7)] = Line.substr(Colon + 2, Line.find(" (") - Colon - 2);
        }
        ASSERT_EQ(Class.size(), G->E.size()) << Trace.Text;
        std::vector<std::string> Edges = DrawnEdges(Picture.Text);
        for (std::size_t K = 0; K < G->E.size(); ++K) {
            std::string Name = Named(*G->E[K]);
            EXPECT_EQ(Edges[K], Name + " " + Style.at(Class[Name])) << "round " << Round;
            ++Seen[Class[Name]];
        }
    }
    EXPECT_EQ(Seen.size(), 4u); // every class came up
    EXPECT_EQ(DotMessages(All), "");
}

} // namespace
} // namespace graphs::test
