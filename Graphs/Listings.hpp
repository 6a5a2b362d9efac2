// Listings: the blocks in which the programs write their results.
// Time: a copy of the bytes written.  Memory: none; nothing is allocated and nothing changes.
//
// Every block begins with a line feed and ends with one, so that after a header line each block
// stands after one empty line. Who lists with what:
//   netdump     PrintBuilderGraph: per vertex its number, D and neighbours; then every edge
//   heappaths   PrintGraphBFS: per vertex its number, D, colour and weighted neighbours
//   relaxpaths  PrintGraphBFS
//   levelwalk   PrintGraphData: per vertex its number, D, colour and neighbours; then every edge
//   timewalk    PrintGraphDFS: per vertex its number, discovery and finish times, colour and
//               neighbours
//
// The vertex printers may be given the vertex's graph, which lets them take each neighbour's
// number from its place in the vertex block instead of from its record: on a large graph that
// saves a cache miss per neighbour listed. The bytes are the same either way.
#pragma once

#include "console/Console.hpp"
#include "Graph.hpp"

namespace graphs {

// The vertex block: "\nV%d", "\nD(V%d) = %d" with D, "\nColor = '%c'" when WithColor,
// "\nAdj(V%d) = ", then per neighbour " V%d " and, when WithWeights, "(W = %d)"; a line feed.
void PrintVertexLines(Console& Io, const Vertex& V, bool WithColor, bool WithWeights, const Graph* G = nullptr);

void PrintVertexBFS(Console& Io, const Vertex& V, const Graph* G = nullptr);  // colour, weights
void PrintVertexData(Console& Io, const Vertex& V, const Graph* G = nullptr); // colour, no weights
// Discovery time on the D line, then "\nF(V%d) = %d" with the finish time, colour, neighbours.
void PrintVertexDFS(Console& Io, const Vertex& V, const Graph* G = nullptr);
// "\nSource : V%d\nDestination : V%d\nWeight : %d\n".
void PrintEdgeData(Console& Io, const Edge& E);

// One printer for every vertex of V in index order, or for every edge of E in array order.
void PrintGraphBFS(Console& Io, const Graph& G);
void PrintGraphDFS(Console& Io, const Graph& G);
void PrintGraphEdges(Console& Io, const Graph& G);
// PrintVertexData for every vertex, then PrintGraphEdges.
void PrintGraphData(Console& Io, const Graph& G);
// The vertex block without colour and weights for every vertex, then PrintGraphEdges.
void PrintBuilderGraph(Console& Io, const Graph& G);

} // namespace graphs
