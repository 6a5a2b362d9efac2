// netdump: reads a graph through the dialogue and lists its vertices and edges.
#include "Console.hpp"
#include "GraphBuilder.hpp"

int main()
{
    return graphs::RunOnStandardStreams(graphs::NetdumpMain);
}
