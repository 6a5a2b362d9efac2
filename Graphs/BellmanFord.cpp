#include "BellmanFord.hpp"

#include <algorithm>
#include <limits>
#include <memory>
#include <new>
#include <vector>

namespace graphs {

ExactCycleSearch SearchNegativeCycleExact(const Graph& G)
{
    // Whether the graph, along entered directions, holds a cycle of negative total weight,
    // decided in 64 bits from every vertex at 0. Without such a cycle every value is the weight
    // of a walk no lighter than some path of at most NoOfV - 1 edges, so it never sinks below
    // -(2^62) (the edges weigh at least -(2^31) each) and the passes settle within NoOfV - 1 of
    // them; a value below that floor, or a pass that still changes something after NoOfV - 1,
    // proves a negative cycle. The floor keeps every sum far inside 64 bits. The edge the search
    // stops at leads back to the cycle: one whose sum fell below the floor (the recorded walk
    // behind a value that low cannot be a simple path), or the last edge that lowered anything
    // in pass NoOfV.
    constexpr std::int64_t Floor = -(std::int64_t{1} << 62);
    ExactCycleSearch Search;
    std::vector<std::int64_t> Dist(static_cast<std::size_t>(G.NoOfV), 0);
    Search.Last.assign(static_cast<std::size_t>(G.NoOfV), -1);
    for (std::int32_t Pass = 0; Pass < G.NoOfV; ++Pass) {
        bool Changed = false;
        for (std::size_t K = 0; K < G.E.size(); ++K) {
            const Edge* E = G.E[K];
            std::int64_t Sum = Dist[static_cast<std::size_t>(E->S->V)] + E->W;
            std::int64_t& Head = Dist[static_cast<std::size_t>(E->Des->V)];
            if (Sum >= Head) continue;
            Search.Edge = static_cast<std::int32_t>(K);
            if (Sum < Floor) {
                Search.Found = true;
                return Search;
            }
            Head = Sum;
            Search.Last[static_cast<std::size_t>(E->Des->V)] = Search.Edge;
            Changed = true;
        }
        if (!Changed) {
            Search.Edge = -1;
            return Search;
        }
    }
    Search.Found = true;
    return Search;
}

NegativeCycle CycleBehind(const Graph& G, std::span<const std::int32_t> Last, std::int32_t Edge)
{
    // The edge into V along which the walk goes back: Edge at its own head, else the recorded one.
    const std::int32_t Head = G.E[static_cast<std::size_t>(Edge)]->Des->V;
    auto Into = [&](std::int32_t V) { return V == Head ? Edge : Last[static_cast<std::size_t>(V)]; };
    auto TailOf = [&](std::int32_t K) { return G.E[static_cast<std::size_t>(K)]->S->V; };

    NegativeCycle Cycle;
    std::int32_t At = Head;
    for (std::int32_t Step = 0; Step < G.NoOfV; ++Step) {
        std::int32_t K = Into(At);
        if (K < 0) return Cycle;
        At = TailOf(K);
    }
    // At lies on the cycle: go round it once, backwards, then turn it forwards.
    const std::int32_t Start = At;
    do {
        std::int32_t K = Into(At);
        if (K < 0 || Cycle.Edges.size() >= static_cast<std::size_t>(G.NoOfV)) return NegativeCycle{};
        Cycle.Edges.push_back(K);
        At = TailOf(K);
    } while (At != Start);
    std::reverse(Cycle.Edges.begin(), Cycle.Edges.end());
    auto Lowest = std::min_element(Cycle.Edges.begin(), Cycle.Edges.end(),
        [&](std::int32_t A, std::int32_t B) { return TailOf(A) < TailOf(B); });
    std::rotate(Cycle.Edges.begin(), Lowest, Cycle.Edges.end());
    for (std::int32_t K : Cycle.Edges) Cycle.Weight += G.E[static_cast<std::size_t>(K)]->W;
    return Cycle;
}

RelaxationRecord::RelaxationRecord(const Graph& G)
    : G_(G), Last_(static_cast<std::size_t>(std::max(G.NoOfV, 0)), -1), FromSource_(static_cast<std::size_t>(std::max(G.NoOfV, 0)), 0)
{
}

void RelaxationRecord::operator()(const CheckFoundEdge& C)
{
    Cycle_ = CycleBehind(G_, Last_, C.Edge);
    Found_ = true;
}

void RelaxationRecord::operator()(const ExactSearchDone& X)
{
    if (!X.Search.Found) return;
    Cycle_ = CycleBehind(G_, X.Search.Last, X.Search.Edge);
    Found_ = true;
}

namespace detail {

std::unique_ptr<std::int32_t[]> MakeDistances(const Graph& G, const Vertex& S)
{
    auto Vertices = static_cast<std::size_t>(std::max(G.NoOfV, std::int32_t{0}));
    std::unique_ptr<std::int32_t[]> Dist(new (std::nothrow) std::int32_t[Vertices]);
    if (!Dist) throw std::bad_alloc();
    for (std::size_t I = 0; I < Vertices; ++I) Dist[I] = InfinityMarker;
    Dist[static_cast<std::size_t>(S.V)] = 0;
    return Dist;
}

void StoreDistances(Graph& G, const std::int32_t* Dist)
{
    for (std::int32_t I = 0; I < G.NoOfV; ++I) G.V[I]->D = Dist[I];
}

} // namespace detail

RelaxationOutcome BellmanFordPasses(Graph& G, Vertex& S, bool StopEarly)
{
    return BellmanFordPasses(G, S, StopEarly, NullObserver{});
}

std::int32_t BellmanFord(Graph& G, Vertex& S)
{
    return BellmanFordPasses(G, S, true).Result;
}

} // namespace graphs
