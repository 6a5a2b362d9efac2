// netdump: reads a graph through the dialogue and lists its vertices and edges.
#include "Programs.hpp"

int main(int argc, char** argv)
{
    return graphs::ProgramMain(graphs::Netdump, argc, argv);
}
