// DotFormat: graphfeed's reader of Graphviz's DOT language (.dot, .gv), with Graphviz's cgraph.
// Time: the library's read, then O(E log E) to put the edges in file order.
// Memory: cgraph's graph (some hundreds of bytes a node and an edge), beside the file's text.
//
// "digraph" gives a directed graph and "graph" an undirected one. The vertices are the nodes in
// the order they first appear (in a node statement or an edge), named by their DOT ids; the
// edges are the edge statements' in file order, subgraphs included, an edge chain a -> b -> c
// its edges in order, each edge in the direction it was written. An edge's weight is its weight
// attribute (or the one --weight-attr names) or, where that is not given, a label that is a
// number (blanks around either are passed over). A file holds one graph. cgraph's messages
// (syntax errors, and warnings such as a badly delimited number, which would otherwise be read
// as a guess) end the read with their line.
#pragma once

#include "feed/LibraryFormat.hpp"

#include <string>

namespace graphs::feed {

class DotFormat : public LibraryFormat {
public:
    using LibraryFormat::LibraryFormat;

    // Reads the whole file's Text; false with Error (and ErrorLine when the library named one).
    bool Read(const std::string& Text);
};

} // namespace graphs::feed
