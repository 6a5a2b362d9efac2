/*
 * Runs the search unobserved, on a ProgramHeap made for each call.
 */
#include "Dijkstra.hpp"

namespace graphs {

bool Dijkstra(Graph& G, Vertex& S)
{
    ProgramHeap Q;
    return Dijkstra(G, S, Q, NullObserver{});
}

} // namespace graphs
