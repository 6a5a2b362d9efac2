// DijkstraSteps: what a run of Dijkstra tells its observer (Observer.hpp), step by step.
// Time and Memory: each event is a few references, made only when someone watches.
//
// The order: HeapBuilt once every vertex is in the heap; then each round TakenFromHeap, for each
// node of the vertex's list in order DistanceLowered or NeighbourLeft, and HeapRepaired once the
// heap is back in order (the vertex taken turns 'B' right after). A lowered key changes the
// vertex's D alone: the heap's array stays as the extraction left it until HeapRepaired.
#pragma once

#include "Graph.hpp"
#include "Heap.hpp"

#include <cstdint>

namespace graphs {

struct HeapBuilt {
    const Vertex& Source;
    HeapView Heap;
};

// U has just left the heap, with the distance U.D; Heap is the live part as the extraction left
// it: the last live entry moved to the top, not sifted, so out of order until the rebuild.
struct TakenFromHeap {
    const Vertex& U;
    HeapView Heap;
};

// U's walk lowered V from Old to V.D by the adjacency node of weight W.
struct DistanceLowered {
    const Vertex& U;
    const Vertex& V;
    std::int32_t Old;
    std::int32_t W;
};

// U's walk left V as it was: V was already taken from the heap (Taken), or U.D plus W does not
// lower V.D.
struct NeighbourLeft {
    const Vertex& U;
    const Vertex& V;
    std::int32_t W;
    bool Taken;
};

struct HeapRepaired {
    HeapView Heap;
};

} // namespace graphs
