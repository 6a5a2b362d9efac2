// Picture: the final state of a run as a Graphviz DOT graph, written after the listing.
//
// A Picture is the observer (Observer.hpp) of one run and keeps only what the records do not:
// for heappaths the vertex from which each distance was last lowered, for relaxpaths the edge by
// which it was last lowered and the negative cycle (RelaxationRecord). The records themselves
// stay untouched, so the listing never shows any of it. Write then draws:
//
// - "digraph" for a directed graph, "graph" for an undirected one; the vertices in index order,
//   then the edges in the order entered, each with its weight as its label in a weighted graph;
// - each vertex labelled with its number and its result (D; for timewalk D and F; the unreached
//   marker 2000000000 as ∞), filled by its colour: 'W' white, 'G' light grey, 'B' dark grey with
//   white text; the source, where there is one, with a double outline;
// - the tree in bold: levelwalk's and timewalk's from P; heappaths' and relaxpaths' the edge by
//   which each vertex's final D was last lowered; relaxpaths' negative cycle in red; timewalk's
//   other edges by their class: back dashed, forward dotted, cross grey (found from the times:
//   an edge leads back to an ancestor when its head's span holds its tail's, forward to a
//   descendant when its tail's span holds its head's, across otherwise); all other edges plain.
//
// The file renders as it is: dot -Tsvg FILE > picture.svg. Costs: Write takes time in proportion
// to the vertices and edges and writes through one block, taken at construction with the 4 bytes
// a vertex that heappaths' and relaxpaths' pictures keep.
#pragma once

#include "BellmanFord.hpp"
#include "NegativeCycle.hpp"
#include "BreadthFirstSearch.hpp"
#include "Console.hpp"
#include "Dijkstra.hpp"
#include "Graph.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace graphs {

// What a picture shows beside the graph, by program.
enum class PictureKind {
    Graph,            // netdump: the graph alone
    HeapDistances,    // heappaths: D, the last lowering of each vertex in bold
    Depths,           // levelwalk: D, the tree of P in bold
    RelaxedDistances, // relaxpaths: D, the last lowering of each vertex in bold, the cycle in red
    Times,            // timewalk: D and F, the forest of P in bold, the other edges by class
};

class Picture {
public:
    // The picture of G, drawn as Kind under the graph name Name, to be written to Sink. Throws
    // std::bad_alloc when its block or its arrays cannot be had.
    Picture(const Graph& G, PictureKind Kind, std::string_view Name, ByteSink& Sink);

    void operator()(const HeapBuilt& E) { Source_ = &E.Source; }
    void operator()(const DistanceLowered& E)
    {
        if (!LoweredFrom_.empty()) LoweredFrom_[static_cast<std::size_t>(E.V.V)] = E.U.V;
    }
    void operator()(const SearchStarted& E) { Source_ = &E.Source; }
    void operator()(const RelaxationStarted& E) { Source_ = &E.Source; }
    // Every other event: relaxpaths' record takes those it keeps, and ignores the rest.
    template <typename Event>
    void operator()(const Event& E)
    {
        if (Relaxed_) (*Relaxed_)(E);
    }

    // Writes the DOT graph of the records as they now stand, and hands it to the sink.
    void Write();

private:
    const Graph& G_;
    PictureKind Kind_;
    std::string_view Name_;
    const Vertex* Source_ = nullptr;
    std::vector<std::int32_t> LoweredFrom_;   // heappaths: the vertex that last lowered each, -1 none
    std::optional<RelaxationRecord> Relaxed_; // relaxpaths
    std::unique_ptr<WriteBlock> Out_;
};

} // namespace graphs
