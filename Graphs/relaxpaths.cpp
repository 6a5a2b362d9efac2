// relaxpaths: reads a graph and a source, and lists every vertex with its shortest distance by
// Bellman-Ford, or reports a negative cycle.
#include "Programs.hpp"

int main(int argc, char** argv)
{
    return graphs::ProgramMain(graphs::Relaxpaths, argc, argv);
}
