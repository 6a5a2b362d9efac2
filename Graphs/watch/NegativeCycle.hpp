// NegativeCycle: the negative cycle itself, named from the edges by which the distances were
// last lowered, and RelaxationRecord, the observer of BellmanFord that keeps those edges.
// Time: CycleBehind O(V).  Memory: RelaxationRecord 4 bytes a vertex.
//
// Once the check pass finds an edge that still lowers its head, the walk back from that head,
// first along that edge and then along the recorded edges, lands on a negative cycle within NoOfV
// steps. (A vertex lowered in pass k has a walk of at least k recorded edges behind it, since the
// edge that lowered it could do so only because its tail had been lowered since the pass before;
// the tail of the edge that the check finds was lowered in the last pass, NoOfV - 1, so the walk
// behind that edge has at least NoOfV edges and must close a cycle. Every cycle of recorded edges
// is negative, because its edge recorded last was recorded when it lowered its head strictly.)
// The exact search (ExactCycleSearch.hpp) keeps such edges of its own, for its 64-bit distances,
// and gives the edge it stopped at.
#pragma once

#include "watch/BellmanFordSteps.hpp"
#include "ExactCycleSearch.hpp"
#include "Graph.hpp"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace graphs {

// A cycle of edges, each edge's head the next one's tail, the last one's head the first one's
// tail; empty when none was found. Weight is the sum of their weights, in 64 bits.
struct NegativeCycle {
    std::vector<std::int32_t> Edges; // numbers in G.E
    std::int64_t Weight = 0;
};

// The walk back from the head of edge Edge of G: first along Edge, then along Last (for each
// vertex the number of an edge into it, -1 for none), NoOfV steps in all, then once around the
// cycle it has landed on. The cycle is given from its lowest-numbered vertex on; empty when the
// walk comes to a vertex without an edge before it has closed a cycle. Time and memory in
// proportion to NoOfV.
NegativeCycle CycleBehind(const Graph& G, std::span<const std::int32_t> Last, std::int32_t Edge);

// What an observer of the run can keep: for every vertex the edge by which its distance was last
// lowered (-1 for none), whether that distance comes from the source or from the marker (a walk
// that starts at a vertex the source does not reach: its tail's distance came from the marker),
// and the negative cycle behind the edge at which the check stopped. Memory: 5 bytes a vertex,
// taken at construction (std::bad_alloc when it cannot be had).
class RelaxationRecord {
public:
    explicit RelaxationRecord(const Graph& G);

    void operator()(const RelaxationStarted& E) { FromSource_[static_cast<std::size_t>(E.Source.V)] = 1; }
    void operator()(const EdgeLowered& E)
    {
        Last_[static_cast<std::size_t>(E.Des)] = E.Edge;
        FromSource_[static_cast<std::size_t>(E.Des)] = FromSource_[static_cast<std::size_t>(E.S)];
    }
    void operator()(const CheckFoundEdge& C);
    void operator()(const ExactSearchDone& X);
    template <typename Event>
    void operator()(const Event&)
    {
    }

    // The number of the edge by which V's distance was last lowered, -1 for none.
    std::int32_t LastLowering(std::int32_t V) const { return Last_[static_cast<std::size_t>(V)]; }
    // True when V's distance is the source's 0 or was lowered along a walk from the source; false
    // while it is the marker or comes from it.
    bool FromSource(std::int32_t V) const { return FromSource_[static_cast<std::size_t>(V)] != 0; }
    // The negative cycle, once the check or the exact search has found one; its edges are empty
    // when the walk found none (which the reasoning above rules out).
    const NegativeCycle* Cycle() const { return Found_ ? &Cycle_ : nullptr; }

private:
    const Graph& G_;
    std::vector<std::int32_t> Last_;
    std::vector<char> FromSource_;
    bool Found_ = false;
    NegativeCycle Cycle_;
};

} // namespace graphs
