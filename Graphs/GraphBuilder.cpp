/*
 * Runs the dialogue and, when it yields a graph, lists the vertices in number order and then the
 * edges; without one it stops at status 1.
 */
#include "GraphBuilder.hpp"

namespace graphs {

void PrintBuilderVertex(Console& Io, const Vertex& V, const Graph* G)
{
    PrintVertexLines(Io, V, false, false, G);
}

int NetdumpMain(Console& Io)
{
    std::unique_ptr<Graph> G = MakeGraph(Io);
    if (!G) return 1;
    Io.Text("All data are as follows: \n");
    for (std::int32_t I = 0; I < G->NoOfV; ++I) PrintBuilderVertex(Io, *G->V[I], G.get());
    PrintGraphEdges(Io, *G);
    return 0;
}

} // namespace graphs
