// BellmanFordSteps: what a run of BellmanFord tells its observer (Observer.hpp), step by step.
// Time and Memory: each event is a few numbers, made only when someone watches.
//
// The order: RelaxationStarted; for each pass PassBegun, for each edge in array order EdgeLowered
// (it lowered its head) or EdgeKept (it did not), and PassEnded; then the check: CheckBegun, a
// CheckKept for each edge that cannot lower its head, up to CheckFoundEdge for the first edge that
// can, or else CheckFoundNone, followed, when some sum lay below the 32-bit range, by
// ExactSearchDone.
#pragma once

#include "Graph.hpp"

#include <cstdint>

namespace graphs {

struct ExactCycleSearch;

// Every D is the marker, the source's 0; at most Passes passes follow.
struct RelaxationStarted {
    const Vertex& Source;
    std::int32_t Passes;
};

struct PassBegun {
    std::int32_t Pass; // from 1
};

// In pass Pass, edge number Edge of G.E (tail S, head Des, weight W) lowered its head from Old
// to New, From being the tail's distance. The vertex records are written only after the passes.
struct EdgeLowered {
    std::int32_t Pass;
    std::int32_t Edge;
    std::int32_t S;
    std::int32_t Des;
    std::int32_t W;
    std::int32_t From;
    std::int32_t Old;
    std::int32_t New;
};

// In pass Pass, edge number Edge of G.E (tail S, head Des, weight W) left its head as it was:
// From, the tail's distance, plus W does not lie below Target, the head's.
struct EdgeKept {
    std::int32_t Pass;
    std::int32_t Edge;
    std::int32_t S;
    std::int32_t Des;
    std::int32_t W;
    std::int32_t From;
    std::int32_t Target;
};

struct PassEnded {
    std::int32_t Pass;
    bool Changed;
};

// The check pass begins: every edge is tested once more against the records' D.
struct CheckBegun {
};

// The check pass found that edge number Edge cannot lower its head.
struct CheckKept {
    std::int32_t Edge;
};

// The check pass found edge number Edge still able to lower its head: a negative cycle.
struct CheckFoundEdge {
    std::int32_t Edge;
};

// The check pass found no edge able to lower its head; BelowRange: some edge's sum lay below the
// 32-bit range, so the exact search follows.
struct CheckFoundNone {
    bool BelowRange;
};

struct ExactSearchDone {
    const ExactCycleSearch& Search;
};

} // namespace graphs
