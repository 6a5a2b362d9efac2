#include "FastForms.hpp"
#include "Dijkstra.hpp"

#include "Certificates.hpp"
#include "FailingAllocation.hpp"
#include "Heap.hpp"
#include "Programs.hpp"
#include "TestGraphs.hpp"

#include <gtest/gtest.h>

#include <random>

namespace graphs::test {
namespace {

// What one step of a search leaves once it is over: the vertex taken, the heap's size and whole
// array, every distance and colour.
struct StepState {
    std::int32_t Taken;
    std::int32_t Size;
    Numbers Array;
    Numbers D;
    std::string Colours;
    bool operator==(const StepState&) const = default;
};

void PrintTo(const StepState& S, std::ostream* Out)
{
    *Out << "taken V" << S.Taken << ", heap size " << S.Size;
}

// An observer that keeps the state after the heap is built (Taken -1) and after every step. The
// vertex taken turns 'B' right after the heap is back in order, so it is shown 'B'.
struct StepRecorder {
    const Graph& G;
    std::vector<StepState> States;
    std::int32_t Taken = -1;

    void Keep(HeapView Heap)
    {
        std::string C = Colours(G);
        if (Taken >= 0) C[static_cast<std::size_t>(Taken)] = 'B';
        States.push_back({Taken, Heap.Size, Order(Heap.Q, G.NoOfV), Distances(G), C});
    }
    void operator()(const HeapBuilt& E) { Keep(E.Heap); }
    void operator()(const TakenFromHeap& E) { Taken = E.U.V; }
    void operator()(const HeapRepaired& E) { Keep(E.Heap); }
    template <typename Event>
    void operator()(const Event&)
    {
    }
};

// The search from Source with the heap Heap, and the state after each step.
template <typename Heap>
std::vector<StepState> StepsWith(Graph& G, std::int32_t Source)
{
    StepRecorder Record{G, {}};
    Heap Q;
    EXPECT_TRUE(Dijkstra(G, *G.V[Source], Q, Record));
    return Record.States;
}

// The search from Source with the full rebuild or with the repair, and the state after each step.
std::vector<StepState> Steps(Graph& G, std::int32_t Source, bool Repair)
{
    StepRecorder Record{G, {}};
    RebuiltHeap Rebuilt;
    RepairedHeap Repaired;
    bool Ran = Repair ? Dijkstra(G, *G.V[Source], Repaired, Record) : Dijkstra(G, *G.V[Source], Rebuilt, Record);
    EXPECT_TRUE(Ran);
    return Record.States;
}

TEST(Dijkstra, TheWorkedExampleStepByStep)
{
    for (bool Repair : {false, true}) {
        auto G = BuildGraph(3, {{0, 1, 4}, {0, 2, 1}, {2, 1, 2}});
        EXPECT_EQ(Steps(*G, 0, Repair), (std::vector<StepState>{
                                            {-1, 3, {0, 1, 2}, {0, Marker, Marker}, "WWW"},
                                            {0, 2, {2, 1, 0}, {0, 4, 1}, "BWW"},
                                            {2, 1, {1, 2, 0}, {0, 3, 1}, "BWB"},
                                            {1, 0, {1, 2, 0}, {0, 3, 1}, "BBB"},
                                        }))
            << (Repair ? "repaired" : "rebuilt");
        EXPECT_EQ(IsEmptyHeap(), 1);
    }
}

struct SearchCase {
    const char* Name;
    std::int32_t Count;
    std::vector<TestEdge> Edges;
    bool Directed;
    std::int32_t Source;
    Numbers D;
};

void PrintTo(const SearchCase& C, std::ostream* Out)
{
    *Out << C.Name;
}

class Search : public testing::TestWithParam<SearchCase> {};

TEST_P(Search, GivesTheseDistancesAndBlackensEveryVertex)
{
    const SearchCase& C = GetParam();
    auto G = BuildGraph(C.Count, C.Edges, C.Directed);
    ASSERT_TRUE(Dijkstra(*G, *G->V[C.Source]));
    EXPECT_EQ(Distances(*G), C.D);
    EXPECT_EQ(Colours(*G), std::string(static_cast<std::size_t>(C.Count), 'B'));
    EXPECT_EQ(HeapSize, 0);
}

INSTANTIATE_TEST_SUITE_P(Dijkstra, Search,
    testing::Values(
        SearchCase{"WorkedExample", 3, {{0, 1, 4}, {0, 2, 1}, {2, 1, 2}}, true, 0, {0, 3, 1}},
        SearchCase{"FromAnotherSource", 3, {{0, 1, 4}, {0, 2, 1}, {2, 1, 2}}, true, 2, {Marker, 2, 0}},
        // After V0 both V1 and V2 hold 1; V2 was moved to the top and is taken first, so V1's
        // edge to it is passed over although V0, V1, V2 weighs -4.
        SearchCase{"TieWithANegativeWeight", 3, {{0, 1, 1}, {0, 2, 1}, {1, 2, -5}}, true, 0, {0, 1, 1}},
        // V2 is taken while it holds the marker and still lowers V1.
        SearchCase{"NegativeEdgeOutOfAnUnreachedVertex", 3, {{2, 1, -5}}, true, 0, {0, Marker - 5, Marker}},
        SearchCase{"UnweightedUndirected", 4, {{0, 1}, {1, 2}}, false, 0, {0, 0, 0, Marker}},
        SearchCase{"UndirectedPassesOverTheWayBack", 2, {{0, 1, -2}}, false, 0, {0, -2}},
        SearchCase{"UndirectedWeighted", 4, {{0, 1, 2}, {1, 2, 3}, {0, 2, 9}, {2, 3, 1}}, false, 0, {0, 2, 5, 6}},
        SearchCase{"NegativeSelfLoopBeforeAnotherEdge", 2, {{0, 0, -3}, {0, 1, 4}}, true, 0, {-3, 1}},
        SearchCase{"NegativeSelfLoopAfterAnotherEdge", 2, {{0, 1, 4}, {0, 0, -3}}, true, 0, {-3, 4}},
        SearchCase{"ZeroSelfLoop", 2, {{0, 0, 0}, {0, 1, 4}}, true, 0, {0, 4}},
        SearchCase{"PositiveSelfLoop", 2, {{0, 0, 5}, {0, 1, 4}}, true, 0, {0, 4}},
        SearchCase{"OneVertex", 1, {}, true, 0, {0}},
        SearchCase{"SourceWithoutOutgoingEdges", 3, {{1, 2, 3}, {2, 0, 1}}, true, 0, {0, Marker, Marker}},
        // Sums at both ends of the 32-bit range: Min + Max is -1; Min + Min is below the range
        // and is stored as Min.
        SearchCase{"SumsAtTheLowEnd", 4, {{0, 1, Min}, {1, 2, Max}, {1, 3, Min}}, true, 0, {0, Min, -1, Min}},
        // The marker plus the largest weight is above the range: it never lowers (a wrapped
        // 32-bit sum would be negative and would).
        SearchCase{"MarkerPlusTheLargestWeight", 3, {{2, 1, Max}}, true, 0, {0, Marker, Marker}},
        SearchCase{"MarkerPlusAWeightJustAboveTheRange", 3, {{2, 1, 147483648}}, true, 0, {0, Marker, Marker}},
        SearchCase{"TheLargestWeightFromTheSource", 2, {{0, 1, Max}}, true, 0, {0, Marker}},
        SearchCase{"MarkerPlusTheLeastWeight", 3, {{2, 1, Min}}, true, 0, {0, Marker + Min, Marker}}),
    [](const testing::TestParamInfo<SearchCase>& Info) { return std::string(Info.param.Name); });

TEST(Dijkstra, WritesOnlyDistanceAndColour)
{
    auto G = BuildGraph(3, {{0, 1, 4}, {1, 2, -1}, {2, 0, 7}});
    for (std::int32_t I = 0; I < 3; ++I) {
        G->V[I]->DFSd = 10 + I;
        G->V[I]->DFSf = 20 + I;
        G->V[I]->P = G->V[(I + 1) % 3];
    }
    ASSERT_TRUE(Dijkstra(*G, *G->V[0]));
    for (std::int32_t I = 0; I < 3; ++I) {
        EXPECT_EQ(G->V[I]->DFSd, 10 + I);
        EXPECT_EQ(G->V[I]->DFSf, 20 + I);
        EXPECT_EQ(G->V[I]->P, G->V[(I + 1) % 3]);
    }
    EXPECT_EQ(Neighbours(*G->V[1]), (Numbers{2}));
    EXPECT_EQ(G->V[1]->Adj->W, -1);
    ASSERT_EQ(G->E.size(), 3u);
    EXPECT_EQ(G->E[1]->W, -1);
}

// Shortest distances by repeated scans, for weights of 0 or more.
Numbers ReferenceDistances(std::int32_t Count, const std::vector<TestEdge>& Edges, bool Directed, std::int32_t Source)
{
    std::vector<std::int64_t> D(static_cast<std::size_t>(Count), Marker);
    std::vector<bool> Done(static_cast<std::size_t>(Count), false);
    D[static_cast<std::size_t>(Source)] = 0;
    for (std::int32_t Round = 0; Round < Count; ++Round) {
        std::size_t U = 0;
        std::int64_t Best = std::numeric_limits<std::int64_t>::max();
        for (std::size_t I = 0; I < D.size(); ++I)
            if (!Done[I] && D[I] < Best) Best = D[I], U = I;
        Done[U] = true;
        for (const TestEdge& E : Edges) {
            auto Relax = [&](std::int32_t From, std::int32_t To) {
                auto F = static_cast<std::size_t>(From);
                auto T = static_cast<std::size_t>(To);
                if (F == U && !Done[T] && D[F] + E.W < D[T]) D[T] = D[F] + E.W;
            };
            Relax(E.S, E.Des);
            if (!Directed) Relax(E.Des, E.S);
        }
    }
    return Numbers(D.begin(), D.end());
}

TEST(Dijkstra, AgreesWithAPlainSearchOnManyRandomGraphsWithoutNegativeWeights)
{
    std::mt19937 Random(7);
    for (int Round = 0; Round < 300; ++Round) {
        std::int32_t Count = std::uniform_int_distribution<std::int32_t>(1, 25)(Random);
        std::uniform_int_distribution<std::int32_t> AnyVertex(0, Count - 1);
        std::uniform_int_distribution<std::int32_t> Weight(0, 9);
        bool Directed = Round % 2 == 0;
        std::vector<TestEdge> Edges;
        int EdgeCount = std::uniform_int_distribution<int>(0, 3 * Count)(Random);
        for (int K = 0; K < EdgeCount; ++K) Edges.push_back({AnyVertex(Random), AnyVertex(Random), Weight(Random)});
        // Only the edges the graph accepted count (a repeated pair keeps its first weight).
        auto G = BuildGraph(Count, Edges, Directed);
        std::vector<TestEdge> Accepted = AcceptedEdges(*G);
        std::int32_t Source = AnyVertex(Random);
        ASSERT_TRUE(Dijkstra(*G, *G->V[Source]));
        ASSERT_EQ(Distances(*G), ReferenceDistances(Count, Accepted, Directed, Source)) << "round " << Round;
        std::vector<check::Arc> Arcs;
        for (const TestEdge& E : Accepted) {
            Arcs.push_back({E.S, E.Des, E.W});
            if (!Directed) Arcs.push_back({E.Des, E.S, E.W});
        }
        ASSERT_EQ(check::CertifyDistances(Arcs, Source, Distances(*G)), "") << "round " << Round;
    }
}

// ---- the repair against the full rebuild ----------------------------------------------------

// Up to four tries of an edge a vertex, for the comparison of the two searches.
std::vector<TestEdge> SearchEdges(std::mt19937& Random, std::int32_t Count, const Numbers& Weights)
{
    auto Tries = std::uniform_int_distribution<std::size_t>(0, 4 * static_cast<std::size_t>(Count))(Random);
    return RandomEdges(Random, Count, Tries, Weights);
}

TEST(Dijkstra, TheRepairAgreesWithTheRebuildAfterEveryStepAndInTheWholeSearch)
{
    std::mt19937 Random(424242);
    std::size_t Compared = 0;
    // Small graphs in most rounds; every twentieth is of up to a thousand vertices, whose heap is
    // deep enough for the repair to carry keys up many levels and to leave many parents out.
    for (int Round = 0; Round < 600; ++Round) {
        std::int32_t Count = Round % 20 == 19 ? std::uniform_int_distribution<std::int32_t>(300, 1000)(Random)
                                              : std::uniform_int_distribution<std::int32_t>(1, 30)(Random);
        const Numbers& Weights = Round % 3 == 2 ? ExtremeWeights : SmallWeights;
        std::vector<TestEdge> Edges = SearchEdges(Random, Count, Weights);
        bool Directed = Round % 4 != 3;
        std::int32_t Source = std::uniform_int_distribution<std::int32_t>(0, Count - 1)(Random);

        auto Rebuilt = BuildGraph(Count, Edges, Directed);
        auto Repaired = BuildGraph(Count, Edges, Directed);
        std::vector<StepState> ByRebuild = Steps(*Rebuilt, Source, false);
        std::vector<StepState> ByRepair = Steps(*Repaired, Source, true);
        ASSERT_EQ(ByRepair, ByRebuild) << "round " << Round;
        Compared += ByRebuild.size();

        // The whole searches, unwatched, leave the same array, the empty heap and the same listing.
        auto Literal = BuildGraph(Count, Edges, Directed);
        auto Whole = BuildGraph(Count, Edges, Directed);
        RebuiltHeap QLiteral;
        ASSERT_TRUE(Dijkstra(*Literal, *Literal->V[Source], QLiteral, NullObserver{}));
        EXPECT_EQ(HeapSize, 0);
        RepairedHeap QWhole;
        ASSERT_TRUE(Dijkstra(*Whole, *Whole->V[Source], QWhole, NullObserver{}));
        EXPECT_EQ(HeapSize, 0);
        ASSERT_EQ(Order(QWhole.Array(), Count), ByRebuild.back().Array) << "round " << Round;
        ASSERT_EQ(Order(QLiteral.Array(), Count), ByRebuild.back().Array) << "round " << Round;
        ASSERT_EQ(Printed([&](Console& Io) { PrintGraphBFS(Io, *Whole); }),
            Printed([&](Console& Io) { PrintGraphBFS(Io, *Literal); }))
            << "round " << Round;
    }
    EXPECT_GT(Compared, 6000u);
}

TEST(Dijkstra, TheLookAheadHeapAgreesWithTheHeapItWrapsAfterEveryStep)
{
    // Graphs of up to 600 vertices, so that the hints reach past the first levels of the heap;
    // small ones too, where the live part is shorter than the hints.
    std::mt19937 Random(8080);
    std::size_t Compared = 0;
    for (int Round = 0; Round < 200; ++Round) {
        std::int32_t Count = Round % 4 == 3 ? std::uniform_int_distribution<std::int32_t>(100, 600)(Random)
                                            : std::uniform_int_distribution<std::int32_t>(1, 12)(Random);
        const Numbers& Weights = Round % 3 == 2 ? ExtremeWeights : SmallWeights;
        std::vector<TestEdge> Edges = SearchEdges(Random, Count, Weights);
        bool Directed = Round % 5 != 4;
        std::int32_t Source = std::uniform_int_distribution<std::int32_t>(0, Count - 1)(Random);
        auto Plain = BuildGraph(Count, Edges, Directed);
        auto Hinted = BuildGraph(Count, Edges, Directed);
        std::vector<StepState> ByPlain = StepsWith<RepairedHeap>(*Plain, Source);
        ASSERT_EQ(StepsWith<HeapLookAhead<RepairedHeap>>(*Hinted, Source), ByPlain) << "round " << Round;
        if (Count <= 100) {
            ByPlain = StepsWith<RebuiltHeap>(*Plain, Source);
            ASSERT_EQ(StepsWith<HeapLookAhead<RebuiltHeap>>(*Hinted, Source), ByPlain) << "round " << Round;
        }
        ASSERT_EQ(Printed([&](Console& Io) { PrintGraphBFS(Io, *Hinted); }),
            Printed([&](Console& Io) { PrintGraphBFS(Io, *Plain); }))
            << "round " << Round;
        Compared += ByPlain.size();
    }
    EXPECT_GT(Compared, 10000u);
}

TEST(Dijkstra, ASelfLoopLowersTheVertexJustTakenWithoutDisturbingTheHeap)
{
    // V0's own loop lowers it after it left the live part; only V1 and V2 are live entries.
    for (bool Repair : {false, true}) {
        auto G = BuildGraph(4, {{0, 0, -5}, {0, 3, 2}, {0, 2, 1}, {2, 1, 1}});
        EXPECT_EQ(Steps(*G, 0, Repair).back().Array, (Numbers{1, 3, 2, 0})) << Repair;
        EXPECT_EQ(Distances(*G), (Numbers{-5, -3, -4, -3})) << Repair;
    }
}

TEST(Dijkstra, AnyArrayThatCannotBeHadGivesNoSearchAndTouchesNothing)
{
    // The heap array, the positions, the keys and the work array, refused in turn; the literal search has
    // the heap array alone. Neither a distance, nor a colour, nor HeapSize may have changed.
    struct Row {
        bool Repair;
        int Skip;
    };
    for (Row R : {Row{true, 0}, Row{true, 1}, Row{true, 2}, Row{true, 3}, Row{false, 0}}) {
        auto G = BuildGraph(3, {{0, 1, 4}, {1, 2, 1}});
        for (std::int32_t I = 0; I < 3; ++I) G->V[I]->D = 10 + I;
        HeapSize = 42;
        {
            RefuseNothrowArray Refusal(R.Skip);
            RebuiltHeap Rebuilt;
            EXPECT_FALSE(R.Repair ? Dijkstra(*G, *G->V[0]) : Dijkstra(*G, *G->V[0], Rebuilt, NullObserver{})) << R.Skip;
            EXPECT_TRUE(Refusal.Happened()) << R.Skip;
        }
        EXPECT_EQ(HeapSize, 42) << R.Skip;
        EXPECT_EQ(Distances(*G), (Numbers{10, 11, 12})) << R.Skip;
        EXPECT_EQ(Colours(*G), "WWW") << R.Skip;
    }
    auto G = BuildGraph(3, {{0, 1, 4}, {1, 2, 1}});
    RefuseNothrowArray Refusal(4);
    EXPECT_TRUE(Dijkstra(*G, *G->V[0]));
    EXPECT_FALSE(Refusal.Happened());
}

TEST(Heappaths, EveryRefusedArrayIsReportedAndTheHeapsOwnMessageEndsTheRun)
{
    // Refuses each array allocation of the run in turn, until a run needs no more of them.
    const std::string Input = "3 3 1 1 0 1 4 0 2 1 2 1 2 0\n";
    const std::string Prompt = "Enter the source node index: ";
    bool SawHeapRefusal = false;
    for (int Skip = 0;; ++Skip) {
        ASSERT_LT(Skip, 10);
        Transcript R;
        bool Refused = false;
        {
            RefuseNothrowArray Refusal(Skip);
            R = RunOnText(Heappaths, Input);
            Refused = Refusal.Happened();
        }
        if (!Refused) {
            EXPECT_EQ(R.Status, 0);
            EXPECT_EQ(R.Err, "");
            break;
        }
        EXPECT_EQ(R.Status, 1) << "refusal " << Skip;
        EXPECT_EQ(R.Out.find("All data"), std::string::npos) << "refusal " << Skip;
        if (R.Err == "\nOut of memory: the heap does not fit.\n") {
            SawHeapRefusal = true;
            // The graph and the source were read; nothing follows the prompt.
            EXPECT_EQ(R.Out.substr(R.Out.size() - Prompt.size()), Prompt);
        } else {
            EXPECT_FALSE(R.Err.empty()) << "refusal " << Skip;
        }
    }
    EXPECT_TRUE(SawHeapRefusal);
}

} // namespace
} // namespace graphs::test
