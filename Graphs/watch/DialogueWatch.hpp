// DialogueWatch: netdump watched: every edge the dialogue is given, as trace lines, sentences and
// scenes, the picture's looks and the page's pseudocode.
// Time: O(1) a step.  Memory: none.
//
// The lines (event names in brackets):
//
//   edge 1 accepted: V0 -> V1 (W = 4)                                                [accepted]
//   edge 2 refused: 0 -> 7, vertex 7 is out of range 0 to 3                      [out-of-range]
//   edge 2 refused: V0 -> V1 (W = 5), V1 is already in the list of V0                [repeated]
//
// A refused edge's numbers are written as they were given when one is out of range (they name
// no vertex), and no weight for an unweighted graph, whose weight is never asked (its JSON "w" is
// 0). The watch is made before the dialogue: the graph is known from the first edge on.
#pragma once

#include "Dialogue.hpp"
#include "watch/ProgramWatch.hpp"

#include <functional>

namespace graphs {

class DialogueWatch final : public ProgramWatch {
public:
    // Steps: where the lines go, null when only the picture is wanted.
    explicit DialogueWatch(StepWriter* Steps) : ProgramWatch(nullptr), Steps_(Steps) {}

    void operator()(const EdgeAccepted& E);
    void operator()(const EdgeRefused& E);

    // Whether an edge has been given (the run's first record has been written before it).
    bool Started() const { return Started_; }

    std::string_view Legend() const override;
    LabelValues Labels() const override { return LabelValues::None; }
    bool ShowsWeights() const override { return true; }
    const Vertex* Source() const override { return nullptr; }
    bool Unreached(const Vertex&) const override { return false; }
    EdgeLook LookOf(std::size_t) const override { return EdgeLook{}; }
    PageShape Shape() const override;
    std::string_view LookAtStart() const override { return "later"; }
    void WriteResultFields(WriteBlock& Out) const override;

    // Called once, before the first step, with the graph: the run's first record.
    std::function<void(const Graph& G)> BeforeFirst;

private:
    void Begin(const Graph& G);

    StepWriter* Steps_;
    bool Started_ = false;
};

} // namespace graphs
