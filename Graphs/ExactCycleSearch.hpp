// ExactCycleSearch: whether the edges, along their entered directions, hold a cycle of negative
// total weight, decided in 64-bit arithmetic.
// Time: O(V E) at most.  Memory: 12 bytes a vertex.
//
// BellmanFord asks it only in one case: once a negative cycle's distances have sunk to the least
// 32-bit value, the sums of its edges are held there (PathSums.hpp) and stop relaxing, so the
// check pass can find no edge although the cycle is there. Such a cycle leaves an edge whose sum
// lies below the 32-bit range; only then is this search run.
//
// Every vertex starts at 0 and the passes run in 64 bits. Without a negative cycle every value is
// the weight of a walk no lighter than some path of at most NoOfV - 1 edges, so it never sinks
// below -(2^62) (the edges weigh at least -(2^31) each) and the passes settle within NoOfV - 1 of
// them; a value below that floor, or a pass that still changes something after NoOfV - 1,
// proves a negative cycle. The floor keeps every sum far inside 64 bits.
#pragma once

#include "Graph.hpp"

#include <cstdint>
#include <vector>

namespace graphs {

// Whether there is a negative cycle; for each vertex the number of the edge by which its 64-bit
// distance was last lowered (-1 for none); and, with a cycle, the edge at which the search
// stopped, whose head the walk back to the cycle starts from (NegativeCycle.hpp).
struct ExactCycleSearch {
    bool Found = false;
    std::int32_t Edge = -1;
    std::vector<std::int32_t> Last;
};

// Throws std::bad_alloc when its arrays cannot be had.
ExactCycleSearch SearchNegativeCycleExact(const Graph& G);

} // namespace graphs
