#include "Heap.hpp"

#include "GraphStorage.hpp"

#include <algorithm>
#include <bit>
#include <limits>
#include <new>
#include <utility>

namespace graphs {

std::int32_t HeapSize = 0;

namespace {

// A 64-bit index brought back into the 32-bit range; out-of-range children are never live.
std::int32_t ClampedIndex(std::int64_t Index)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        Index, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// The sift-down of MinHeapify: the entry at Root goes down along the strictly smaller child (the
// left one on a tie) until no live child is smaller. KeyOf(i) is the key of the entry at index
// i; Swapped(A, B) is told of every swap, after it, so that a caller keeping keys and positions
// can follow the entries.
// True when the entry at Root moved.
template <typename Key, typename OnSwap>
bool SiftDown(Vertex** Q, std::int32_t Root, Key&& KeyOf, OnSwap&& Swapped)
{
    std::int32_t Smallest = Root;
    std::int32_t Left = LeftChild(Root);
    std::int32_t Right = RightChild(Root);
    if (Left < HeapSize && KeyOf(Left) < KeyOf(Smallest)) Smallest = Left;
    if (Right < HeapSize && KeyOf(Right) < KeyOf(Smallest)) Smallest = Right;
    if (Smallest == Root) return false;
    std::swap(Q[Root], Q[Smallest]);
    Swapped(Root, Smallest);
    SiftDown(Q, Smallest, KeyOf, Swapped);
    return true;
}

// MinHeapifyTracked, telling whether the entry at Root moved (and so the key there fell).
bool SiftTracked(Vertex** Q, const HeapIndex& Index, std::int32_t Root)
{
    std::int32_t* Keys = Index.Keys;
    std::int32_t* Pos = Index.Pos;
    const GraphStorage* Storage = Index.Storage;
    return SiftDown(Q, Root, [Keys](std::int32_t I) { return Keys[I]; }, [Q, Keys, Pos, Storage](std::int32_t A, std::int32_t B) {
        std::swap(Keys[A], Keys[B]);
        Pos[Storage->NumberOf(Q[A])] = A;
        Pos[Storage->NumberOf(Q[B])] = B;
    });
}

} // namespace

std::int32_t Root(std::int32_t Child)
{
    // Division truncates toward zero, which makes index 0 its own parent.
    return static_cast<std::int32_t>((std::int64_t{Child} - 1) / 2);
}

std::int32_t LeftChild(std::int32_t Parent)
{
    return ClampedIndex(2 * std::int64_t{Parent} + 1);
}

std::int32_t RightChild(std::int32_t Parent)
{
    return ClampedIndex(2 * (std::int64_t{Parent} + 1));
}

void MinHeapify(Vertex** Q, std::int32_t Root)
{
    SiftDown(Q, Root, [Q](std::int32_t I) { return Q[I]->D; }, [](std::int32_t, std::int32_t) {});
}

void MinHeapifyTracked(Vertex** Q, const HeapIndex& Index, std::int32_t Root)
{
    SiftTracked(Q, Index, Root);
}

void GraphBuildHeap(Vertex** Q)
{
    for (std::int32_t I = Root(HeapSize); I >= 0; --I) MinHeapify(Q, I);
}

int IsEmptyHeap()
{
    return HeapSize <= 0 ? 1 : 0;
}

Vertex* GraphExtractMin(Vertex** Q)
{
    if (HeapSize <= 0) return nullptr;
    Vertex* TempV = Q[0];
    Q[0] = Q[HeapSize - 1];
    Q[HeapSize - 1] = TempV;
    --HeapSize;
    return TempV;
}

Vertex* GraphExtractMinTracked(Vertex** Q, const HeapIndex& Index)
{
    Vertex* TempV = GraphExtractMin(Q);
    if (TempV == nullptr) return nullptr;
    std::swap(Index.Keys[0], Index.Keys[HeapSize]);
    Index.Pos[Index.Storage->NumberOf(Q[0])] = 0;
    Index.Pos[Index.Storage->NumberOf(TempV)] = HeapSize;
    return TempV;
}

namespace {

// The level of index I in the tree: 0 for the root, 1 for its children, and so on.
int LevelOf(std::int32_t I)
{
    return 31 - std::countl_zero(static_cast<std::uint32_t>(I) + 1u);
}

} // namespace

void GraphRepairHeap(Vertex** Q, const HeapIndex& Index, std::int32_t* Work, std::int32_t Count)
{
    // The indices to visit are the lowered ones, the top and all their ancestors, in decreasing
    // order. Each level of the tree holds a range of indices above those of the levels over it,
    // so that order is the levels from the deepest up; within a level the subtrees are apart, so
    // the order there does not matter, and a second visit of an index finds its subtree in order
    // and changes nothing. So the levels are taken in turn: the indices of the deepest level left,
    // visited, leave their parents for the level above, next to the lowered indices of that
    // level. Work holds the lowered indices sorted from the deepest, taken from the front, and
    // the parents waiting for the next level in the part already taken (a level leaves no more
    // parents than it had indices, so they always fit there).
    //
    // A parent needs its visit only when the key of a child fell: a key falls where the caller
    // lowered it and where a visit moved the entry (the smaller child comes up), and nowhere else,
    // the top aside, which is visited anyway. A parent whose children kept their keys, and whose
    // own was not lowered, still has the order it had, and its visit would change nothing. So a
    // visit leaves its parent for the level above only when it was of a lowered index or moved
    // the entry; the visits left out are exactly ones that change nothing.
    Work[Count] = 0;
    std::int32_t Total = Count + 1;
    std::sort(Work, Work + Total, [](std::int32_t A, std::int32_t B) { return A > B; });
    std::int32_t Taken = 0;   // lowered indices taken from the front of Work
    std::int32_t Waiting = 0; // parents waiting in Work[0 .. Waiting - 1], all of one level
    while (Taken < Total || Waiting > 0) {
        int Level = Waiting > 0 ? LevelOf(Work[0]) : LevelOf(Work[Taken]);
        std::int32_t Written = 0;
        auto Visit = [&](std::int32_t I, bool Lowered) {
            bool Moved = SiftTracked(Q, Index, I);
            if (I == 0 || !(Lowered || Moved)) return;
            std::int32_t Parent = Root(I);
            if (Written == 0 || Work[Written - 1] != Parent) Work[Written++] = Parent;
        };
        for (std::int32_t K = 0; K < Waiting; ++K) Visit(Work[K], false);
        for (; Taken < Total && LevelOf(Work[Taken]) == Level; ++Taken) Visit(Work[Taken], true);
        Waiting = Written;
    }
}

void GraphHeapPositions(const Graph& G, Vertex* const* Q, const HeapIndex& Index)
{
    for (std::int32_t I = 0; I < G.NoOfV; ++I) {
        Index.Keys[I] = Q[I]->D;
        Index.Pos[Q[I]->V] = I;
    }
}

std::unique_ptr<Vertex*[]> AllocateHeap(const Graph& G)
{
    auto Count = static_cast<std::size_t>(std::max(G.NoOfV, std::int32_t{0}));
    return std::unique_ptr<Vertex*[]>(new (std::nothrow) Vertex*[Count]);
}

void GraphFillHeap(const Graph& G, Vertex** Q)
{
    std::int32_t Count = std::max(G.NoOfV, std::int32_t{0});
    for (std::int32_t I = 0; I < Count; ++I) Q[I] = G.V[I];
    HeapSize = Count;
    GraphBuildHeap(Q);
}

std::unique_ptr<Vertex*[]> GraphInitializeHeap(const Graph& G)
{
    std::unique_ptr<Vertex*[]> Q = AllocateHeap(G);
    if (Q) GraphFillHeap(G, Q.get());
    return Q;
}

} // namespace graphs
