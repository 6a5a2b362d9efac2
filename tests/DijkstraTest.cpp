#include "Dijkstra.hpp"

#include "FailingAllocation.hpp"
#include "Heap.hpp"
#include "ProcessTest.hpp"
#include "TestGraphs.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace graphs::test {
namespace {

using Numbers = std::vector<std::int32_t>;

constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Marker = 2000000000;

Numbers Order(Vertex* const* Q, std::int32_t Count)
{
    Numbers Result;
    for (std::int32_t I = 0; I < Count; ++I) Result.push_back(Q[I]->V);
    return Result;
}

Numbers Distances(const Graph& G)
{
    Numbers Result;
    for (std::int32_t I = 0; I < G.NoOfV; ++I) Result.push_back(G.V[I]->D);
    return Result;
}

std::string Colours(const Graph& G)
{
    std::string Result;
    for (std::int32_t I = 0; I < G.NoOfV; ++I) Result.push_back(G.V[I]->Color);
    return Result;
}

TEST(Dijkstra, TheWorkedExampleStepByStep)
{
    HeapSize = 0;
    auto G = BuildGraph(3, {{0, 1, 4}, {0, 2, 1}, {2, 1, 2}});
    auto Q = StartDijkstra(*G, *G->V[0]);
    ASSERT_NE(Q, nullptr);
    EXPECT_EQ(Distances(*G), (Numbers{0, Marker, Marker}));
    EXPECT_EQ(Order(Q.get(), HeapSize), (Numbers{0, 1, 2}));

    struct Step {
        std::int32_t Taken;
        Numbers D;
        Numbers Live;  // the heap after the rebuild, top first
        Numbers Whole; // the whole array
        std::string Colours;
    };
    for (const Step& S : {
             Step{0, {0, 4, 1}, {2, 1}, {2, 1, 0}, "BWW"},
             Step{2, {0, 3, 1}, {1}, {1, 2, 0}, "BWB"},
             Step{1, {0, 3, 1}, {}, {1, 2, 0}, "BBB"},
         }) {
        ASSERT_EQ(IsEmptyHeap(), 0);
        EXPECT_EQ(DijkstraStep(Q.get())->V, S.Taken);
        EXPECT_EQ(Distances(*G), S.D) << "after taking V" << S.Taken;
        EXPECT_EQ(Order(Q.get(), HeapSize), S.Live) << "after taking V" << S.Taken;
        EXPECT_EQ(Order(Q.get(), 3), S.Whole) << "after taking V" << S.Taken;
        EXPECT_EQ(Colours(*G), S.Colours) << "after taking V" << S.Taken;
    }
    EXPECT_EQ(IsEmptyHeap(), 1);

    // The whole search gives the same array: the vertices in reverse order of extraction.
    HeapSize = 0;
    auto Fresh = BuildGraph(3, {{0, 1, 4}, {0, 2, 1}, {2, 1, 2}});
    auto Whole = Dijkstra(*Fresh, *Fresh->V[0]);
    ASSERT_NE(Whole, nullptr);
    EXPECT_EQ(Order(Whole.get(), 3), (Numbers{1, 2, 0}));
    EXPECT_EQ(Distances(*Fresh), (Numbers{0, 3, 1}));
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
    HeapSize = 0;
    auto G = BuildGraph(C.Count, C.Edges, C.Directed);
    ASSERT_NE(Dijkstra(*G, *G->V[C.Source]), nullptr);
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
    HeapSize = 0;
    auto G = BuildGraph(3, {{0, 1, 4}, {1, 2, -1}, {2, 0, 7}});
    for (std::int32_t I = 0; I < 3; ++I) {
        G->V[I]->DFSd = 10 + I;
        G->V[I]->DFSf = 20 + I;
        G->V[I]->P = G->V[(I + 1) % 3];
    }
    ASSERT_NE(Dijkstra(*G, *G->V[0]), nullptr);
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
        std::vector<TestEdge> Accepted;
        for (const Edge* E : G->E) Accepted.push_back({E->S->V, E->Des->V, E->W});
        std::int32_t Source = AnyVertex(Random);
        HeapSize = 0;
        ASSERT_NE(Dijkstra(*G, *G->V[Source]), nullptr);
        ASSERT_EQ(Distances(*G), ReferenceDistances(Count, Accepted, Directed, Source)) << "round " << Round;
    }
}

// ---- the repair against the full rebuild ----------------------------------------------------

