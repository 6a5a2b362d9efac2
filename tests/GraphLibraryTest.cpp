#include "GraphLibrary.hpp"
#include "storage/GraphStorage.hpp"
#include "TestGraphs.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace graphs::test {
namespace {

TEST(MakeVertex, StartsWhiteAtDistanceZeroWithNoNeighbours)
{
    auto G = BuildGraph(2, {});
    const Vertex& V = *G->V[1];
    EXPECT_EQ(V.V, 1);
    EXPECT_EQ(V.D, 0);
    EXPECT_EQ(V.Color, 'W');
    EXPECT_EQ(V.Adj, nullptr);
    EXPECT_EQ(V.P, nullptr);
}

TEST(MakeVertex, ABlockLargerThanTheMachineGivesNoVertex)
{
    Graph G;
    G.NoOfV = 2147483647; // 137 GB of records: refused at once, nothing touched
    EXPECT_EQ(MakeVertex(G, 0), nullptr);
}

TEST(InsertAdj, AppendsInInsertionOrderAndRefusesADuplicateWhateverItsWeight)
{
    auto G = BuildGraph(4, {});
    Vertex* V0 = G->V[0];
    EXPECT_EQ(InsertAdj(*G, V0, G->V[2], 7), 0);
    ASSERT_NE(V0->Adj, nullptr);
    EXPECT_EQ(V0->Adj->V, G->V[2]); // the first node is the head
    EXPECT_EQ(InsertAdj(*G, V0, G->V[1], 1), 0);
    EXPECT_EQ(InsertAdj(*G, V0, G->V[3], 3), 0);
    EXPECT_EQ(InsertAdj(*G, V0, G->V[1], 99), -1);
    EXPECT_EQ(InsertAdj(*G, V0, G->V[2], 7), -1);
    EXPECT_EQ(Neighbours(*V0), (Numbers{2, 1, 3}));
    EXPECT_EQ(V0->Adj->Next->W, 1); // the first weight stays
    EXPECT_EQ(G->Storage->EndOf(0).Length, 3); // nothing was added for the refusals
    // The same neighbour in another vertex's list is no duplicate.
    EXPECT_EQ(InsertAdj(*G, G->V[1], G->V[2], 0), 0);
}

TEST(MakeAdjNode, EveryCallGivesANodeOfItsOwn)
{
    // Before and between insertions, on an empty list and on one whose run has room.
    auto G = BuildGraph(3, {});
    AdjNode* First = MakeAdjNode(*G, G->V[1]);
    AdjNode* Second = MakeAdjNode(*G, G->V[2]);
    EXPECT_NE(First, Second);
    EXPECT_EQ(InsertAdj(*G, G->V[0], G->V[1], 3), 0); // the list's run now has room
    AdjNode* Third = MakeAdjNode(*G, G->V[0]);
    AdjNode* Fourth = MakeAdjNode(*G, G->V[0]);
    EXPECT_NE(Third, Fourth);
    for (AdjNode* Node : {First, Second, Third, Fourth}) {
        EXPECT_NE(Node, G->V[0]->Adj);
        EXPECT_EQ(Node->W, 0);
        EXPECT_EQ(Node->Next, nullptr);
    }
    EXPECT_EQ(First->V, G->V[1]);
    EXPECT_EQ(Fourth->V, G->V[0]);
    // The nodes made by hand take nothing from the list: the next insertion follows its tail.
    EXPECT_EQ(InsertAdj(*G, G->V[0], G->V[2], 4), 0);
    EXPECT_EQ(Neighbours(*G->V[0]), (Numbers{1, 2}));
    EXPECT_EQ(G->V[0]->Adj->Next->W, 4);
    EXPECT_EQ(Third->V, G->V[0]);
}

TEST(MakeEdge, EdgesStandOneAfterTheOtherApartFromTheNodes)
{
    // Nodes and edges made in turn, as the dialogue makes them: the edges follow one another
    // without a break, E is that run of records, and no node lies among them.
    std::mt19937 Random(99);
    constexpr std::int32_t Count = 500;
    auto G = BuildGraph(Count, {});
    std::uniform_int_distribution<std::int32_t> AnyVertex(0, Count - 1);
    std::vector<Edge*> Edges;
    std::vector<const AdjNode*> Nodes;
    while (Edges.size() < 20000) {
        Vertex* S = G->V[AnyVertex(Random)];
        Vertex* Des = G->V[AnyVertex(Random)];
        if (InsertAdj(*G, S, Des, 1) != 0) continue;
        Nodes.push_back(NodeRef(G->Storage->EndOf(G->NumberOf(S)).Tail));
        Edges.push_back(MakeEdge(*G, S, Des, 1));
        G->E.push_back(Edges.back());
    }
    ASSERT_EQ(G->E.size(), Edges.size());
    for (std::size_t K = 0; K < Edges.size(); ++K) {
        ASSERT_EQ(G->E[K], Edges[K]);
        if (K > 0) {
            ASSERT_EQ(Edges[K], Edges[K - 1] + 1);
        }
    }
    // No node overlaps an edge record.
    std::vector<std::uintptr_t> Starts;
    for (const Edge* E : Edges) Starts.push_back(reinterpret_cast<std::uintptr_t>(E));
    std::sort(Starts.begin(), Starts.end());
    for (const AdjNode* Node : Nodes) {
        auto At = reinterpret_cast<std::uintptr_t>(Node);
        auto After = std::upper_bound(Starts.begin(), Starts.end(), At + sizeof(AdjNode) - 1);
        ASSERT_TRUE(After == Starts.begin() || *(After - 1) + sizeof(Edge) <= At);
    }
}

TEST(EdgeArray, TakesTheRecordMadeLastOnceAndTellsAPlaceBeyondIt)
{
    auto G = BuildGraph(3, {});
    Edge* First = MakeEdge(*G, G->V[0], G->V[1], 4);
    EXPECT_THROW(G->E.at(0), std::out_of_range); // made, not yet stored
    G->E.push_back(First);
    EXPECT_THROW(G->E.push_back(First), std::invalid_argument);
    Edge* Second = MakeEdge(*G, G->V[1], G->V[2], 5);
    Edge* Third = MakeEdge(*G, G->V[2], G->V[0], 6);
    EXPECT_THROW(G->E.push_back(Third), std::invalid_argument); // Second would be skipped
    G->E.push_back(Second);
    G->E.push_back(Third);
    ASSERT_EQ(G->E.size(), 3u);
    EXPECT_EQ(G->E.at(2), Third);
    EXPECT_THROW(G->E.at(3), std::out_of_range);
    EXPECT_EQ(AcceptedEdges(*G)[1].W, 5);
    EXPECT_EQ(G->NumberOf(G->E[2]->S), 2);
    EXPECT_EQ(G->NumberOf(G->E[2]->Des), 0);
}

// The 4-byte references of nodes and edge records: a vertex far into a large block (past the
// first entry of the table it spans), nodes in many blocks, and two graphs alive at once, whose
// records each find their own graph.
TEST(RecordBlocks, ReferencesReachEveryVertexAndNodeOfTheirOwnGraph)
{
    constexpr std::int32_t Count = 600000;
    auto Large = BuildGraph(Count, {});
    auto Small = BuildGraph(3, {});
    std::vector<TestEdge> Expected;
    for (std::int32_t K = 0; K < 300000; ++K) {
        auto S = static_cast<std::int32_t>(std::int64_t{K} * 7919 % Count);
        auto Des = static_cast<std::int32_t>(Count - 1 - std::int64_t{K} * 104729 % Count);
        if (InsertAdj(*Large, Large->V[S], Large->V[Des], K) == 0) {
            Large->E.push_back(MakeEdge(*Large, Large->V[S], Large->V[Des], K));
            Expected.push_back({S, Des, K});
        }
        if (K < 3 && InsertAdj(*Small, Small->V[K], Small->V[(K + 1) % 3], -K) == 0)
            Small->E.push_back(MakeEdge(*Small, Small->V[K], Small->V[(K + 1) % 3], -K));
    }
    std::vector<TestEdge> Accepted = AcceptedEdges(*Large);
    ASSERT_EQ(Accepted.size(), Expected.size());
    for (std::size_t K = 0; K < Expected.size(); ++K) {
        ASSERT_EQ(Accepted[K].S, Expected[K].S) << K;
        ASSERT_EQ(Accepted[K].Des, Expected[K].Des) << K;
        ASSERT_EQ(Accepted[K].W, Expected[K].W) << K;
    }
    // Every list in the order added, its nodes pointing at records of the large graph.
    std::vector<Numbers> Lists(Count);
    for (const TestEdge& E : Expected) Lists[static_cast<std::size_t>(E.S)].push_back(E.Des);
    for (std::int32_t I = 0; I < Count; ++I) ASSERT_EQ(Neighbours(*Large->V[I]), Lists[static_cast<std::size_t>(I)]) << I;
    ASSERT_EQ(AcceptedEdges(*Small).size(), 3u);
    for (std::int32_t I = 0; I < 3; ++I) {
        EXPECT_EQ(Small->V[I]->Adj->V, Small->V[(I + 1) % 3]);
        EXPECT_EQ(Small->V[I]->Adj->W, -I);
        EXPECT_EQ(Small->V[I]->Adj->Next, nullptr);
    }
}

TEST(RecordBlocks, ManyGraphsAliveAtOnceKeepTheirOwnRecords)
{
    // 300 graphs alive together, each with blocks of its own, each keep their own records.
    constexpr int Count = 300;
    std::vector<std::unique_ptr<Graph>> Graphs;
    for (int K = 0; K < Count; ++K) {
        Graphs.push_back(BuildGraph(3, {{0, 1, K}, {1, 2, -K}}));
        ASSERT_EQ(AcceptedEdges(*Graphs.back()).size(), 2u) << K;
    }
    for (int K = 0; K < Count; ++K) {
        const Graph& G = *Graphs[static_cast<std::size_t>(K)];
        ASSERT_EQ(G.V[0]->Adj->V, G.V[1]) << K;
        ASSERT_EQ(G.V[0]->Adj->W, K) << K;
        ASSERT_EQ(G.E[1]->Des, G.V[2]) << K;
        ASSERT_EQ(G.E[1]->W, -K) << K;
    }
}

TEST(RecordBlocks, ARecordCopiedKeepsItsReferencesAndAGraphGoneGivesItsEntriesBack)
{
    // A copy of a record, anywhere, names the same vertices and nodes.
    auto G = BuildGraph(3, {{0, 1, 4}, {0, 2, 5}});
    const Edge Copy = *G->E[1];
    const AdjNode Node = *G->V[0]->Adj;
    EXPECT_EQ(Copy.S, G->V[0]);
    EXPECT_EQ(Copy.Des, G->V[2]);
    EXPECT_EQ(Node.Next->V, G->V[2]);
    // Far more graphs made and gone, one after the other, than the table has entries.
    for (std::size_t K = 0; K < 2 * Entries; ++K) {
        auto Passing = BuildGraph(2, {{0, 1, 1}});
        ASSERT_NE(Passing->V[1], nullptr) << K;
        ASSERT_EQ(Passing->V[0]->Adj->V, Passing->V[1]) << K;
    }
}

TEST(InsertAdj, SelfLoopGoesInOnce)
{
    auto G = BuildGraph(1, {});
    EXPECT_EQ(InsertAdj(*G, G->V[0], G->V[0], 5), 0);
    EXPECT_EQ(InsertAdj(*G, G->V[0], G->V[0], 5), -1);
    EXPECT_EQ(Neighbours(*G->V[0]), (Numbers{0}));
}

// Random insertions checked against a plain model of the lists: every answer, then every list in
// order. The rows drive the duplicate test through each of its forms: short lists only; long
// lists in a graph small enough for a bitmap at once; long lists in a large graph, through the
// hash set and then (past NoOfV / 64 nodes) the bitmap.
struct RandomInsertions {
    std::int32_t Count;   // vertices
    std::int32_t Sources; // how many vertices the insertions start from
    int Insertions;
    std::string Name() const
    {
        return std::to_string(Insertions) + "IntoTheListsOf" + std::to_string(Sources) + "Of" + std::to_string(Count) + "Vertices";
    }
    friend void PrintTo(const RandomInsertions& R, std::ostream* Out)
    {
        *Out << R.Insertions << " insertions into the lists of " << R.Sources << " of " << R.Count << " vertices";
    }
};

class InsertAdjModel : public testing::TestWithParam<RandomInsertions> {};

TEST_P(InsertAdjModel, AgreesWithAWalkOfTheLists)
{
    const RandomInsertions& R = GetParam();
    auto G = BuildGraph(R.Count, {});
    std::vector<Numbers> Model(static_cast<std::size_t>(R.Count));
    std::mt19937 Random(7);
    std::uniform_int_distribution<std::int32_t> Source(0, R.Sources - 1);
    std::uniform_int_distribution<std::int32_t> Neighbour(0, R.Count - 1);
    for (int I = 0; I < R.Insertions; ++I) {
        std::int32_t S = Source(Random);
        // Half of the neighbours from a narrow range, so that duplicates come often.
        std::int32_t Des = I % 2 == 0 ? Neighbour(Random) : Neighbour(Random) % 200;
        Numbers& List = Model[static_cast<std::size_t>(S)];
        bool Present = std::find(List.begin(), List.end(), Des) != List.end();
        ASSERT_EQ(InsertAdj(*G, G->V[S], G->V[Des], I), Present ? -1 : 0) << "insertion " << I;
        if (!Present) List.push_back(Des);
    }
    for (std::int32_t S = 0; S < R.Count; ++S) EXPECT_EQ(Neighbours(*G->V[S]), Model[static_cast<std::size_t>(S)]);
}

INSTANTIATE_TEST_SUITE_P(InsertAdj, InsertAdjModel,
    testing::Values(RandomInsertions{400, 400, 3000}, RandomInsertions{60, 60, 20000},
        RandomInsertions{20000, 3, 6000}, RandomInsertions{3000, 2, 8000}),
    [](const testing::TestParamInfo<RandomInsertions>& Info) { return Info.param.Name(); });

// The runs that the prefetching walks ahead hop through are where a walk of the list finds them:
// runs of 2, 4, 4, 8, 8, 16, 16, ... nodes up to 512, then of 512, for lists of every length up
// to past a few runs of 512; and the hints themselves read nothing outside the lists.
TEST(ListRun, IsTheNodeAWalkFindsAtTheRunsStart)
{
    constexpr std::int32_t Count = 2600;
    auto G = BuildGraph(Count, {});
    Vertex* Hub = G->V[0];
    std::vector<const AdjNode*> Walk;
    for (std::int32_t To = 0; To < Count; ++To) {
        ASSERT_EQ(InsertAdj(*G, Hub, G->V[To], To), 0);
        Walk.clear();
        for (const AdjNode* Node = Hub->Adj; Node != nullptr; Node = Node->Next) Walk.push_back(Node);
        std::size_t Start = 0;
        for (int Run = 0;; Start += Run == 0 ? 2 : std::min<std::size_t>(512, std::size_t{2} << ((Run + 1) / 2)), ++Run) {
            const AdjNode* First = G->Storage->ListRun(0, Run);
            if (Start >= Walk.size()) {
                ASSERT_EQ(First, nullptr) << "run " << Run << " of a list of " << Walk.size();
                break;
            }
            ASSERT_EQ(First, Walk[Start]) << "run " << Run << " of a list of " << Walk.size();
            G->Storage->PrefetchListRun(0, Run);
        }
    }
    EXPECT_EQ(G->Storage->ListRun(1, 0), nullptr); // an empty list has no run
    G->Storage->PrefetchListRun(1, 0);
}

TEST(Printers, WriteTheBlocksOfTheWeightedExample)
{
    auto G = BuildGraph(3, {{0, 1, 4}, {0, 2, 1}, {2, 1, 2}});
    EXPECT_EQ(Printed([&](Console& Io) { PrintGraphBFS(Io, *G); }),
        "\nV0\nD(V0) = 0\nColor = 'W'\nAdj(V0) =  V1 (W = 4) V2 (W = 1)\n"
        "\nV1\nD(V1) = 0\nColor = 'W'\nAdj(V1) = \n"
        "\nV2\nD(V2) = 0\nColor = 'W'\nAdj(V2) =  V1 (W = 2)\n");
    EXPECT_EQ(Printed([&](Console& Io) { PrintVertexData(Io, *G->V[0]); }),
        "\nV0\nD(V0) = 0\nColor = 'W'\nAdj(V0) =  V1  V2 \n");
    G->V[0]->DFSd = 1;
    G->V[0]->DFSf = 6;
    G->V[0]->Color = 'B';
    EXPECT_EQ(Printed([&](Console& Io) { PrintVertexDFS(Io, *G->V[0]); }),
        "\nV0\nD(V0) = 1\nF(V0) = 6\nColor = 'B'\nAdj(V0) =  V1  V2 \n");
    EXPECT_EQ(Printed([&](Console& Io) { PrintEdgeData(Io, *G->E[0]); }),
        "\nSource : V0\nDestination : V1\nWeight : 4\n");
}

TEST(Printers, GraphEdgesAreTheEdgeBlocksInOrder)
{
    auto G = BuildGraph(5, {{4, 0, -3}, {0, 4, 2}, {2, 2, 0}, {3, 1, 2147483647}});
    std::string Blocks;
    for (const Edge* E : G->E) Blocks += Printed([&](Console& Io) { PrintEdgeData(Io, *E); });
    EXPECT_EQ(Printed([&](Console& Io) { PrintGraphEdges(Io, *G); }), Blocks);
    EXPECT_EQ(Blocks.substr(0, 42), "\nSource : V4\nDestination : V0\nWeight : -3\n");
    // The edges listed are those the array holds, whatever count was entered.
    G->NoOfE = 9;
    EXPECT_EQ(Printed([&](Console& Io) { PrintGraphEdges(Io, *G); }), Blocks);
}

TEST(Printers, EveryProgramsListingOfTheWeightedExample)
{
    auto G = BuildGraph(3, {{0, 1, 4}, {0, 2, 1}, {2, 1, 2}});
    const std::string Edges = "\nSource : V0\nDestination : V1\nWeight : 4\n\nSource : V0\nDestination : V2\nWeight : 1\n"
                              "\nSource : V2\nDestination : V1\nWeight : 2\n";
    EXPECT_EQ(Printed([&](Console& Io) { PrintBuilderGraph(Io, *G); }),
        "\nV0\nD(V0) = 0\nAdj(V0) =  V1  V2 \n\nV1\nD(V1) = 0\nAdj(V1) = \n\nV2\nD(V2) = 0\nAdj(V2) =  V1 \n" + Edges);
    EXPECT_EQ(Printed([&](Console& Io) { PrintGraphData(Io, *G); }),
        "\nV0\nD(V0) = 0\nColor = 'W'\nAdj(V0) =  V1  V2 \n\nV1\nD(V1) = 0\nColor = 'W'\nAdj(V1) = \n"
        "\nV2\nD(V2) = 0\nColor = 'W'\nAdj(V2) =  V1 \n" + Edges);
}

TEST(Printers, NegativeValuesAndTheMarkerPrintAsNumbers)
{
    auto G = BuildGraph(4, {{3, 0, -2147483647 - 1}});
    G->V[3]->D = -5;
    G->V[0]->D = 2000000000;
    EXPECT_EQ(Printed([&](Console& Io) { PrintVertexBFS(Io, *G->V[3]); }),
        "\nV3\nD(V3) = -5\nColor = 'W'\nAdj(V3) =  V0 (W = -2147483648)\n");
    EXPECT_EQ(Printed([&](Console& Io) { PrintVertexBFS(Io, *G->V[0]); }),
        "\nV0\nD(V0) = 2000000000\nColor = 'W'\nAdj(V0) = \n");
}

// The plain form of the listings: each block put together with std::to_string.
std::string PlainVertex(const Vertex& V, std::int32_t D, bool WithF, bool WithColor, bool WithWeights)
{
    std::string N = std::to_string(V.V);
    std::string Text = "\nV" + N + "\nD(V" + N + ") = " + std::to_string(D);
    if (WithF) Text += "\nF(V" + N + ") = " + std::to_string(V.DFSf);
    if (WithColor) Text += std::string("\nColor = '") + V.Color + "'";
    Text += "\nAdj(V" + N + ") = ";
    for (const AdjNode* Node = V.Adj; Node != nullptr; Node = Node->Next) {
        Text += " V" + std::to_string(Node->V->V) + " ";
        if (WithWeights) Text += "(W = " + std::to_string(Node->W) + ")";
    }
    return Text + "\n";
}

std::string PlainEdges(const Graph& G)
{
    std::string Text;
    for (const Edge* E : G.E)
        Text += "\nSource : V" + std::to_string(E->S->V) + "\nDestination : V" + std::to_string(E->Des->V) +
                "\nWeight : " + std::to_string(E->W) + "\n";
    return Text;
}

// Every listing of a random graph, many output blocks long, with values of every size and sign
// in every field, against the plain form.
TEST(Printers, EveryListingOfALargeGraphMatchesThePlainForm)
{
    std::mt19937 Random(3);
    auto AnyValue = [&] {
        auto Bits = static_cast<std::uint32_t>(Random()) >> (Random() % 32);
        return static_cast<std::int32_t>(Random() % 2 == 0 ? Bits : 0u - Bits);
    };
    constexpr std::int32_t Count = 3000;
    std::vector<TestEdge> Edges;
    for (int I = 0; I < 30000; ++I)
        Edges.push_back({static_cast<std::int32_t>(Random() % Count), static_cast<std::int32_t>(Random() % Count), AnyValue()});
    auto G = BuildGraph(Count, Edges);
    for (std::int32_t I = 0; I < Count; ++I) {
        Vertex& V = *G->V[I];
        V.D = AnyValue();
        V.DFSd = AnyValue();
        V.DFSf = AnyValue();
        V.Color = "WGB"[Random() % 3];
    }
    std::string BFS, DFS, Data, Builder;
    for (std::int32_t I = 0; I < Count; ++I) {
        const Vertex& V = *G->V[I];
        BFS += PlainVertex(V, V.D, false, true, true);
        DFS += PlainVertex(V, V.DFSd, true, true, false);
        Data += PlainVertex(V, V.D, false, true, false);
        Builder += PlainVertex(V, V.D, false, false, false);
    }
    ASSERT_GT(BFS.size(), 4 * Console::OutputBlock);
    EXPECT_EQ(Printed([&](Console& Io) { PrintGraphBFS(Io, *G); }), BFS);
    EXPECT_EQ(Printed([&](Console& Io) { PrintGraphDFS(Io, *G); }), DFS);
    EXPECT_EQ(Printed([&](Console& Io) { PrintGraphData(Io, *G); }), Data + PlainEdges(*G));
    EXPECT_EQ(Printed([&](Console& Io) { PrintBuilderGraph(Io, *G); }), Builder + PlainEdges(*G));
    // Without the graph, the printers take the numbers from the records: the same bytes.
    EXPECT_EQ(Printed([&](Console& Io) {
        for (std::int32_t I = 0; I < Count; ++I) PrintVertexBFS(Io, *G->V[I]);
    }), BFS);
}

TEST(Printers, AGraphOfNoVerticesListsNothing)
{
    Graph G;
    G.NoOfV = -3;
    EXPECT_EQ(Printed([&](Console& Io) {
        PrintGraphBFS(Io, G);
        PrintGraphDFS(Io, G);
    }), "");
}

} // namespace
} // namespace graphs::test
