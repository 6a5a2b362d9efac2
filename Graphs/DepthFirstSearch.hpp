// DepthFirstSearch: the depth-first search over the whole graph, which gives every vertex a
// discovery time (DFSd), a finish time (DFSf), a predecessor (P) and the colour 'B'.
//
// Time: O(V + A) (A adjacency nodes)  Memory: O(V)
//
// Order. Search trees start at every vertex still white when its turn comes in index order; a
// visit walks its adjacency list from the head and visits each neighbour that is white when the
// walk reaches it, passing grey and black ones by. Time, the process-wide clock, is set to 0 by
// DFS, and every discovery and every finish first adds 1 to it and then stamps the vertex.
//
// Depth. The visits are nested exactly as a recursive visit would nest them, but they are kept
// on an explicit stack of open visits, each entry remembering the vertex and the next node of
// its adjacency list to look at, so a chain of any length needs no call-stack frame per open
// visit. The stack has room for NoOfV entries (16 bytes each): every vertex enters it once.
//
// Costs. Time in proportion to NoOfV plus the number of adjacency nodes; memory for the stack.
// Limits. Time reaches 2 x NoOfV, so a graph of more than MaxDFSVertices vertices is refused
// before anything is touched, and so is one whose stack cannot be had.
#pragma once

#include "Graph.hpp"

#include <cstdint>
#include <span>

namespace graphs {

// The search clock: the last time stamped. 0 when the process starts.
extern std::int32_t Time;

// The largest vertex count whose times, up to 2 x NoOfV, fit in 32 signed bits.
inline constexpr std::int32_t MaxDFSVertices = INT32_MAX / 2;

// A visit that has begun and not yet finished: its vertex, and the node of its adjacency list
// that the walk looks at next (null once the walk is at the end of the list).
struct OpenVisit {
    Vertex* U;
    const AdjNode* Next;
};

enum class DFSResult {
    Done,            // every vertex visited
    TooManyVertices, // more than MaxDFSVertices; the graph is untouched
    OutOfMemory      // the stack of open visits cannot be had; the graph is untouched
};

// The whole search: every vertex white with no predecessor, Time 0, then a visit from every
// vertex still white, in index order.
DFSResult DFS(Graph& G);

// Visits u, which is white, and everything that the visit reaches, exactly as the recursive
// visit does. Open is the stack of open visits, with room for as many entries as there are
// white vertices (NoOfV will do). G is the graph u belongs to; the visit itself reads only u and
// the vertices reached from it.
void DFSVisit(Graph& G, Vertex& u, std::span<OpenVisit> Open);

} // namespace graphs
