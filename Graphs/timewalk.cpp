// timewalk: reads a graph through the dialogue, runs a depth-first search over all of it and
// lists every vertex with its discovery and finish times.
#include "Programs.hpp"

int main(int argc, char** argv)
{
    return graphs::ProgramMain(graphs::Timewalk, argc, argv);
}
