/*
 * Defines the one clock Time and runs the search templates with NullObserver.
 */
#include "DepthFirstSearch.hpp"

namespace graphs {

std::int32_t Time = 0;

void DFSVisit(Graph& G, Vertex& u, std::span<OpenVisit> Open)
{
    DFSVisit(G, u, Open, NullObserver{});
}

DFSResult DFS(Graph& G)
{
    return DFS(G, NullObserver{});
}

} // namespace graphs
