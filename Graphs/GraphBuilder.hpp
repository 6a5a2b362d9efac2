// GraphBuilder: the program netdump, which lists what the dialogue built: every vertex with its
// number, its D and its neighbours (no colour, no weights), then every edge as accepted.
// Costs a copy of the bytes it writes; it allocates nothing beyond the graph.
#pragma once

#include "Console.hpp"
#include "GraphLibrary.hpp"

namespace graphs {

// The builder's own vertex block: "\nV%d\nD(V%d) = %d\nAdj(V%d) = " and " V%d " per neighbour.
void PrintBuilderVertex(Console& Io, const Vertex& V, const Graph* G = nullptr);

// The whole program: 0 after the listing, 1 when there is no graph.
int NetdumpMain(Console& Io);

} // namespace graphs
