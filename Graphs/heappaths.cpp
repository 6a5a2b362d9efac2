// heappaths: reads a graph and a source vertex and lists every vertex with its shortest distance
// from the source, found by Dijkstra's algorithm over a vertex min-heap.
#include "Programs.hpp"

int main(int argc, char** argv)
{
    return graphs::ProgramMain(graphs::Heappaths, argc, argv);
}
