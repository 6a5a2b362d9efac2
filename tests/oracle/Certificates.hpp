// Certificates: conditions that the results of a search hold exactly when they are right, checked
// from the graph and the results alone, without running the search again.
//
// - Depths (breadth-first search from a source): the source at 0; for every arc u -> v out of a
//   reached vertex, v is reached and D(v) <= D(u) + 1; every reached vertex but the source has an
//   arc into it from a reached vertex at depth D(v) - 1; a vertex is unreached exactly when no
//   path leads to it from the source.
// - Distances (every vertex starting at InfinityMarker, the source at 0, sums under the rule of
//   PathSums.hpp): no arc can lower a distance, no vertex is above its start, and every distance
//   is had for a reason: it is the vertex's start, or the offer of an arc from a vertex whose
//   distance is had for a reason (found by a search from the starts along such tight arcs). The
//   first condition puts every distance at or below the lightest walk to its vertex, the second
//   at or above it. This holds for Dijkstra's result when no weight is negative, and for
//   Bellman-Ford's when the graph has no negative cycle.
// - Negative cycle: whether the arcs hold a cycle of negative total weight, decided in 64 bits by
//   lowering walks from every vertex at 0 and counting their arcs (an independent test of
//   relaxpaths' verdict).
//
// Costs: O(V + A) for the first two, O(V A) for the cycle test, and O(V) memory; A is the number
// of arcs. Each gives an empty string when the condition holds, else what fails.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace graphs::check {

struct Arc {
    std::int32_t From;
    std::int32_t To;
    std::int32_t W;
};

// D and Reached per vertex; Arcs in the direction the search follows them.
std::string CertifyDepths(const std::vector<Arc>& Arcs, std::int32_t Source, const std::vector<std::int32_t>& D,
    const std::vector<bool>& Reached);

std::string CertifyDistances(const std::vector<Arc>& Arcs, std::int32_t Source, const std::vector<std::int32_t>& D);

bool HasNegativeCycle(std::int32_t Vertices, const std::vector<Arc>& Arcs);

// The parts one after the other (a sum of strings would do, but draws a false -Wrestrict from
// GCC 12).
std::string Cat(std::initializer_list<std::string_view> Parts);

} // namespace graphs::check
