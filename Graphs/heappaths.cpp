// heappaths: reads a graph and a source vertex and lists every vertex with its shortest distance
// from the source, found by Dijkstra's algorithm over a vertex min-heap.
#include "Console.hpp"
#include "Dijkstra.hpp"

int main()
{
    return graphs::RunOnStandardStreams(graphs::HeappathsMain);
}
