// Heap: the binary min-heap of vertices, ordered by their distance D, from which Dijkstra takes
// its next vertex.
//
// The heap is an array Q of references to the vertices of one graph, built once from all of them
// and afterwards only shrinking. The live part is Q[0 .. HeapSize - 1]; an extraction swaps the
// top with the last live entry and moves the border down by one, without sifting, so the
// extracted vertices collect at the end of Q in reverse order of extraction. There is no insert
// and no decrease-key: the caller lowers D in the vertex records and rebuilds the whole heap.
// Keys are read from the vertices at every comparison, compared as signed values, and strictly:
// an equal child never moves up, and of two equal children smaller than their parent the left
// one does. No heap operation changes a field of a vertex or reads an entry outside the live part.
//
// Costs: Root, LeftChild, RightChild, IsEmptyHeap and GraphExtractMin take constant time;
// MinHeapify takes time and recursion depth in proportion to the height of the heap (at most 31
// levels); GraphBuildHeap takes time in proportion to HeapSize; GraphInitializeHeap allocates the
// one array of 8 bytes a vertex and builds the heap.
//
// Limits: HeapSize is process-wide, so there is one heap at a time, on one thread. Index
// arithmetic never overflows: a child index beyond the 32-bit range is given as the largest
// 32-bit value, which is never a live index. An array that cannot be allocated is reported as a
// null result, with HeapSize unchanged.
#pragma once

#include "GraphLibrary.hpp"

#include <cstdint>
#include <memory>

namespace graphs {

// The number of vertices still in the heap; 0 at program start.
extern std::int32_t HeapSize;

// Index of the parent: (Child - 1) / 2, truncated toward zero (so the parent of 0 is 0).
std::int32_t Root(std::int32_t Child);
// 2 * Parent + 1.
std::int32_t LeftChild(std::int32_t Parent);
// 2 * Parent + 2.
std::int32_t RightChild(std::int32_t Parent);

// Sifts the entry at index Root down until neither child in the live part has a smaller D.
void MinHeapify(Vertex** Q, std::int32_t Root);

// Restores heap order over the live part, whatever its arrangement and keys.
void GraphBuildHeap(Vertex** Q);

// 1 when HeapSize is 0 or less, else 0.
int IsEmptyHeap();

// The vertex at the top, swapped with the last live entry and moved out of the live part; null
// (and nothing changed) when the heap is empty. The live part is out of order until the next
// GraphBuildHeap.
Vertex* GraphExtractMin(Vertex** Q);

// A new heap of every vertex of G: Q[i] is vertex i, HeapSize is NoOfV, and the heap is built.
// Null, with HeapSize unchanged, when the array cannot be allocated.
std::unique_ptr<Vertex*[]> GraphInitializeHeap(const Graph& G);

} // namespace graphs
