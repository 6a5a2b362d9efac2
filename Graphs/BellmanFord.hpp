// BellmanFord: the program relaxpaths, single-source shortest distances by repeated relaxation of
// the edge records, with a report of any cycle of negative total weight.
//
// The algorithm reads only the edge array E, in array order, each edge in the direction in which
// it was entered (also in an undirected graph), and writes only the D field of the vertices:
// colours stay 'W' and no predecessor is kept. Every vertex starts at the infinity marker
// 2000000000, an ordinary value in every sum, so unreached vertices take part too and a negative
// cycle anywhere in the graph is found, whether the source reaches it or not.
//
// Sums follow the shared rule of PathSums.hpp (64-bit sum; above the 32-bit range never lowers;
// below it stored as the least 32-bit value). A negative cycle whose distances have sunk to that
// least value stops relaxing under the rule, so when the check finds no relaxable edge but some
// edge's sum lay below the range, an exact 64-bit search for a negative cycle decides instead.
//
// The passes stop after the first one that changes no distance (or after NoOfV - 1 of them): such
// a pass leaves the distances as every later pass and the check would find them, so the result
// and the distances are those of all NoOfV - 1 passes.
//
// Costs: NoOfE relaxation tests a pass, for at most NoOfV - 1 passes; since the passes end with
// the first one that lowers nothing, a graph whose distances settle after a few passes costs a
// few passes. The passes work on a compact copy of the distances and the edges (4 bytes a
// vertex, 12 an edge), which keeps their reads in sequence and in the cache; without room for
// the copy they work on the records, with the same outcome. The check adds at most NoOfE tests.
// Only a graph whose sums left the 32-bit range downwards pays for the exact search: at most
// NoOfV x NoOfE more tests and 8 bytes a vertex.
#pragma once

#include "Console.hpp"
#include "GraphLibrary.hpp"

#include <cstdint>

namespace graphs {

// What a run gave: its result and the number of relaxation passes it made before the check.
struct RelaxationOutcome {
    std::int32_t Result;
    std::int32_t Passes;
};

// Sets every D from the source S (a vertex of G): 1 when a cycle of negative total weight exists,
// else 0. D holds the distance estimates on return either way. Throws std::bad_alloc when the
// exact search is needed and its array cannot be had.
std::int32_t BellmanFord(Graph& G, Vertex& S);

// BellmanFord with the pass count; with StopEarly false it makes exactly NoOfV - 1 passes (none
// for fewer than two vertices), the reference the early stop is checked against.
RelaxationOutcome BellmanFordPasses(Graph& G, Vertex& S, bool StopEarly);

// The whole program: 0 after the listing or the negative-cycle report, 1 when there is no graph,
// the source index is out of range or memory runs out.
int RelaxpathsMain(Console& Io);

} // namespace graphs
