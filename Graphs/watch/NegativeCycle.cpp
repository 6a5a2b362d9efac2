#include "watch/NegativeCycle.hpp"

#include <algorithm>

namespace graphs {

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

} // namespace graphs
