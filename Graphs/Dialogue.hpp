// Dialogue: the questions through which the user enters a graph, and the source question.
//
// MakeGraph asks for the number of vertices (numbered automatically from 0, the numbers shown),
// the number of edges, whether the graph is directed and whether it is weighted, then for each
// edge its two vertices and, in a weighted graph, its weight. An edge with a vertex out of range,
// or one that its adjacency list already holds, is refused with a message and asked again under
// the same number; in an undirected graph both ends' lists are tried, so a refused self-loop
// leaves its one node behind.
//
// Costs: a constant amount of work per question on top of InsertAdj; the graph takes what
// Graph.hpp says. Limits: the dialogue never loops without reading: every question consumes a
// token, and at the end of the input it stops with a message and no graph.
#pragma once

#include "Console.hpp"
#include "Graph.hpp"

#include <cstdint>
#include <memory>

namespace graphs {

// Runs the dialogue and returns the graph entered. No graph when a vertex cannot be created,
// when memory runs out, or when the input ends before the dialogue is complete; the reason has
// been written to the error stream.
std::unique_ptr<Graph> MakeGraph(Console& Io);

// The source question of the path and search programs. True with Index in 0 .. NoOfV - 1; false
// when the input ended (reported) or the index is out of range (not reported).
bool AskSourceIndex(Console& Io, const Graph& G, std::int32_t& Index);

} // namespace graphs