// Random edges for the comparison of the two searches: ends drawn at random (so self-loops and
// repeated pairs occur; the graph keeps the first of a repeated pair), weights from Weights.
std::vector<TestEdge> RandomEdges(std::mt19937& Random, std::int32_t Count, const Numbers& Weights)
{
    std::vector<TestEdge> Edges;
    if (Count == 0) return Edges;
    std::uniform_int_distribution<std::int32_t> AnyVertex(0, Count - 1);
    std::uniform_int_distribution<std::size_t> AnyWeight(0, Weights.size() - 1);
    int EdgeCount = std::uniform_int_distribution<int>(0, 4 * Count)(Random);
    for (int K = 0; K < EdgeCount; ++K)
        Edges.push_back({AnyVertex(Random), AnyVertex(Random), Weights[AnyWeight(Random)]});
    return Edges;
}

// Weights in a small range, so that equal distances (ties) are common, negative ones included.
const Numbers SmallWeights = {-3, -2, -1, 0, 0, 1, 1, 2, 3, 4, 5};
// Weights at both ends of the range and around the marker, so that sums leave the range.
const Numbers ExtremeWeights = {Min, Min + 1, -Max, -Marker, -1, 0, 1, Max - Marker, Max - Marker + 1,
                                Marker, Max - 1, Max};

TEST(Dijkstra, TheRepairLeavesTheSameArrayAsTheRebuildAfterEveryStep)
{
    std::mt19937 Random(424242);
    int Steps = 0;
    for (int Round = 0; Round < 600; ++Round) {
        std::int32_t Count = std::uniform_int_distribution<std::int32_t>(1, 30)(Random);
        const Numbers& Weights = Round % 3 == 2 ? ExtremeWeights : SmallWeights;
        std::vector<TestEdge> Edges = RandomEdges(Random, Count, Weights);
        bool Directed = Round % 4 != 3;
        std::int32_t Source = std::uniform_int_distribution<std::int32_t>(0, Count - 1)(Random);
        auto Rebuilt = BuildGraph(Count, Edges, Directed);
        auto Repaired = BuildGraph(Count, Edges, Directed);

        // HeapSize is process-wide: each side's value is put in place for its own steps.
        HeapSize = 0;
        auto QRebuilt = StartDijkstra(*Rebuilt, *Rebuilt->V[Source]);
        ASSERT_NE(QRebuilt, nullptr);
        std::int32_t SizeRebuilt = HeapSize;
        auto QRepaired = StartDijkstra(*Repaired, *Repaired->V[Source]);
        ASSERT_NE(QRepaired, nullptr);
        HeapTracking T;
        ASSERT_TRUE(StartTracking(*Repaired, QRepaired.get(), T));
        std::int32_t SizeRepaired = HeapSize;
        ASSERT_EQ(Order(QRepaired.get(), Count), Order(QRebuilt.get(), Count));

        while (SizeRebuilt > 0) {
            HeapSize = SizeRebuilt;
            std::int32_t TakenRebuilt = DijkstraStep(QRebuilt.get())->V;
            SizeRebuilt = HeapSize;
            HeapSize = SizeRepaired;
            std::int32_t TakenRepaired = DijkstraRepairStep(QRepaired.get(), T)->V;
            SizeRepaired = HeapSize;
            ++Steps;
            ASSERT_EQ(TakenRepaired, TakenRebuilt) << "round " << Round;
            ASSERT_EQ(SizeRepaired, SizeRebuilt) << "round " << Round;
            ASSERT_EQ(Order(QRepaired.get(), Count), Order(QRebuilt.get(), Count)) << "round " << Round;
            ASSERT_EQ(Distances(*Repaired), Distances(*Rebuilt)) << "round " << Round;
            ASSERT_EQ(Colours(*Repaired), Colours(*Rebuilt)) << "round " << Round;
            for (std::int32_t I = 0; I < Count; ++I) ASSERT_EQ(T.Pos[QRepaired[I]->V], I) << "round " << Round;
        }
        ASSERT_EQ(Printed([&](Console& Io) { PrintGraphBFS(Io, *Repaired); }),
            Printed([&](Console& Io) { PrintGraphBFS(Io, *Rebuilt); }))
            << "round " << Round;
    }
    EXPECT_GT(Steps, 6000);
}

