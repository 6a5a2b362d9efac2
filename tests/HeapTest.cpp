#include "Heap.hpp"

#include "FailingAllocation.hpp"
#include "speed/HeapRepair.hpp"
#include "TestGraphs.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>

namespace graphs::test {
namespace {

// A graph without edges whose vertex i holds Keys[i] in D.
std::unique_ptr<Graph> WithKeys(const Numbers& Keys)
{
    auto G = BuildGraph(static_cast<std::int32_t>(Keys.size()), {});
    for (std::size_t I = 0; I < Keys.size(); ++I) G->V[I]->D = Keys[I];
    return G;
}

// Whether the live part is in heap order.
bool InHeapOrder(Vertex* const* Q)
{
    for (std::int32_t I = 1; I < HeapSize; ++I)
        if (Q[Root(I)]->D > Q[I]->D) return false;
    return true;
}

class Heap : public testing::Test {
protected:
    void SetUp() override { HeapSize = 0; }
};

TEST(HeapIndices, ParentTruncatesTowardZeroAndChildrenFollowTheArrayLayout)
{
    struct Row {
        std::int32_t I, Parent, Left, Right;
    };
    for (Row R : {Row{0, 0, 1, 2}, Row{1, 0, 3, 4}, Row{2, 0, 5, 6}, Row{3, 1, 7, 8}, Row{4, 1, 9, 10},
             Row{5, 2, 11, 12}}) {
        EXPECT_EQ(Root(R.I), R.Parent) << R.I;
        EXPECT_EQ(LeftChild(R.I), R.Left) << R.I;
        EXPECT_EQ(RightChild(R.I), R.Right) << R.I;
    }
    // The largest indices: children beyond the 32-bit range come out as the largest value, which
    // is never a live index (checked for overflow under the sanitizers).
    EXPECT_EQ(LeftChild(1073741823), Max);
    EXPECT_EQ(RightChild(1073741822), Max - 1);
    EXPECT_EQ(LeftChild(1073741824), Max);
    EXPECT_EQ(RightChild(1073741823), Max);
    EXPECT_EQ(LeftChild(Max), Max);
    EXPECT_EQ(RightChild(Max), Max);
    EXPECT_EQ(Root(Max), 1073741823);
    EXPECT_EQ(Root(Min), -1073741824);
}

TEST_F(Heap, LeftChildWinsATieAndExtractedVerticesCollectInReverse)
{
    auto G = WithKeys({5, 3, 3});
    auto Q = GraphInitializeHeap(*G);
    ASSERT_NE(Q, nullptr);
    EXPECT_EQ(HeapSize, 3);
    EXPECT_EQ(Order(Q.get(), 3), (Numbers{1, 0, 2}));
    Numbers Taken;
    while (IsEmptyHeap() == 0) {
        Taken.push_back(GraphExtractMin(Q.get())->V);
        GraphBuildHeap(Q.get());
    }
    EXPECT_EQ(Taken, (Numbers{1, 2, 0}));
    EXPECT_EQ(Order(Q.get(), 3), (Numbers{0, 2, 1}));
    EXPECT_EQ(HeapSize, 0);
}

TEST_F(Heap, ExtractionSwapsWithTheLastLiveEntryAndDoesNotSift)
{
    auto G = WithKeys({1, 2, 5});
    auto Q = GraphInitializeHeap(*G);
    ASSERT_NE(Q, nullptr);
    EXPECT_EQ(Order(Q.get(), 3), (Numbers{0, 1, 2}));
    EXPECT_EQ(GraphExtractMin(Q.get())->V, 0);
    EXPECT_EQ(Order(Q.get(), 3), (Numbers{2, 1, 0}));
    EXPECT_EQ(HeapSize, 2);
    // No rebuild: the former last entry, with D 5, is at the top and comes out next.
    EXPECT_EQ(GraphExtractMin(Q.get())->V, 2);
    EXPECT_EQ(Order(Q.get(), 3), (Numbers{1, 2, 0}));
    EXPECT_EQ(HeapSize, 1);
}

TEST_F(Heap, OnlyAStrictlySmallerChildMovesUp)
{
    struct Row {
        Numbers Keys;
        Numbers Built;
    };
    for (const Row& R : {
             Row{{4, 4, 4}, {0, 1, 2}},          // children equal to the parent stay below it
             Row{{3, 3, 1}, {2, 1, 0}},          // the right child wins when strictly smaller
             Row{{3, 1, 1}, {1, 0, 2}},          // of two equal smaller children, the left
             Row{{2, 7, 2, 7, 7, 2}, {0, 1, 2, 3, 4, 5}},
             Row{{0, -1, Min, Max}, {2, 1, 0, 3}}, // signed keys, both ends of the range
             Row{{2000000000, 2000000000, 0}, {2, 1, 0}},
         }) {
        HeapSize = 0;
        auto G = WithKeys(R.Keys);
        auto Q = GraphInitializeHeap(*G);
        ASSERT_NE(Q, nullptr);
        EXPECT_EQ(Order(Q.get(), HeapSize), R.Built) << testing::PrintToString(R.Keys);
    }
}

TEST_F(Heap, MinHeapifySiftsOneEntryDownAlongTheSmallerChild)
{
    // 9 at the top of an otherwise ordered heap goes down along the smaller child at each
    // level: past 2 (not 3), then past 4 (not 5), and stops at a leaf.
    auto G = WithKeys({9, 2, 3, 4, 5, 6, 7});
    Vertex* Q[7];
    for (int I = 0; I < 7; ++I) Q[I] = G->V[I];
    HeapSize = 7;
    MinHeapify(Q, 0);
    EXPECT_EQ(Order(Q, 7), (Numbers{1, 3, 2, 0, 4, 5, 6}));
}

TEST_F(Heap, NothingOutsideTheLivePartIsRead)
{
    // Entries past the live part are null: a read of one would crash.
    auto G = WithKeys({7, 4, 6});
    Vertex* Q[6] = {G->V[0], G->V[1], G->V[2], nullptr, nullptr, nullptr};
    for (std::int32_t Live : {3, 2, 1, 0}) {
        HeapSize = Live;
        GraphBuildHeap(Q);
        MinHeapify(Q, 0);
        EXPECT_TRUE(InHeapOrder(Q));
    }
    HeapSize = 3;
    GraphBuildHeap(Q);
    EXPECT_EQ(Order(Q, 3), (Numbers{1, 0, 2}));
}

TEST_F(Heap, AHeapOfOneVertex)
{
    auto G = WithKeys({42});
    auto Q = GraphInitializeHeap(*G);
    ASSERT_NE(Q, nullptr);
    EXPECT_EQ(HeapSize, 1);
    EXPECT_EQ(IsEmptyHeap(), 0);
    EXPECT_EQ(GraphExtractMin(Q.get()), G->V[0]);
    EXPECT_EQ(Q[0], G->V[0]);
    EXPECT_EQ(HeapSize, 0);
    EXPECT_EQ(IsEmptyHeap(), 1);
}

TEST_F(Heap, AnEmptyHeapGivesNothingAndChangesNothing)
{
    auto G = WithKeys({1, 2});
    auto Q = GraphInitializeHeap(*G);
    ASSERT_NE(Q, nullptr);
    GraphExtractMin(Q.get());
    GraphExtractMin(Q.get());
    for (std::int32_t Size : {0, -1, Min}) {
        HeapSize = Size;
        EXPECT_EQ(IsEmptyHeap(), 1);
        EXPECT_EQ(GraphExtractMin(Q.get()), nullptr);
        GraphBuildHeap(Q.get());
        EXPECT_EQ(HeapSize, Size);
        EXPECT_EQ(Order(Q.get(), 2), (Numbers{1, 0}));
    }
}

TEST_F(Heap, AGraphOfNoVerticesGivesAnEmptyHeap)
{
    auto G = BuildGraph(0, {});
    HeapSize = 5;
    auto Q = GraphInitializeHeap(*G);
    EXPECT_NE(Q, nullptr);
    EXPECT_EQ(HeapSize, 0);
    EXPECT_EQ(IsEmptyHeap(), 1);
    EXPECT_EQ(GraphExtractMin(Q.get()), nullptr);
}

TEST_F(Heap, AnArrayThatCannotBeHadGivesNoHeapAndLeavesHeapSize)
{
    auto G = WithKeys({3, 1, 2});
    HeapSize = 7;
    RefuseNothrowArray Refusal;
    EXPECT_EQ(GraphInitializeHeap(*G), nullptr);
    EXPECT_TRUE(Refusal.Happened());
    EXPECT_EQ(HeapSize, 7);
}

TEST_F(Heap, NoOperationChangesAVertex)
{
    auto G = BuildGraph(3, {{0, 1, 4}, {2, 2, -1}});
    for (std::int32_t I = 0; I < 3; ++I) G->V[I]->D = 3 - I;
    G->V[1]->Color = 'G';
    auto Q = GraphInitializeHeap(*G);
    ASSERT_NE(Q, nullptr);
    while (IsEmptyHeap() == 0) {
        GraphExtractMin(Q.get());
        GraphBuildHeap(Q.get());
    }
    for (std::int32_t I = 0; I < 3; ++I) {
        const Vertex& V = *G->V[I];
        EXPECT_EQ(V.V, I);
        EXPECT_EQ(V.D, 3 - I);
        EXPECT_EQ(V.Color, I == 1 ? 'G' : 'W');
        EXPECT_EQ(V.P, nullptr);
    }
    EXPECT_EQ(Neighbours(*G->V[0]), (Numbers{1}));
    EXPECT_EQ(Neighbours(*G->V[2]), (Numbers{2}));
}

TEST_F(Heap, RandomKeysComeOutInOrderAndTheArrayKeepsEveryVertex)
{
    std::mt19937 Random(20240611);
    for (int Round = 0; Round < 200; ++Round) {
        HeapSize = 0;
        std::int32_t Count = std::uniform_int_distribution<std::int32_t>(0, 40)(Random);
        // Few distinct keys, so that ties are common; some at both ends of the range.
        std::uniform_int_distribution<int> Pick(0, 6);
        Numbers Keys;
        for (std::int32_t I = 0; I < Count; ++I) {
            int K = Pick(Random);
            Keys.push_back(K == 0 ? Min : K == 6 ? Max : K);
        }
        auto G = WithKeys(Keys);
        auto Q = GraphInitializeHeap(*G);
        ASSERT_NE(Q, nullptr);
        ASSERT_TRUE(InHeapOrder(Q.get()));
        Numbers Taken;
        std::int32_t Last = Min;
        while (IsEmptyHeap() == 0) {
            Vertex* U = GraphExtractMin(Q.get());
            ASSERT_GE(U->D, Last);
            Last = U->D;
            Taken.push_back(U->V);
            GraphBuildHeap(Q.get());
            ASSERT_TRUE(InHeapOrder(Q.get()));
            // The extracted part holds exactly what was taken, in reverse.
            Numbers Tail = Order(Q.get() + HeapSize, Count - HeapSize);
            ASSERT_TRUE(std::equal(Tail.begin(), Tail.end(), Taken.rbegin(), Taken.rend()));
        }
        Numbers Sorted = Taken;
        std::sort(Sorted.begin(), Sorted.end());
        for (std::int32_t I = 0; I < Count; ++I) ASSERT_EQ(Sorted[static_cast<std::size_t>(I)], I);
    }
}

// Every entry's index in Pos is where it sits in Q, and every live entry's key is its D.
bool PositionsFollow(Vertex* const* Q, const HeapIndex& Index, std::int32_t Count)
{
    for (std::int32_t I = 0; I < Count; ++I)
        if (Index.Pos[Q[I]->V] != I || (I < HeapSize && Index.Keys[I] != Q[I]->D)) return false;
    return true;
}

// The keys and positions of a heap of Count entries.
struct Tracked {
    explicit Tracked(const Graph& G) : Keys(static_cast<std::size_t>(G.NoOfV)), Pos(static_cast<std::size_t>(G.NoOfV)), Of(G) {}
    HeapIndex Index() { return HeapIndex{Keys.data(), Pos.data(), &Of}; }
    std::vector<std::int32_t> Keys;
    std::vector<std::int32_t> Pos;
    const Graph& Of;
};

TEST_F(Heap, TrackedMinHeapifyMovesLikeMinHeapifyAndKeepsThePositions)
{
    auto Plain = WithKeys({9, 2, 3, 4, 5, 6, 7});
    auto Tracked = WithKeys({9, 2, 3, 4, 5, 6, 7});
    Vertex* QPlain[7];
    Vertex* QTracked[7];
    struct Tracked T(*Tracked);
    for (std::int32_t I = 0; I < 7; ++I) QPlain[I] = Plain->V[I], QTracked[I] = Tracked->V[I];
    HeapSize = 7;
    GraphHeapPositions(*Tracked, QTracked, T.Index());
    MinHeapify(QPlain, 0);
    MinHeapifyTracked(QTracked, T.Index(), 0);
    EXPECT_EQ(Order(QTracked, 7), Order(QPlain, 7));
    EXPECT_TRUE(PositionsFollow(QTracked, T.Index(), 7));
}

TEST_F(Heap, TrackedExtractionSetsThePositionsOfBothEntries)
{
    auto G = WithKeys({1, 2, 5});
    auto Q = GraphInitializeHeap(*G);
    ASSERT_NE(Q, nullptr);
    Tracked T(*G);
    GraphHeapPositions(*G, Q.get(), T.Index());
    EXPECT_EQ(GraphExtractMinTracked(Q.get(), T.Index())->V, 0);
    EXPECT_EQ(Order(Q.get(), 3), (Numbers{2, 1, 0}));
    EXPECT_TRUE(PositionsFollow(Q.get(), T.Index(), 3));
    HeapSize = 0;
    EXPECT_EQ(GraphExtractMinTracked(Q.get(), T.Index()), nullptr);
    EXPECT_TRUE(PositionsFollow(Q.get(), T.Index(), 3));
}

TEST_F(Heap, RepairAfterLoweringGivesTheArrayOfAFullRebuild)
{
    // Two heaps over equal keys: after every extraction the same keys are lowered in both, one is
    // rebuilt and the other repaired from the indices of the lowered live entries.
    std::mt19937 Random(31337);
    int Repairs = 0;
    for (int Round = 0; Round < 400; ++Round) {
        std::int32_t Count = std::uniform_int_distribution<std::int32_t>(0, 40)(Random);
        bool Extreme = Round % 3 == 0;
        Numbers Keys;
        for (std::int32_t I = 0; I < Count; ++I) {
            int K = std::uniform_int_distribution<int>(0, 8)(Random);
            Keys.push_back(Extreme ? (K == 0 ? Min : K == 8 ? Max : K == 7 ? 2000000000 : K) : K);
        }
        auto Rebuilt = WithKeys(Keys);
        auto Repaired = WithKeys(Keys);
        HeapSize = 0;
        auto QRebuilt = GraphInitializeHeap(*Rebuilt);
        auto QRepaired = GraphInitializeHeap(*Repaired);
        ASSERT_NE(QRebuilt, nullptr);
        ASSERT_NE(QRepaired, nullptr);
        Tracked T(*Repaired);
        std::vector<std::int32_t>& Pos = T.Pos;
        GraphHeapPositions(*Repaired, QRepaired.get(), T.Index());
        std::vector<std::int32_t> Work(static_cast<std::size_t>(2 * Count + 1));
        while (IsEmptyHeap() == 0) {
            // HeapSize falls once for both heaps: the plain extraction is undone by hand first.
            Vertex* Taken = GraphExtractMin(QRebuilt.get());
            ++HeapSize;
            ASSERT_EQ(GraphExtractMinTracked(QRepaired.get(), T.Index())->V, Taken->V);
            // Lower a few keys, some twice, sometimes the vertex just taken (never reported).
            std::int32_t Lowered = 0;
            int Lowerings = std::uniform_int_distribution<int>(0, 2 * Count)(Random);
            for (int K = 0; K < Lowerings; ++K) {
                std::int32_t V = std::uniform_int_distribution<std::int32_t>(0, Count - 1)(Random);
                if (Pos[V] > HeapSize) continue; // taken earlier
                std::int32_t By = std::uniform_int_distribution<std::int32_t>(0, 3)(Random);
                std::int32_t& D = Rebuilt->V[V]->D;
                if (std::int64_t{D} - By < Min) continue;
                D -= By;
                Repaired->V[V]->D -= By;
                if (Pos[V] < HeapSize) {
                    T.Keys[static_cast<std::size_t>(Pos[V])] = Repaired->V[V]->D;
                    Work[static_cast<std::size_t>(Lowered++)] = Pos[V];
                }
            }
            GraphBuildHeap(QRebuilt.get());
            GraphRepairHeap(QRepaired.get(), T.Index(), Work.data(), Lowered);
            ++Repairs;
            ASSERT_EQ(Order(QRepaired.get(), Count), Order(QRebuilt.get(), Count)) << "round " << Round;
            ASSERT_TRUE(PositionsFollow(QRepaired.get(), T.Index(), Count)) << "round " << Round;
            ASSERT_TRUE(InHeapOrder(QRepaired.get()));
        }
    }
    EXPECT_GT(Repairs, 4000);
}

} // namespace
} // namespace graphs::test
