// levelwalk: reads a graph through the dialogue, searches it breadth first from a source vertex
// and lists the depth and colour of every vertex, then every edge.
#include "Programs.hpp"

int main(int argc, char** argv)
{
    return graphs::ProgramMain(graphs::Levelwalk, argc, argv);
}
