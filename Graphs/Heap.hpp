// Heap: the binary min-heap of vertices, ordered by their distance D, from which Dijkstra takes
// its next vertex.
// Time: GraphExtractMin O(1); MinHeapify O(log n); GraphBuildHeap O(n), n = HeapSize.
// Memory: one array of NoOfV vertex references (8 bytes a vertex), taken by GraphInitializeHeap.
//
// The heap is an array Q of references to the vertices of one graph, built once from all of them
// and afterwards only shrinking. The live part is Q[0 .. HeapSize - 1]; an extraction swaps the
// top with the last live entry and moves the border down by one, without sifting, so the
// extracted vertices collect at the end of Q in reverse order of extraction. There is no insert
// and no decrease-key: the caller lowers D in the vertex records and then rebuilds the whole heap.
// Keys are read from the vertices at every comparison, compared as signed values, and strictly:
// an equal child never moves up, and of two equal children smaller than their parent the left
// one does. No heap operation changes a field of a vertex or reads an entry outside the live part.
//
// Limits: HeapSize is process-wide, so there is one heap at a time, on one thread. Index
// arithmetic never overflows: a child index beyond the 32-bit range is given as the largest
// 32-bit value, which is never a live index. An array that cannot be allocated is a null result,
// with HeapSize unchanged.
//
// RebuiltHeap is this heap in the form Dijkstra works with (take, note a lowered key, put back in
// order); RepairedHeap (HeapRepair.hpp) is the same heap put back in order by repairing only what
// a step changed.
#pragma once

#include "Graph.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace graphs {

// The number of vertices still in the heap; 0 at program start.
extern std::int32_t HeapSize;

// The index of the parent of Child: (Child - 1) / 2, truncated toward zero, so index 0 is its
// own parent. (The name is the heap's own: the root of the subtree above Child.)
inline std::int32_t Root(std::int32_t Child)
{
    return static_cast<std::int32_t>((std::int64_t{Child} - 1) / 2);
}

// 2 * Parent + 1, and 2 * Parent + 2; a child beyond the 32-bit range is given as the largest
// 32-bit value, which is never a live index.
inline std::int32_t LeftChild(std::int32_t Parent)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(2 * std::int64_t{Parent} + 1, INT32_MIN, INT32_MAX));
}
inline std::int32_t RightChild(std::int32_t Parent)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(2 * (std::int64_t{Parent} + 1), INT32_MIN, INT32_MAX));
}

// Sifts the entry at index Root down until neither child in the live part has a smaller D.
void MinHeapify(Vertex** Q, std::int32_t Root);

// Restores heap order over the live part, whatever its arrangement and keys: MinHeapify at every
// index from Root(HeapSize) down to 0.
void GraphBuildHeap(Vertex** Q);

// 1 when HeapSize is 0 or less, else 0.
int IsEmptyHeap();

// The vertex at the top, swapped with the last live entry and moved out of the live part; null
// (and nothing changed) when the heap is empty. The live part is out of order until the next
// GraphBuildHeap.
Vertex* GraphExtractMin(Vertex** Q);

// A heap array of every vertex of G (Q[i] is vertex i), HeapSize set to NoOfV and the heap
// built. Null, with HeapSize unchanged, when the array cannot be had.
std::unique_ptr<Vertex*[]> GraphInitializeHeap(const Graph& G);

// A heap array of NoOfV entries, not yet filled; null when it cannot be allocated.
std::unique_ptr<Vertex*[]> AllocateHeap(const Graph& G);
// Fills Q, an array of NoOfV entries, with every vertex of G, sets HeapSize and builds the heap.
void GraphFillHeap(const Graph& G, Vertex** Q);

// The live part of a heap, top first (Q[0 .. Size - 1]), as an observer may read it between two
// steps of a search.
struct HeapView {
    Vertex* const* Q;
    std::int32_t Size;
};

inline HeapView ViewHeap(Vertex* const* Q)
{
    return HeapView{Q, HeapSize};
}

// The heap as a search uses it, rebuilt in full after every extraction. Allocate takes the array
// (false when it cannot be had, nothing touched); Initialize fills and builds it; IsEmpty asks
// IsEmptyHeap; ExtractMin takes the top; Lowered is told of every key the caller lowers (a
// rebuild needs no notice); Reorder puts the live part back in order, here by rebuilding it.
class RebuiltHeap {
public:
    bool Allocate(const Graph& G)
    {
        Q_ = AllocateHeap(G);
        return Q_ != nullptr;
    }
    void Initialize(const Graph& G) { GraphFillHeap(G, Q_.get()); }
    bool IsEmpty() const { return IsEmptyHeap() != 0; }
    Vertex* ExtractMin() { return GraphExtractMin(Q_.get()); }
    void Lowered(const Vertex&) {}
    void Reorder() { GraphBuildHeap(Q_.get()); }
    HeapView View() const { return ViewHeap(Q_.get()); }
    Vertex* const* Array() const { return Q_.get(); }

private:
    std::unique_ptr<Vertex*[]> Q_;
};

} // namespace graphs
