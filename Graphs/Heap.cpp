#include "Heap.hpp"

#include "GraphStorage.hpp"

#include <algorithm>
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
template <typename Key, typename OnSwap>
void SiftDown(Vertex** Q, std::int32_t Root, Key&& KeyOf, OnSwap&& Swapped)
{
    std::int32_t Smallest = Root;
    std::int32_t Left = LeftChild(Root);
    std::int32_t Right = RightChild(Root);
    if (Left < HeapSize && KeyOf(Left) < KeyOf(Smallest)) Smallest = Left;
    if (Right < HeapSize && KeyOf(Right) < KeyOf(Smallest)) Smallest = Right;
    if (Smallest == Root) return;
    std::swap(Q[Root], Q[Smallest]);
    Swapped(Root, Smallest);
    SiftDown(Q, Smallest, KeyOf, Swapped);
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
    std::int32_t* Keys = Index.Keys;
    std::int32_t* Pos = Index.Pos;
    const GraphStorage* Storage = Index.Storage;
    SiftDown(Q, Root, [Keys](std::int32_t I) { return Keys[I]; }, [Q, Keys, Pos, Storage](std::int32_t A, std::int32_t B) {
        std::swap(Keys[A], Keys[B]);
        Pos[Storage->NumberOf(Q[A])] = A;
        Pos[Storage->NumberOf(Q[B])] = B;
    });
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

void GraphRepairHeap(Vertex** Q, const HeapIndex& Index, std::int32_t* Work, std::int32_t Count)
{
    // Work is kept as a max-heap of indices still to visit, so they come out in decreasing
    // order; a repeat comes out right after its first copy and is passed over. Each visit puts
    // the parent in its place, so Work never holds more than Count + 1 entries.
    Work[Count] = 0;
    std::int32_t* End = Work + Count + 1;
    std::make_heap(Work, End);
    std::int32_t Last = -1;
    while (End != Work) {
        std::pop_heap(Work, End);
        std::int32_t I = *--End;
        if (I == Last) continue;
        Last = I;
        MinHeapifyTracked(Q, Index, I);
        if (I > 0) {
            *End++ = Root(I);
            std::push_heap(Work, End);
        }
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
