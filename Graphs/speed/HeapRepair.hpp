// HeapRepair: the vertex min-heap put back in order after an extraction by visiting only the
// entries that can be out of order, instead of rebuilding the whole heap.
// Time: a repair of k lowered entries visits at most 31 (k + 1) indices, each one MinHeapify, after
// sorting the k + 1 starting indices.  Memory: 12 bytes a vertex beside the heap array.
//
// Right after an extraction, and after the caller has lowered some keys, only the new top and the
// entries whose D was lowered can be out of order. MinHeapify at any other index that is not an
// ancestor of one of them finds its subtree in order and changes nothing, so visiting only those
// entries and their ancestors, in decreasing index order, gives exactly the array that
// GraphBuildHeap gives (HeapTest and DijkstraTest compare the two after every step). To find the
// lowered entries a position array Pos stands beside Q (Pos[v] is the index of vertex number v),
// and to compare without a read of a vertex record for every comparison, a key array Keys
// (Keys[i] is the D of Q[i] for the live entries): the tracked forms compare Keys and keep both
// arrays up to date as entries move; Lowered sets Keys[Pos[v]] when the caller lowers a live v.
// The comparisons are those of the plain heap, ties included, so the array is the same; the
// records are never written. A vertex's number when an entry moves comes from its place
// (Graph::NumberOf), so moving an entry reads no vertex record.
#pragma once

#include "Graph.hpp"
#include "Heap.hpp"

#include <cstdint>
#include <memory>

namespace graphs {

// What the tracked forms keep beside Q.
struct HeapIndex {
    std::int32_t* Keys;
    std::int32_t* Pos;
    const Graph* G;
};

// Sets the keys and the positions of Index for the heap Q of every vertex of G.
void GraphHeapPositions(const Graph& G, Vertex* const* Q, const HeapIndex& Index);

// MinHeapify by the keys of Index, moving each swapped entry's key and position along with it.
void MinHeapifyTracked(Vertex** Q, const HeapIndex& Index, std::int32_t Root);

// GraphExtractMin, also swapping the keys and setting the positions of the two entries.
Vertex* GraphExtractMinTracked(Vertex** Q, const HeapIndex& Index);

// The same array as GraphBuildHeap, when the live part was in heap order before the last
// extraction and since then only the entries at the live indices Work[0 .. Count - 1] have had
// their D lowered (an index may appear more than once). Index must be up to date (the lowered
// keys included); it is kept so. Work must have room for Count + 1 indices and is used up.
void GraphRepairHeap(Vertex** Q, const HeapIndex& Index, std::int32_t* Work, std::int32_t Count);

// The heap as Dijkstra uses it (the interface of RebuiltHeap), repaired after every extraction.
class RepairedHeap {
public:
    bool Allocate(const Graph& G);
    void Initialize(const Graph& G)
    {
        GraphFillHeap(G, Q_.get());
        GraphHeapPositions(G, Q_.get(), Index());
    }
    bool IsEmpty() const { return IsEmptyHeap() != 0; }
    Vertex* ExtractMin()
    {
        Lowered_ = 0;
        return GraphExtractMinTracked(Q_.get(), Index());
    }
    // V, a vertex of the graph, has just had its D lowered. A vertex already taken (lowered by its
    // own self-loop, it sits just past the live part) needs nothing.
    void Lowered(const Vertex& V)
    {
        std::int32_t At = Pos_[V.V];
        if (At >= HeapSize) return;
        Keys_[At] = V.D;
        Work_[Lowered_++] = At;
    }
    // Puts the live part back in order by repairing what the step changed.
    void Reorder() { GraphRepairHeap(Q_.get(), Index(), Work_.get(), Lowered_); }
    HeapView View() const { return ViewHeap(Q_.get()); }
    Vertex* const* Array() const { return Q_.get(); }

private:
    HeapIndex Index() const { return HeapIndex{Keys_.get(), Pos_.get(), G_}; }

    const Graph* G_ = nullptr;
    std::unique_ptr<Vertex*[]> Q_;
    std::unique_ptr<std::int32_t[]> Keys_;
    std::unique_ptr<std::int32_t[]> Pos_;
    std::unique_ptr<std::int32_t[]> Work_; // the indices lowered since the extraction, then the repair's
    std::int32_t Lowered_ = 0;
};

} // namespace graphs
