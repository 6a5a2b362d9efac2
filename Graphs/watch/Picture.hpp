// Picture: the final state of a run as a Graphviz DOT graph, written after the listing.
//
// Time: Write takes time in proportion to the vertices and edges (and E log E for the opposite
// edges).  Memory: 5 bytes a vertex for heappaths' and relaxpaths' pictures.
//
// A Picture is the observer (Observer.hpp) of one run and keeps only what the records do not:
// for heappaths the vertex from which each distance was last lowered and whether that distance
// comes from the source, for relaxpaths the edge by which it was last lowered, whether it comes
// from the source, and the negative cycle (RelaxationRecord). The records themselves stay
// untouched, so the listing never shows any of it. Write then draws:
//
// - "digraph" for a directed graph, "graph" for an undirected one; a legend (the graph's label)
//   saying what the lines and fills mean; the vertices in index order as "V%d" with id "v%d",
//   then the edges in the order entered with id "e%d" (from 1), each with its weight as its label
//   where the program uses weights (netdump, heappaths, relaxpaths); the labels of two opposite
//   edges are set apart;
// - each vertex labelled with its number and its result (D; for timewalk D and F; the unreached
//   marker 2000000000 as ∞), filled by its colour: 'W' white, 'G' light grey, 'B' dark grey with
//   white text; the source, where there is one, with a double outline; a vertex the source has
//   not reached (heappaths and relaxpaths: whose distance does not come from the source;
//   levelwalk: still white) with a dashed outline;
// - the tree bold (penwidth 3), an undirected tree edge with an arrow to the child: levelwalk's
//   and timewalk's from P; heappaths' and relaxpaths' the edge by which each vertex's final D was
//   last lowered from the source (a lowering from the marker is grey, never bold); relaxpaths'
//   negative cycle red; timewalk's other edges by their class: back dashed, forward dotted, cross
//   grey (found from the times: an edge leads back to an ancestor when its head's span holds its
//   tail's, forward to a descendant when its tail's span holds its head's, across otherwise); all
//   other edges plain.
//
// The text renders as it is: dot -Tsvg FILE > picture.svg, and the SVG keeps the ids.
#pragma once

#include "BellmanFord.hpp"
#include "watch/NegativeCycle.hpp"
#include "BreadthFirstSearch.hpp"
#include "console/Console.hpp"
#include "Dijkstra.hpp"
#include "Graph.hpp"

#include <cstdint>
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
    // The picture of G, drawn as Kind under the graph name Name. Throws std::bad_alloc when its
    // arrays cannot be had.
    Picture(const Graph& G, PictureKind Kind, std::string_view Name);

    void operator()(const HeapBuilt& E);
    void operator()(const DistanceLowered& E);
    void operator()(const SearchStarted& E) { Source_ = &E.Source; }
    void operator()(const RelaxationStarted& E)
    {
        Source_ = &E.Source;
        if (Relaxed_) (*Relaxed_)(E);
    }
    // Every other event: relaxpaths' record takes those it keeps, and ignores the rest.
    template <typename Event>
    void operator()(const Event& E)
    {
        if (Relaxed_) (*Relaxed_)(E);
    }

    // Writes the DOT graph of the records as they now stand to Sink. Throws std::bad_alloc when
    // its block cannot be had.
    void Write(ByteSink& Sink) const;

private:
    enum class Stroke { Plain, Tree, Back, Forward, Cross, FromMarker };
    struct EdgeLook {
        Stroke How = Stroke::Plain;
        bool TowardsTail = false; // undirected tree edge whose child is its first vertex
    };

    bool Unreached(const Vertex& V) const;
    EdgeLook LookOf(std::size_t K) const;
    void WriteLegend(WriteBlock& Out, bool Cycle) const;
    void WriteVertex(WriteBlock& Out, const Vertex& V) const;
    void WriteEdge(WriteBlock& Out, std::size_t K, bool Red, int Apart) const;

    const Graph& G_;
    PictureKind Kind_;
    std::string_view Name_;
    const Vertex* Source_ = nullptr;
    std::vector<std::int32_t> LoweredFrom_;   // heappaths: the vertex that last lowered each, -1 none
    std::vector<char> FromSource_;            // heappaths: 1 when the distance comes from the source
    std::optional<RelaxationRecord> Relaxed_; // relaxpaths
};

} // namespace graphs
