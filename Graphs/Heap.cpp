/*
 * Keeps a min-heap of vertex pointers, ordered by D, in an array the caller holds. Its length is
 * the one global HeapSize, so filling a second array ends the use of the first.
 */
#include "Heap.hpp"

#include <algorithm>
#include <new>
#include <utility>

namespace graphs {

std::int32_t HeapSize = 0;

void MinHeapify(Vertex** Q, std::int32_t Root)
{
    std::int32_t Smallest = Root;
    std::int32_t Left = LeftChild(Root);
    std::int32_t Right = RightChild(Root);
    if (Left < HeapSize && Q[Left]->D < Q[Smallest]->D) Smallest = Left;
    if (Right < HeapSize && Q[Right]->D < Q[Smallest]->D) Smallest = Right;
    if (Smallest == Root) return;
    std::swap(Q[Root], Q[Smallest]);
    MinHeapify(Q, Smallest);
}

void GraphBuildHeap(Vertex** Q)
{
    // Runs from the bottom up, because MinHeapify needs both subtrees to be heaps already.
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
    // The last vertex reaches the root unsifted: heap order returns only after MinHeapify(Q, 0) or
    // a rebuild.
    Q[0] = Q[HeapSize - 1];
    Q[HeapSize - 1] = TempV;
    --HeapSize;
    return TempV;
}

std::unique_ptr<Vertex*[]> AllocateHeap(const Graph& G)
{
    auto Count = static_cast<std::size_t>(std::max(G.NoOfV, std::int32_t{0}));
    // Null means refused memory; zero vertices still give a non-null array.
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
