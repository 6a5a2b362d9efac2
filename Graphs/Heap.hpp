// Heap: the binary min-heap of vertices, ordered by their distance D, from which Dijkstra takes
// its next vertex.
//
// The heap is an array Q of references to the vertices of one graph, built once from all of them
// and afterwards only shrinking. The live part is Q[0 .. HeapSize - 1]; an extraction swaps the
// top with the last live entry and moves the border down by one, without sifting, so the
// extracted vertices collect at the end of Q in reverse order of extraction. There is no insert
// and no decrease-key: the caller lowers D in the vertex records and then either rebuilds the
// whole heap (GraphBuildHeap) or repairs it (GraphRepairHeap), which gives the same array.
// Keys are read from the vertices at every comparison, compared as signed values, and strictly:
// an equal child never moves up, and of two equal children smaller than their parent the left
// one does. No heap operation changes a field of a vertex or reads an entry outside the live part.
//
// Repair. Right after an extraction, and after the caller has lowered some keys, only the new top
// and the entries whose D was lowered can be out of order. MinHeapify at any other index that is
// not an ancestor of one of them finds its subtree in order and changes nothing, so visiting only
// those entries and their ancestors, in decreasing index order, gives exactly the array that
// GraphBuildHeap gives. To find the lowered entries the caller keeps a position array Pos beside
// Q (Pos[v] is the index of vertex number v in Q), and to compare without a read of a vertex
// record for every comparison, a key array Keys beside Q (Keys[i] equal to the D of Q[i], for
// the live entries): the tracked forms compare Keys and keep both arrays up to date as entries
// move, the caller sets Keys[Pos[v]] whenever it lowers the D of a live v. The comparisons are
// then those of the plain forms, ties included, so the array is the same; the records are still
// never written.
//
// Costs: Root, LeftChild, RightChild, IsEmptyHeap, ViewHeap and GraphExtractMin (tracked or not)
// take constant time; MinHeapify takes time and recursion depth in proportion to the height of the
// heap (at most 31 levels); GraphBuildHeap takes time in proportion to HeapSize;
// GraphInitializeHeap allocates the one array of 8 bytes a vertex and builds the heap;
// GraphHeapPositions fills a caller's 8 bytes a vertex in time in proportion to NoOfV;
// GraphRepairHeap for k lowered entries visits at most 31 (k + 1) indices, each visit a
// MinHeapify, after sorting the k + 1 starting indices in the caller's Work array; it then takes
// the tree's levels in turn, from the deepest, in the same array.
//
// Limits: HeapSize is process-wide, so there is one heap at a time, on one thread. Index
// arithmetic never overflows: a child index beyond the 32-bit range is given as the largest
// 32-bit value, which is never a live index. An array that cannot be allocated is reported as a
// null result, with HeapSize unchanged.
#pragma once

#include "Graph.hpp"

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

// What the tracked forms keep beside Q: Keys[i] is the D of Q[i] for the live entries, Pos[v] the
// index of vertex number v in Q. Storage is the graph's, whose vertex block gives a vertex's
// number from its place, so that moving an entry reads no vertex record.
struct HeapIndex {
    std::int32_t* Keys;
    std::int32_t* Pos;
    const GraphStorage* Storage;
};

// MinHeapify by the keys of Index, moving each swapped entry's key and position along with it.
void MinHeapifyTracked(Vertex** Q, const HeapIndex& Index, std::int32_t Root);

// Restores heap order over the live part, whatever its arrangement and keys.
void GraphBuildHeap(Vertex** Q);

// The same array as GraphBuildHeap, when the live part was in heap order before the last
// extraction and since then only the entries at the live indices Work[0 .. Count - 1] have had
// their D lowered (an index may appear more than once). Index must be up to date (the lowered
// keys included); it is kept so. Work must have room for Count + 1 indices and is used up.
void GraphRepairHeap(Vertex** Q, const HeapIndex& Index, std::int32_t* Work, std::int32_t Count);

// 1 when HeapSize is 0 or less, else 0.
int IsEmptyHeap();

// The vertex at the top, swapped with the last live entry and moved out of the live part; null
// (and nothing changed) when the heap is empty. The live part is out of order until the next
// GraphBuildHeap.
Vertex* GraphExtractMin(Vertex** Q);

// GraphExtractMin, also swapping the keys and setting the positions of the two entries.
Vertex* GraphExtractMinTracked(Vertex** Q, const HeapIndex& Index);

// Sets the keys and the positions of Index for the heap Q of every vertex of G.
void GraphHeapPositions(const Graph& G, Vertex* const* Q, const HeapIndex& Index);

// A heap array of NoOfV entries, not yet filled; null when it cannot be allocated.
std::unique_ptr<Vertex*[]> AllocateHeap(const Graph& G);

// Fills Q, an array of NoOfV entries, with every vertex of G (Q[i] is vertex i), sets HeapSize
// to NoOfV and builds the heap.
void GraphFillHeap(const Graph& G, Vertex** Q);

// AllocateHeap, then GraphFillHeap. Null, with HeapSize unchanged, when the array cannot be had.
std::unique_ptr<Vertex*[]> GraphInitializeHeap(const Graph& G);

// The live part of a heap, top first (Q[0 .. Size - 1]), as an observer may read it between two
// steps of a search.
struct HeapView {
    Vertex* const* Q;
    std::int32_t Size;
};

// The view of the heap Q as it stands.
inline HeapView ViewHeap(Vertex* const* Q)
{
    return HeapView{Q, HeapSize};
}

} // namespace graphs
