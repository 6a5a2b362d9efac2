#include "BellmanFord.hpp"

#include "PathSums.hpp"

#include <algorithm>
#include <limits>
#include <memory>
#include <new>
#include <vector>

namespace graphs {

namespace {

struct CompactEdge {
    std::int32_t S;
    std::int32_t Des;
    std::int32_t W;
};

// True when the tail's D plus the weight lies below the 32-bit range, so that the shared rule
// offers the least 32-bit value instead of the sum itself.
bool SumBelowRange(const Edge& E)
{
    return std::int64_t{E.S->D} + E.W < std::numeric_limits<std::int32_t>::min();
}

// Whether the graph, along entered directions, holds a cycle of negative total weight, decided
// in 64 bits from every vertex at 0. Without such a cycle every value is the weight of a walk no
// lighter than some path of at most NoOfV - 1 edges, so it never sinks below -(2^62) (the edges
// weigh at least -(2^31) each) and the passes settle within NoOfV - 1 of them; a value below
// that floor, or a pass that still changes something after NoOfV - 1, proves a negative cycle.
// The floor keeps every sum far inside 64 bits.
bool HasNegativeCycleExact(const Graph& G)
{
    constexpr std::int64_t Floor = -(std::int64_t{1} << 62);
    std::vector<std::int64_t> Dist(static_cast<std::size_t>(G.NoOfV), 0);
    for (std::int32_t Pass = 0; Pass < G.NoOfV; ++Pass) {
        bool Changed = false;
        for (const Edge* E : G.E) {
            std::int64_t Sum = Dist[static_cast<std::size_t>(E->S->V)] + E->W;
            std::int64_t& Head = Dist[static_cast<std::size_t>(E->Des->V)];
            if (Sum >= Head) continue;
            if (Sum < Floor) return true;
            Head = Sum;
            Changed = true;
        }
        if (!Changed) return false;
    }
    return true;
}

// The edges in array order under the same rule as the passes, changing nothing: 1 at the first
// edge that could still be relaxed. The rule alone cannot report a cycle that is not there: with
// no negative cycle the passes have settled every distance. But it can miss one: once a negative
// cycle's distances reach the least 32-bit value, its sums are held there and stop relaxing. Such
// a cycle has an edge whose sum lies below the range, so only then is the exact search asked.
std::int32_t CheckPass(const Graph& G)
{
    bool BelowRange = false;
    for (const Edge* E : G.E) {
        if (CanRelax(E->Des->D, E->S->D, E->W)) return 1;
        BelowRange = BelowRange || SumBelowRange(*E);
    }
    return BelowRange && HasNegativeCycleExact(G) ? 1 : 0;
}

} // namespace

RelaxationOutcome BellmanFordPasses(Graph& G, Vertex& S, bool StopEarly)
{
    auto Vertices = static_cast<std::size_t>(std::max(G.NoOfV, std::int32_t{0}));
    std::unique_ptr<std::int32_t[]> Dist(new (std::nothrow) std::int32_t[Vertices]);
    std::unique_ptr<CompactEdge[]> Edges(new (std::nothrow) CompactEdge[G.E.size()]);
    if (!Dist || !Edges) throw std::bad_alloc();
    for (std::size_t I = 0; I < Vertices; ++I) Dist[I] = InfinityMarker;
    Dist[static_cast<std::size_t>(S.V)] = 0;
    for (std::size_t K = 0; K < G.E.size(); ++K) Edges[K] = CompactEdge{G.E[K]->S->V, G.E[K]->Des->V, G.E[K]->W};

    // A pass reads nothing but the distances and the edges, so after a pass that changed nothing
    // every later pass would change nothing either.
    RelaxationOutcome Outcome{0, 0};
    const CompactEdge* End = Edges.get() + G.E.size();
    for (std::int32_t Pass = 1; Pass < G.NoOfV; ++Pass) {
        ++Outcome.Passes;
        bool Changed = false;
        for (const CompactEdge* E = Edges.get(); E != End; ++E)
            Changed = Relax(Dist[static_cast<std::size_t>(E->Des)], Dist[static_cast<std::size_t>(E->S)], E->W) || Changed;
        if (!Changed && StopEarly) break;
    }
    for (std::size_t I = 0; I < Vertices; ++I) G.V[I]->D = Dist[I];
    Outcome.Result = CheckPass(G);
    return Outcome;
}

std::int32_t BellmanFord(Graph& G, Vertex& S)
{
    return BellmanFordPasses(G, S, true).Result;
}

} // namespace graphs
