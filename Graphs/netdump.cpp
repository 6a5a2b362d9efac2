// netdump: reads a graph through the dialogue and lists its vertices and edges.
#include "Programs.hpp"

int main()
{
    return graphs::RunOnStandardStreams(graphs::Netdump);
}
