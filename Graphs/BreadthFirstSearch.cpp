/*
 * Runs the search over a LookAheadQueue with nobody watching its steps.
 */
#include "BreadthFirstSearch.hpp"

namespace graphs {

void BFS(Console& Io, Graph& G, Vertex* S)
{
    BFS(Io, G, S, NullObserver{});
}

} // namespace graphs
