// HeapLookAhead: a vertex min-heap that, at each extraction, starts bringing into the cache the
// records of the vertices likely to be taken next.
// Time: up to HintedTops + HintedTopLists (1 + HintedTopNeighbours) prefetch hints an extraction.
// Memory: none of its own.
//
// The vertex taken after this one is, most often, a child of the top just taken, now at index
// 1 or 2, or near them; its record, its list and its neighbours' records lie anywhere in
// memory. So right after each extraction the records at indices 1 .. HintedTops are asked for;
// for those at 1 .. HintedTopLists, the first node of their lists, and the records of their
// first HintedTopNeighbours neighbours (which reads their records and first nodes, as the search
// will if they are taken: asked for at the extraction before, they are most often in by then). The
// hints come one walk of a list and one repair of the heap before they are needed.
// Only the live part is read, nothing is written: the heap and the search are the same step for
// step as with the heap it wraps (DijkstraTest compares them).
#pragma once

#include "Graph.hpp"
#include "Heap.hpp"

#include <cstdint>

namespace graphs {

inline constexpr std::int32_t HintedTops = 6;
inline constexpr std::int32_t HintedTopLists = 2;
inline constexpr int HintedTopNeighbours = 4;

// Asks for the records at Q[1 .. HintedTops], and the first list nodes of Q[1 .. HintedTopLists]
// and the records of their first HintedTopNeighbours neighbours, as far as the live part reaches.
void HintNextTops(Vertex* const* Q);

// Heap (RebuiltHeap or RepairedHeap) with the hints after each extraction.
template <typename Heap>
class HeapLookAhead : public Heap {
public:
    Vertex* ExtractMin()
    {
        Vertex* Taken = Heap::ExtractMin();
        HintNextTops(Heap::Array());
        return Taken;
    }
};

} // namespace graphs
