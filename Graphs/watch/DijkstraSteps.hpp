// DijkstraSteps: what a run of Dijkstra tells its observer (Observer.hpp), step by step.
// Time and Memory: each event is a few references, made only when someone watches.
//
// The order: HeapBuilt once every vertex is in the heap; then each round TakenFromHeap, for each
// node of the vertex's list in order DistanceLowered or NeighbourLeft, and HeapRepaired once the
// heap is back in order (the vertex taken turns 'B' right after). The heap's own events are in
// HeapSteps.hpp.
#pragma once

#include "Graph.hpp"
#include "watch/HeapSteps.hpp"

#include <cstdint>

namespace graphs {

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


} // namespace graphs
