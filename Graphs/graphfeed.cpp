// graphfeed: reads a graph file (an edge list, a course file, DIMACS, Matrix Market, DOT, GraphML,
// GML or Pajek, gzip-compressed or not) and writes the answers of the graph dialogue for it, for
// piping into the other programs.
#include "console/Console.hpp"
#include "feed/GraphFeed.hpp"

#include <string_view>
#include <vector>

int main(int Argc, char** Argv)
{
    const std::vector<std::string_view> Args(Argv + 1, Argv + Argc);
    graphs::FdSource In(0);
    graphs::FdSink Out(1);
    graphs::FdSink Err(2);
    return graphs::GraphfeedMain(Args, In, Out, Err, graphs::StandardFds{0, 1, 2});
}
