// DotLayout: Graphviz's dot, found on PATH and run as a child process, lays out a DOT graph as SVG.
//
// Time: dot's own (the page's size limits keep it to about a second, PageData.hpp).  Memory: the
// DOT text, the SVG and dot's messages.
//
// dot is started with posix_spawn, without a shell, as "dot -Tsvg" (quick: with -Gsplines=line
// -Gmclimit=0.1 -Gnslimit=1 -Gnslimit1=1), its standard input, output
// and error on three pipes: the graph is written to its input while its output and messages are
// read, so that neither side waits for the other, and its exit status is checked. A write to a
// dot that has ended early does not raise SIGPIPE in this process (the signal is held back for
// the length of the run and dropped). The child gets this process's environment.
#pragma once

#include <string>
#include <string_view>

namespace graphs {

// The path of "dot" in the first folder of PATH that holds an executable of that name; empty
// when there is none (or PATH is not set).
std::string FindDot();

struct Layout {
    bool Done = false;
    std::string Svg;     // dot's output
    std::string Problem; // when not Done: what went wrong, with dot's messages
};

// Runs the dot at DotPath on Dot; Quick: with straight edges and short searches for the order of
// the ranks, which keeps a large graph's layout to seconds.
Layout RunDot(const std::string& DotPath, std::string_view Dot, bool Quick);

} // namespace graphs
