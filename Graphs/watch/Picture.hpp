// Picture: the final state of a run as a Graphviz DOT graph, written after the listing, and the
// page's picture, which the page's steps then colour.
//
// Time: Write takes time in proportion to the vertices and edges (and E log E for the opposite
// edges).  Memory: none of its own: what the picture shows beyond the records, the program's
// watch keeps (ProgramWatch.hpp).
//
// The records themselves stay untouched, so the listing never shows any of it. Write draws:
//
// - "digraph" for a directed graph, "graph" for an undirected one; a legend (the graph's label)
//   saying what the lines and fills mean; the vertices in index order as "V%d" with id "v%d",
//   then the edges in the order entered with id "e%d" (from 1), each with its weight as its label
//   where the program uses weights (netdump, heappaths, relaxpaths); the labels of two opposite
//   edges are set apart;
// - each vertex labelled with its number and its result (D; for timewalk D and F; the unreached
//   marker 2000000000 as ∞), filled by its colour: 'W' white, 'G' light grey, 'B' dark grey with
//   white text; the source, where there is one, with a double outline; a vertex the source has
//   not reached with a dashed outline;
// - each edge as the program's watch draws it: the tree bold (penwidth 3), an undirected tree
//   edge with an arrow to the child, a lowering from the marker grey, back edges dashed, forward
//   ones dotted, cross ones grey, the negative cycle red; all other edges plain.
//
// The page's picture (ForPage) is the same graph laid out for the page: the vertices and edges
// plain but for the source's double outline, no legend (the page says it) and no arrow on an
// undirected edge, every label with room for the widest value any step shows of any vertex (so
// that no vertex's size tells of its values to come): the page's steps then colour it, so that
// nothing in it shows what a later step decides.
//
// The text renders as it is: dot -Tsvg FILE > picture.svg, and the SVG keeps the ids.
#pragma once

#include "console/Console.hpp"
#include "Graph.hpp"
#include "watch/ProgramWatch.hpp"

#include <string>
#include <string_view>

namespace graphs {

class Picture {
public:
    // The picture of G as Watch draws it, under the graph name Name.
    Picture(const Graph& G, const ProgramWatch& Watch, std::string_view Name) : G_(G), Watch_(Watch), Name_(Name) {}

    // Writes the DOT graph of the records as they now stand (or of the page's picture) to Sink.
    // Throws std::bad_alloc when its block cannot be had.
    void Write(ByteSink& Sink, bool ForPage = false) const;

private:
    void WriteLegend(WriteBlock& Out, bool Cycle) const;
    // The labels' room on the page: the widest D and F that any step shows of any vertex.
    struct Room {
        std::string D;
        std::string F;
    };
    Room PageRoom() const;
    void WriteVertex(WriteBlock& Out, const Vertex& V, const Room* Page) const;
    void WriteEdge(WriteBlock& Out, std::size_t K, bool Red, int Apart, bool ForPage) const;

    const Graph& G_;
    const ProgramWatch& Watch_;
    std::string_view Name_;
};

} // namespace graphs
