// IgraphFormats: graphfeed's reader of GraphML and GML files, with the igraph C library.
// Time: the library's read, then linear in the vertices and edges (GraphML: a second, streaming
// read of the file by GraphmlScan; GML: one look at each byte by GmlText before igraph).
// Memory: igraph's graph and attributes, beside the file's text.
//
// The files as NetworkX, igraph, Gephi and yEd write them: .graphml and .gml.
//
// The kind of graph is the file's (GraphML's edgedefault, GML's "directed 1"); the vertices are
// numbered in the file's order and named by its ids: GraphML's node id; GML's label, else its
// name, else its id, with its character references decoded (GmlText). The weight is the edge
// attribute weight (or the one --weight-attr names, which the file must have): in GraphML as the
// file writes it, from every key of that name (GraphmlScan), in GML as igraph reads it. igraph
// keeps an undirected edge without the direction it was written in, so such an edge is written
// low end first. What igraph passes over without a word is refused with its line: a second
// graph, GraphML's hyperedges, nested graphs and edges whose direction differs from the graph's.
// igraph's errors end the read; its warnings (a key it ignores, say) are notes on the error
// stream; both are reworded into graphfeed's form.
#pragma once

#include "feed/LibraryFormat.hpp"

#include <string>

namespace graphs::feed {

class IgraphFormats : public LibraryFormat {
public:
    using LibraryFormat::LibraryFormat;

    // Reads the whole file's Text (which GmlText may change) in format Kind (graphml or gml);
    // false with Error (and ErrorLine when the library named one). Throws std::bad_alloc when
    // igraph runs out of memory.
    bool Read(std::string& Text, Format Kind);
};

} // namespace graphs::feed
