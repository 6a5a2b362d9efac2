// BellmanFord: single-source shortest distances by repeated relaxation of the edge records, with
// a report of any cycle of negative total weight.
//
// Time: O(V E) (at most V - 1 passes of E tests, and a check pass)  Memory: O(V + E)
//
// The algorithm reads only the edge array E, in array order (unwatched, every second pass from
// the last edge to the first, see below), each edge in the direction in which it was entered
// (also in an undirected graph), and writes only the D field of the vertices: colours stay 'W'
// and no predecessor is kept. Every vertex starts at InfinityMarker, an ordinary
// value in every sum, so unreached vertices take part too and a negative cycle anywhere in the
// graph is found, whether the source reaches it or not. Sums follow PathSums.hpp.
//
// The passes stop after the first one that changes no distance (or after NoOfV - 1 of them): such
// a pass leaves the distances as every later pass and the check would find them, so the result
// and the distances are those of all NoOfV - 1 passes.
//
// The passes keep the distances in an array by vertex number (4 bytes a vertex), so that they
// read the edge records in sequence and the distances from a small array instead of a 64-byte
// record a vertex; an edge's vertex numbers come from the records' places in the vertex block.
// The distances go back into the records at the end. (A copy of the edges as numbers, 12 bytes an
// edge, made the passes no faster once its making was counted.) A negative cycle whose distances
// have sunk to the least 32-bit value stops relaxing under the rule, so when the check finds no
// relaxable edge but some edge's sum lay below the range, an exact 64-bit search for a negative
// cycle decides instead: at most V x E more tests and 12 bytes a vertex, paid only then.
//
// Watching. The run reports its steps to an observer (Observer.hpp), in this order:
// RelaxationStarted; for each pass PassBegun, one EdgeLowered for each edge that lowered a
// distance, in array order, and PassEnded; then the check: CheckFoundEdge for the first edge
// that can still be relaxed, or CheckFoundNone, followed, when some sum lay below the range, by
// ExactSearchDone. The plain functions are these with NullObserver.
//
// The negative cycle itself. An observer that keeps, for every vertex, the edge by which its
// distance was last lowered can name the cycle (RelaxationRecord does): once the check finds an
// edge that still lowers its head, the walk back from that head, first along that edge and then
// along the recorded edges, lands on a negative cycle within NoOfV steps. (A vertex lowered in
// pass k has a walk of at least k recorded edges behind it, since the edge that lowered it could
// do so only because its tail had been lowered since the pass before; the tail of the edge that
// the check finds was lowered in the last pass, NoOfV - 1, so the walk behind that edge has at
// least NoOfV edges and must close a cycle. Every cycle of recorded edges is negative, because
// its edge recorded last was recorded when it lowered its head strictly.) The exact search keeps
// such edges of its own, for its 64-bit distances, and gives the edge it stopped at. CycleBehind
// makes that walk.
#pragma once

#include "Graph.hpp"
#include "GraphStorage.hpp"
#include "Observer.hpp"
#include "PathSums.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

