// PajekFormat: graphfeed's reader of Pajek files (.net), with the igraph C library, a section of
// edges at a time (PajekSections).
// Time: igraph's read of the vertices and one section, for each section; then linear in the
// edges.
// Memory: igraph's graph of one section, and 32 bytes an edge until all sections are read.
//
// The vertices are numbered in the file's order and named by their labels, else their numbers.
// Each edge keeps its own section's direction: *Arcs, *Arcslist and *Matrix are arcs, *Edges and
// *Edgeslist undirected edges; a file of both is a directed graph in which every undirected edge
// is written as its two arcs, said in a note. An edge of a file of edges alone is written low end
// first, as igraph keeps it. The weight is an edge's value (or the attribute that --weight-attr
// names); in *Arcs and *Edges a line without a value has none, so a file whose lines differ so
// is refused, as in every format. The files as NetworkX and Pajek write them: attributes after a
// vertex's coordinates, or after an edge's value, are passed over.
#pragma once

#include "feed/LibraryFormat.hpp"

#include <string>

namespace graphs::feed {

class IgraphGraph;
class PajekSections;

class PajekFormat : public LibraryFormat {
public:
    PajekFormat(const Options& Opt, FeedGraph& Graph) : LibraryFormat(Opt, Graph) { Base_ = 1; }

    // Reads the whole file's Text; false with Error (and ErrorLine when the file names one).
    // Throws std::bad_alloc when igraph runs out of memory.
    bool Read(const std::string& Text);

private:
    bool ReadSection(const PajekSections& P, std::size_t K, bool AsArcs, IgraphGraph& Graph);
};

} // namespace graphs::feed
