// IgraphFormats: graphfeed's reader of GraphML, GML and Pajek files, with the igraph C library.
// Time: the library's read, then linear in the vertices and edges.
// Memory: igraph's graph and attributes, beside the file's text.
//
// The files as NetworkX, igraph, Gephi and yEd write them: .graphml, .gml, .net.
//
// The kind of graph is the file's (GraphML's edgedefault, GML's "directed 1", Pajek's *Arcs or
// *Edges); the vertices are numbered in the file's order and named by its ids: GraphML's node id;
// GML's label, else its name, else its id; Pajek's label, else its number. The weight is the
// edge attribute weight (or the one --weight-attr names). igraph keeps an undirected edge
// without the direction it was written in, so such an edge is written low end first.
// igraph's errors end the read; its warnings (a key it ignores, say) are notes on the error
// stream; both are reworded into graphfeed's form.
#pragma once

#include "feed/LibraryFormat.hpp"

#include <string>
#include <vector>

namespace graphs::feed {

class IgraphFormats : public LibraryFormat {
public:
    using LibraryFormat::LibraryFormat;

    // Reads the whole file's Text in format Kind (graphml, gml or pajek); false with Error (and
    // ErrorLine when the library named one). Throws std::bad_alloc when igraph runs out of memory.
    bool Read(const std::string& Text, Format Kind);

    // igraph's warnings, as graphfeed says them ("LINE: what" or "what").
    std::vector<std::string> Notes;
    std::vector<std::uint64_t> NoteLines;
};

} // namespace graphs::feed
