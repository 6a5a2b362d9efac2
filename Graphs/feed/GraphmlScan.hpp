// GraphmlScan: what a GraphML file says that igraph 0.10 passes over without a word, read with
// libxml2's SAX parser after igraph has read the file: the edges' weights as the file writes
// them, and the parts that graphfeed cannot take.
// Time: libxml2's parse of the file, linear in its bytes (about as long as igraph's read).
// Memory: the weights' text and 9 bytes an edge; the parser holds an element at a time.
//
// The weight of an edge is its <data> for a key whose attr.name is the weight's name, for edges
// or for all (every such key: NetworkX declares two keys of the name "weight", one "long" and one
// "double", when some weights are whole numbers and others not, and a key for all is what igraph
// ignores), else the default of such a key; blank text is no weight. Refused, with the line: a
// second graph in the file, a graph inside a node or an edge, a hyperedge, and, unless every
// edge is to be undirected (--undirected), an edge whose directed="..." differs from the graph's
// edgedefault. The edges are those of the first graph, in the file's order, as igraph makes them.
#pragma once

#include "feed/FeedOptions.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace graphs::feed {

class GraphmlScan {
public:
    // Directed: whether igraph made the graph directed, which an edge's directed="..." must say
    // too.
    GraphmlScan(const Options& Opt, bool Directed) : Opt_(Opt), Directed_(Directed) {}

    // Reads Text. False with Error and ErrorLine (0 when no line is known). Throws
    // std::bad_alloc.
    bool Read(const std::string& Text);

    std::size_t Edges() const { return Weighed_.size(); }
    // Edge K's weight as the file writes it, or false when it has none.
    bool Weight(std::size_t K, std::string_view& Text) const;

    std::vector<std::string> EdgeAttributes; // the attr.name of every key for edges, in order
    bool WeightKey = false;                  // a key of the weight's name for edges
    bool WeightBoolean = false;              // ... and one of them is attr.type="boolean"

    std::string Error;
    std::uint64_t ErrorLine = 0;

    // The parser's state while it reads; public for the parser's callbacks.
    struct Pass;

private:
    const Options& Opt_;
    bool Directed_;
    std::vector<bool> Weighed_;
    std::vector<std::uint64_t> Ends_; // where each edge's weight ends in Texts_
    std::string Texts_;
};

} // namespace graphs::feed
