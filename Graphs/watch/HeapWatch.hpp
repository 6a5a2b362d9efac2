// HeapWatch: heappaths watched: Dijkstra's steps as trace lines, sentences and scenes, the picture's
// looks and the page's pseudocode.
// Time: a step costs in proportion to what it writes: a heap line (after the start, each take and
// each rebuild) the heap's entries.  Memory: 20 bytes a vertex and the edge index (ProgramWatch.hpp).
//
// The lines, on the worked example (event names in brackets):
//
//   start: source V0, D 0                                                           [start]
//     heap array: V0 (0), V1 (2000000000), V2 (2000000000)                           [heap]
//   round 1: take V0, D 0; V2 moves to the top                                       [take]
//     lower V1 from 2000000000 to 4 (W = 4)                                         [lower]
//     V0 already taken: 9 + (-4) = 5 not applied                                   [taken]
//     V2 not lowered: 3 + 4 = 7, not below 5                                         [kept]
//     heap array: V2 (1), V1 (4)                                                     [heap]
//   round 3: take V1, D 3; the heap is now empty                                     [take]
//
// The heap is the program's own: an extraction swaps the top with the last live entry, which
// stays on top unsifted; a lowered D changes the record alone, so the array keeps its places and
// may break heap order; the heap line after a round is the array once the heap has been put back
// in order. The take line's JSON carries the array as the extraction left it ("heap") and the
// vertex that moved to the top ("moved", null when none did); every lowering and every neighbour
// passed over names the vertex it comes from ("u") and its edge ("edge"), and "marker" says
// whether the sum came from the marker rather than from the source.
#pragma once

#include "Dijkstra.hpp"
#include "watch/ProgramWatch.hpp"

#include <cstdint>
#include <vector>

namespace graphs {

class HeapWatch final : public ProgramWatch {
public:
    // Steps: where the lines go, null when only the picture is wanted. Throws std::bad_alloc.
    HeapWatch(StepWriter* Steps, const Graph& G);

    void operator()(const HeapBuilt& E);
    void operator()(const TakenFromHeap& E);
    void operator()(const DistanceLowered& E);
    void operator()(const NeighbourLeft& E);
    void operator()(const HeapRepaired& E);

    std::string_view Legend() const override;
    LabelValues Labels() const override { return LabelValues::D; }
    bool ShowsWeights() const override { return true; }
    const Vertex* Source() const override { return Source_; }
    bool Unreached(const Vertex& V) const override;
    EdgeLook LookOf(std::size_t K) const override;
    PageShape Shape() const override;
    void WriteResultFields(WriteBlock& Out) const override;

private:
    void HeapLine(HeapView Heap, bool Rebuilt);
    void ShowArray(StepLine& L, HeapView Heap) const;
    void Lowered(StepLine& L, const DistanceLowered& E, std::int64_t Edge);

    StepWriter* Steps_;
    mutable EdgeIndex Edges_; // made when first asked (the result record asks while the watch is const)
    const Vertex* Source_ = nullptr;
    const Vertex* U_ = nullptr;          // the vertex whose round is under way
    std::vector<std::int64_t> Tree_;     // the edge (from 1) that last lowered each vertex, 0 none (kept with the lines)
    std::vector<std::int32_t> From_;     // the vertex it came from, -1 none
    std::vector<char> FromSource_;       // 1 when the vertex's D comes from the source
    std::int32_t Round_ = 0;
};

} // namespace graphs