TEST(Dijkstra, TheWholeSearchesAgreeOnArrayDistancesAndListing)
{
    std::mt19937 Random(99);
    for (int Round = 0; Round < 300; ++Round) {
        std::int32_t Count = std::uniform_int_distribution<std::int32_t>(1, 30)(Random);
        std::vector<TestEdge> Edges = RandomEdges(Random, Count, Round % 2 == 0 ? SmallWeights : ExtremeWeights);
        bool Directed = Round % 3 != 0;
        std::int32_t Source = std::uniform_int_distribution<std::int32_t>(0, Count - 1)(Random);
        auto Literal = BuildGraph(Count, Edges, Directed);
        auto Repaired = BuildGraph(Count, Edges, Directed);
        HeapSize = 0;
        auto QLiteral = DijkstraLiteral(*Literal, *Literal->V[Source]);
        ASSERT_NE(QLiteral, nullptr);
        EXPECT_EQ(HeapSize, 0);
        HeapSize = 0;
        auto QRepaired = Dijkstra(*Repaired, *Repaired->V[Source]);
        ASSERT_NE(QRepaired, nullptr);
        EXPECT_EQ(HeapSize, 0);
        ASSERT_EQ(Order(QRepaired.get(), Count), Order(QLiteral.get(), Count)) << "round " << Round;
        ASSERT_EQ(Printed([&](Console& Io) { PrintGraphBFS(Io, *Repaired); }),
            Printed([&](Console& Io) { PrintGraphBFS(Io, *Literal); }))
            << "round " << Round;
    }
}

TEST(Dijkstra, ASelfLoopLowersTheVertexJustTakenWithoutDisturbingTheHeap)
{
    // V0's own loop lowers it after it left the live part; only V1 and V2 are live entries.
    for (bool Repair : {false, true}) {
        HeapSize = 0;
        auto G = BuildGraph(4, {{0, 0, -5}, {0, 3, 2}, {0, 2, 1}, {2, 1, 1}});
        auto Q = Repair ? Dijkstra(*G, *G->V[0]) : DijkstraLiteral(*G, *G->V[0]);
        ASSERT_NE(Q, nullptr);
        EXPECT_EQ(Distances(*G), (Numbers{-5, -3, -4, -3})) << Repair;
        EXPECT_EQ(Order(Q.get(), 4), (Numbers{1, 3, 2, 0})) << Repair;
    }
}

TEST(Dijkstra, AnyArrayThatCannotBeHadGivesNoSearch)
{
    // The heap array, the positions and the work array, refused in turn.
    for (int Skip = 0; Skip < 3; ++Skip) {
        HeapSize = 0;
        auto G = BuildGraph(3, {{0, 1, 4}, {1, 2, 1}});
        RefuseNothrowArray Refusal(Skip);
        EXPECT_EQ(Dijkstra(*G, *G->V[0]), nullptr) << Skip;
        EXPECT_TRUE(Refusal.Happened()) << Skip;
        EXPECT_EQ(Colours(*G), "WWW") << Skip;
    }
    HeapSize = 0;
    auto G = BuildGraph(3, {{0, 1, 4}, {1, 2, 1}});
    RefuseNothrowArray Refusal(3);
    EXPECT_NE(Dijkstra(*G, *G->V[0]), nullptr);
    EXPECT_FALSE(Refusal.Happened());
}

TEST(Dijkstra, AHeapArrayThatCannotBeHadGivesNoSearch)
{
    HeapSize = 0;
    auto G = BuildGraph(2, {{0, 1, 4}});
    RefuseNothrowArray Refusal;
    EXPECT_EQ(Dijkstra(*G, *G->V[0]), nullptr);
    EXPECT_TRUE(Refusal.Happened());
    EXPECT_EQ(Colours(*G), "WW");
}

TEST(Heappaths, EveryRefusedArrayIsReportedAndTheHeapsOwnMessageEndsTheRun)
{
    // Refuses each array allocation of the run in turn, until a run needs no more of them.
    const std::string Input = "3 3 1 1 0 1 4 0 2 1 2 1 2 0\n";
    const std::string Prompt = "Enter the source node index: ";
    bool SawHeapRefusal = false;
    for (int Skip = 0;; ++Skip) {
        ASSERT_LT(Skip, 10);
        HeapSize = 0;
        Transcript R;
        bool Refused = false;
        {
            RefuseNothrowArray Refusal(Skip);
            R = RunOnText(HeappathsMain, Input);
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

TEST(Heappaths, MainWiresTheStandardStreams)
{
    auto R = RunProcess(HEAPPATHS_PATH, "1 1 1 1 0 0 -4 0\n");
    EXPECT_EQ(R.Status, 0);
    EXPECT_EQ(R.Err, "");
    EXPECT_EQ(R.Out,
        "How many vertices: Automatic numbering - 0 How many edges: Directed(1) or Undirected(0): "
        "Weighted(1) or Unweighted(0): \nEdge 1 \nEnter Source: \nEnter destination: \nEnter weight: "
        "Enter the source node index: All data are as follows: \n\nV0\nD(V0) = -4\nColor = 'B'\n"
        "Adj(V0) =  V0 (W = -4)\n");
    auto Out = RunProcess(HEAPPATHS_PATH, "1 0 1 1 1\n");
    EXPECT_EQ(Out.Status, 1);
    EXPECT_EQ(Out.Err, "");
}

} // namespace
} // namespace graphs::test