namespace graphs {

// What a run gave: its result and the number of relaxation passes it made before the check.
struct RelaxationOutcome {
    std::int32_t Result;
    std::int32_t Passes;
};

// Sets every D from the source S (a vertex of G): 1 when a cycle of negative total weight exists,
// else 0. D holds the distance estimates on return either way. Throws std::bad_alloc, with
// nothing touched, when the distance array cannot be had, and when the exact search is needed and
// its array cannot be had.
std::int32_t BellmanFord(Graph& G, Vertex& S);

// BellmanFord with the pass count; with StopEarly false it makes exactly NoOfV - 1 passes (none
// for fewer than two vertices), the reference the early stop is checked against.
RelaxationOutcome BellmanFordPasses(Graph& G, Vertex& S, bool StopEarly);

// What the exact search found: whether there is a negative cycle; for each vertex the number of
// the edge by which its 64-bit distance was last lowered (-1 for none); and, with a cycle, the
// edge at which the search stopped, whose head the walk back starts from.
struct ExactCycleSearch {
    bool Found = false;
    std::int32_t Edge = -1;
    std::vector<std::int32_t> Last;
};

// The exact search over G's edges from every vertex at 0. Throws std::bad_alloc when its arrays
// cannot be had.
ExactCycleSearch SearchNegativeCycleExact(const Graph& G);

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

// ---- the watched run -------------------------------------------------------------------------

// Every D is the marker, the source's 0; at most Passes passes follow.
struct RelaxationStarted {
    const Vertex& Source;
    std::int32_t Passes;
};

struct PassBegun {
    std::int32_t Pass; // from 1
};

// In pass Pass, edge number Edge of G.E (tail S, head Des, weight W) lowered its head from Old
// to New. The vertex records are written back only after the passes.
struct EdgeLowered {
    std::int32_t Pass;
    std::int32_t Edge;
    std::int32_t S;
    std::int32_t Des;
    std::int32_t W;
    std::int32_t Old;
    std::int32_t New;
};

struct PassEnded {
    std::int32_t Pass;
    bool Changed;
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

namespace detail {

// The distances the passes work on, by vertex number: every one the marker and S's 0; throws
// std::bad_alloc, with nothing touched, when the array cannot be had.
std::unique_ptr<std::int32_t[]> MakeDistances(const Graph& G, const Vertex& S);

// The distances back into the vertex records.
void StoreDistances(Graph& G, const std::int32_t* Dist);

// True when the tail's D plus the weight lies below the 32-bit range, so that the shared rule
// offers the least 32-bit value instead of the sum itself.
inline bool SumBelowRange(const Edge& E)
{
    return std::int64_t{E.S->D} + E.W < INT32_MIN;
}

// The edges in array order under the same rule as the passes, changing nothing: 1 at the first
// edge that could still be relaxed. The rule alone cannot report a cycle that is not there: with
// no negative cycle the passes have settled every distance. But it can miss one: once a negative
// cycle's distances reach the least 32-bit value, its sums are held there and stop relaxing. Such
// a cycle has an edge whose sum lies below the range, so only then is the exact search asked.
template <typename Observer>
std::int32_t CheckPass(const Graph& G, Observer&& Watch)
{
    bool BelowRange = false;
    for (std::size_t K = 0; K < G.E.size(); ++K) {
        const Edge& E = *G.E[K];
        if (CanRelax(E.Des->D, E.S->D, E.W)) {
            Watch(CheckFoundEdge{static_cast<std::int32_t>(K)});
            return 1;
        }
        BelowRange = BelowRange || SumBelowRange(E);
    }
    Watch(CheckFoundNone{BelowRange});
    if (!BelowRange) return 0;
    ExactCycleSearch Exact = SearchNegativeCycleExact(G);
    Watch(ExactSearchDone{Exact});
    return Exact.Found ? 1 : 0;
}

} // namespace detail

template <typename Observer>
RelaxationOutcome BellmanFordPasses(Graph& G, Vertex& S, bool StopEarly, Observer&& Watch)
{
    std::unique_ptr<std::int32_t[]> Distances = detail::MakeDistances(G, S);
    std::int32_t* Dist = Distances.get();
    Watch(RelaxationStarted{S, G.NoOfV > 1 ? G.NoOfV - 1 : 0});

    // A pass reads nothing but the distances and the edges, so after a pass that changed nothing
    // every later pass would change nothing either.
    //
    // Unwatched, every second pass takes the edges from the last to the first. Without a negative
    // cycle the distances are the one fixed point of the relaxations, whatever their order, so
    // they come out the same, and so does the verdict; but a chain entered against its direction
    // is settled in two passes instead of one pass a vertex. A watched run keeps the entered
    // order, which its steps show.
    constexpr bool Alternate = std::is_same_v<std::remove_cvref_t<Observer>, NullObserver>;
    RelaxationOutcome Outcome{0, 0};
    const GraphStorage& Store = *G.Storage;
    Edge* const* Begin = G.E.data();
    Edge* const* End = Begin + G.E.size();
    auto Lower = [&](std::int32_t Pass, Edge* const* At) {
        const Edge& E = **At;
        std::int32_t Tail = Store.NumberOf(E.S);
        std::int32_t Des = Store.NumberOf(E.Des);
        std::int32_t& Head = Dist[static_cast<std::size_t>(Des)];
        std::int32_t Old = Head;
        bool Lowered = Relax(Head, Dist[static_cast<std::size_t>(Tail)], E.W);
        if (Lowered) Watch(EdgeLowered{Pass, static_cast<std::int32_t>(At - Begin), Tail, Des, E.W, Old, Head});
        return Lowered;
    };
    for (std::int32_t Pass = 1; Pass < G.NoOfV; ++Pass) {
        ++Outcome.Passes;
        Watch(PassBegun{Pass});
        bool Changed = false;
        if (Alternate && Pass % 2 == 0) {
            for (Edge* const* E = End; E != Begin;) Changed = Lower(Pass, --E) || Changed;
        } else {
            for (Edge* const* E = Begin; E != End; ++E) Changed = Lower(Pass, E) || Changed;
        }
        Watch(PassEnded{Pass, Changed});
        if (!Changed && StopEarly) break;
    }
    detail::StoreDistances(G, Dist);
    Outcome.Result = detail::CheckPass(G, Watch);
    return Outcome;
}

template <typename Observer>
std::int32_t BellmanFord(Graph& G, Vertex& S, Observer&& Watch)
{
    return BellmanFordPasses(G, S, true, Watch).Result;
}

} // namespace graphs
