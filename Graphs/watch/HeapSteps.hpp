// HeapSteps: what a search that takes its vertices from the vertex min-heap (Heap.hpp) tells its
// observer (Observer.hpp) of the heap, whichever search it is.
// Time and Memory: each event is a reference and a view of the heap, made only when someone
// watches.
//
// The heap's rules, which the events show: an extraction swaps the top with the last live entry
// and shrinks the live part by one, without sifting; a lowered key changes the vertex's D alone,
// so the array keeps its places (and may break heap order) until the heap is put back in order
// after the round, all at once.
#pragma once

#include "Graph.hpp"
#include "Heap.hpp"

namespace graphs {

// Every vertex is in the heap, built in heap order; Source alone is at 0.
struct HeapBuilt {
    const Vertex& Source;
    HeapView Heap;
};

// U has just left the heap, with the distance U.D; Heap is the live part as the extraction left
// it: the last live entry moved to the top, not sifted, so out of order until the round's end.
struct TakenFromHeap {
    const Vertex& U;
    HeapView Heap;
};

// The round is over and the heap back in heap order.
struct HeapRepaired {
    HeapView Heap;
};

} // namespace graphs
