// ClockWatch: timewalk watched: the depth-first search's steps as trace lines, sentences and
// scenes, the picture's looks and the page's pseudocode.
// Time: a step O(1), but for the scene's list of open visits (the open visits' count).
// Memory: the open visits, 4 bytes a vertex; each edge's first class, a byte an edge; the edge
// index (ProgramWatch.hpp).
//
// The lines, on the worked examples (event names in brackets):
//
//   time 1: discover V0 (root)                                                   [discover]
//     edge V0 -> V1: tree (V1 white)                                                 [edge]
//   time 4: finish V2                                                              [finish]
//
// The second sight of an undirected edge reads "tree, seen again" or "back, seen again". In JSON
// a discovery says whether it starts a tree ("root") and where it comes from ("from", null for a
// root); every edge names its number ("edge").
#pragma once

#include "DepthFirstSearch.hpp"
#include "watch/ProgramWatch.hpp"

#include <cstdint>
#include <vector>

namespace graphs {

class ClockWatch final : public ProgramWatch {
public:
    // Steps: where the lines go, null when only the picture is wanted. Throws std::bad_alloc.
    ClockWatch(StepWriter* Steps, const Graph& G);

    void operator()(const VertexDiscovered& E);
    void operator()(const EdgeExamined& E);
    void operator()(const VertexFinished& E);

    std::string_view Legend() const override;
    LabelValues Labels() const override { return LabelValues::DAndF; }
    bool ShowsWeights() const override { return false; }
    const Vertex* Source() const override { return nullptr; }
    bool Unreached(const Vertex&) const override { return false; }
    EdgeLook LookOf(std::size_t K) const override;
    PageShape Shape() const override;
    std::string ShownAtStart(const Vertex& V) const override { return std::to_string(V.DFSd); }
    void WriteResultFields(WriteBlock& Out) const override;

private:
    StepWriter* Steps_;
    mutable EdgeIndex Edges_; // made when first asked (the result record asks while the watch is const)
    std::vector<std::int32_t> Open_;
    std::vector<char> Classes_; // each edge's class at its first sight, by EdgeClass; 'n' none
};

} // namespace graphs
