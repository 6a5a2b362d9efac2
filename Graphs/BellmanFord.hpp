// BellmanFord: single-source shortest distances by repeated relaxation of the edge records, with
// a report of any cycle of negative total weight.
//
// Time: O(V E) (at most V - 1 passes of E tests, and a check pass)  Memory: O(V + E)
//
// The algorithm reads only the edge array E, in array order, each edge in the direction in which
// it was entered (also in an undirected graph), and writes only the D field of the vertices:
// colours stay 'W' and no predecessor is kept. Every vertex starts at InfinityMarker, an ordinary
// value in every sum, so unreached vertices take part too and a negative cycle anywhere in the
// graph is found, whether the source reaches it or not. Sums follow PathSums.hpp.
//
// The passes stop after the first one that changes no distance (or after NoOfV - 1 of them): such
// a pass leaves the distances as every later pass and the check would find them, so the result
// and the distances are those of all NoOfV - 1 passes.
//
// The passes run over a compact copy of what they read, the distances by vertex number (4 bytes a
// vertex) and the edges as numbers (12 bytes an edge), which keeps their reads in sequence and in
// the cache; the distances go back into the records at the end. A negative cycle whose distances
// have sunk to the least 32-bit value stops relaxing under the rule, so when the check finds no
// relaxable edge but some edge's sum lay below the range, an exact 64-bit search for a negative
// cycle decides instead: at most V x E more tests and 8 bytes a vertex, paid only then.
#pragma once

#include "Graph.hpp"

#include <cstdint>

namespace graphs {

// What a run gave: its result and the number of relaxation passes it made before the check.
struct RelaxationOutcome {
    std::int32_t Result;
    std::int32_t Passes;
};

// Sets every D from the source S (a vertex of G): 1 when a cycle of negative total weight exists,
// else 0. D holds the distance estimates on return either way. Throws std::bad_alloc, with
// nothing touched, when the compact copy cannot be had, and when the exact search is needed and
// its array cannot be had.
std::int32_t BellmanFord(Graph& G, Vertex& S);

// BellmanFord with the pass count; with StopEarly false it makes exactly NoOfV - 1 passes (none
// for fewer than two vertices), the reference the early stop is checked against.
RelaxationOutcome BellmanFordPasses(Graph& G, Vertex& S, bool StopEarly);

} // namespace graphs
