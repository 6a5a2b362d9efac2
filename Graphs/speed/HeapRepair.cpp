#include "speed/HeapRepair.hpp"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <new>
#include <utility>

namespace graphs {

namespace {

// MinHeapify by the keys of Index, keys and positions moving with the entries. True when the
// entry at Root moved (and so the key there fell).
bool SiftTracked(Vertex** Q, const HeapIndex& Index, std::int32_t Root)
{
    std::int32_t* Keys = Index.Keys;
    std::int32_t Smallest = Root;
    std::int32_t Left = LeftChild(Root);
    std::int32_t Right = RightChild(Root);
    if (Left < HeapSize && Keys[Left] < Keys[Smallest]) Smallest = Left;
    if (Right < HeapSize && Keys[Right] < Keys[Smallest]) Smallest = Right;
    if (Smallest == Root) return false;
    std::swap(Q[Root], Q[Smallest]);
    std::swap(Keys[Root], Keys[Smallest]);
    Index.Pos[Index.G->NumberOf(Q[Root])] = Root;
    Index.Pos[Index.G->NumberOf(Q[Smallest])] = Smallest;
    SiftTracked(Q, Index, Smallest);
    return true;
}

// The level of index I in the tree: 0 for the root, 1 for its children, and so on.
int LevelOf(std::int32_t I)
{
    return 31 - std::countl_zero(static_cast<std::uint32_t>(I) + 1u);
}

} // namespace

void GraphHeapPositions(const Graph& G, Vertex* const* Q, const HeapIndex& Index)
{
    for (std::int32_t I = 0; I < G.NoOfV; ++I) {
        Index.Keys[I] = Q[I]->D;
        Index.Pos[Q[I]->V] = I;
    }
}

void MinHeapifyTracked(Vertex** Q, const HeapIndex& Index, std::int32_t Root)
{
    SiftTracked(Q, Index, Root);
}

Vertex* GraphExtractMinTracked(Vertex** Q, const HeapIndex& Index)
{
    Vertex* TempV = GraphExtractMin(Q);
    if (TempV == nullptr) return nullptr;
    std::swap(Index.Keys[0], Index.Keys[HeapSize]);
    Index.Pos[Index.G->NumberOf(Q[0])] = 0;
    Index.Pos[Index.G->NumberOf(TempV)] = HeapSize;
    return TempV;
}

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
    // the top aside, which is visited anyway. So a visit leaves its parent for the level above
    // only when it was of a lowered index or moved the entry; the visits left out are exactly
    // ones that change nothing.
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

bool RepairedHeap::Allocate(const Graph& G)
{
    auto Count = static_cast<std::size_t>(std::max(G.NoOfV, std::int32_t{0}));
    G_ = &G;
    Q_ = AllocateHeap(G);
    Keys_.reset(new (std::nothrow) std::int32_t[Count]);
    Pos_.reset(new (std::nothrow) std::int32_t[Count]);
    // A step notes each neighbour of u at most once, and no list holds more nodes than there are
    // vertices: NoOfV + 1 slots (the one more for the new top) are always enough.
    Work_.reset(new (std::nothrow) std::int32_t[Count + 1]);
    return Q_ && Keys_ && Pos_ && Work_;
}

} // namespace graphs
