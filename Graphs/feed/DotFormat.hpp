// DotFormat: graphfeed's reader of Graphviz's DOT language (.dot, .gv), with Graphviz's cgraph.
// Time: the library's read, then O(E log E) to put the edges in file order.
// Memory: cgraph's graph (some hundreds of bytes a node and an edge), beside the file's text.
//
// "digraph" gives a directed graph and "graph" an undirected one. The vertices are the nodes in
// the order they first appear (in a node statement or an edge), named by their DOT ids exactly
// as written, "%3" too (DotNames); the edges are the edge statements' in file order, subgraphs
// included, an edge chain a -> b -> c its edges in order, each edge in the direction it was
// written. In a strict graph cgraph makes the statements of a repeated edge one edge, which
// stands where the first did and has the attributes that the last gave it, as Graphviz draws it.
// An edge's weight is its weight attribute (or the one --weight-attr names, which some edge must
// have) or, where that is not given, a label that is a number (blanks around either are passed
// over). A file holds one graph. cgraph's messages (syntax errors, and warnings such as a badly
// delimited number, which would otherwise be read as a guess) end the read with their line, as
// the file numbers it (DotLines).
#pragma once

#include "feed/LibraryFormat.hpp"

#include <string>

namespace graphs::feed {

class DotFormat : public LibraryFormat {
public:
    using LibraryFormat::LibraryFormat;

    // Reads the whole file's Text (which DotLines may change); false with Error (and ErrorLine
    // when the library named one). Throws std::bad_alloc.
    bool Read(std::string& Text);
};

} // namespace graphs::feed
