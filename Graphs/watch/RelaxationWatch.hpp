// RelaxationWatch: relaxpaths watched: Bellman-Ford's passes as trace lines, sentences and scenes,
// the picture's looks and the page's pseudocode.
// Time: a step costs in proportion to what it writes; the cycle's line O(V).
// Memory: RelaxationRecord's 5 bytes a vertex, 4 more for the distances shown.
//
// The lines, on the worked examples (event names in brackets):
//
//   start: source V0, D 0, every other D 2000000000; at most 3 passes over 4 edges    [start]
//   pass 1                                                                             [pass]
//     edge 1 (V0 -> V1, W = 4) lowers V1 from 2000000000 to 4                         [lower]
//     edge 2 (V1 -> V2, W = -2) lowers V2 from 2000000000 to 1999999998, from the
//       marker (V1 unreached)                                                         [lower]
//     edge 3 (V2 -> V3, W = 2) leaves V3 at 3: 2 + 2 = 4, not below 3                  [kept]
//   pass 1 lowered 3           (or: pass 3 lowered nothing)                          [passed]
//   check pass                                                                        [check]
//     edge 1 (V0 -> V1, W = 4) cannot lower V1 from 4: 0 + 4 = 4, not below 4   [check-kept]
//   check pass: no edge can lower a distance                                     [check-none]
//   check pass: edge 2 (V1 -> V2, W = -3) can still lower V2 from -4 to -6      [check-found]
//   negative cycle: V1 -> V2 -> V1, weight -2                                         [cycle]
//
// Edges are numbered from 1 in the order entered and always drawn with "->", since they are
// relaxed only in the direction entered; a lowering whose tail's distance comes from the marker,
// not from the source, says so. When the check finds no edge but a sum lay below the 32-bit
// range, "check pass: no edge can lower a distance, but some sums lie below -2147483648" and
// "exact search in 64 bits: ..." [exact] follow. A negative cycle is named from its
// lowest-numbered vertex on, with its total weight in 64 bits.
#pragma once

#include "BellmanFord.hpp"
#include "watch/NegativeCycle.hpp"
#include "watch/ProgramWatch.hpp"

#include <cstdint>
#include <vector>

namespace graphs {

class RelaxationWatch final : public ProgramWatch {
public:
    // Steps: where the lines go, null when only the picture is wanted. Throws std::bad_alloc.
    RelaxationWatch(StepWriter* Steps, const Graph& G);

    void operator()(const RelaxationStarted& E);
    void operator()(const PassBegun& E);
    void operator()(const EdgeLowered& E);
    void operator()(const EdgeKept& E);
    void operator()(const PassEnded& E);
    void operator()(const CheckBegun& E);
    void operator()(const CheckKept& E);
    void operator()(const CheckFoundEdge& E);
    void operator()(const CheckFoundNone& E);
    void operator()(const ExactSearchDone& E);

    std::string_view Legend() const override;
    LabelValues Labels() const override { return LabelValues::D; }
    bool ShowsWeights() const override { return true; }
    const Vertex* Source() const override { return Source_; }
    bool Unreached(const Vertex& V) const override { return !Record_.FromSource(V.V); }
    EdgeLook LookOf(std::size_t K) const override;
    const NegativeCycle* Cycle() const override { return Record_.Cycle(); }
    PageShape Shape() const override;
    void WriteResultFields(WriteBlock& Out) const override;

private:
    void WriteCycle();
    // "edge K (V1 -> V2, W = -2)" for edge number K (from 0).
    void EdgeNamed(StepLine& L, std::int32_t K) const;
    std::string EdgeSaid(std::int32_t K) const;
    // A test that changed nothing: " leaves V3 at 3: 2 + 2 = 4, not below 3" in a pass, " cannot
    // lower V3 from 3: ..." in the check pass, and its scene.
    void Unchanged(StepLine& L, std::int32_t K, std::int32_t From, std::int32_t Target, bool InCheck);

    StepWriter* Steps_;
    RelaxationRecord Record_;
    const Vertex* Source_ = nullptr;
    std::int64_t Lowered_ = 0; // in the pass under way
};

} // namespace graphs
