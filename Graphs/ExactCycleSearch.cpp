#include "ExactCycleSearch.hpp"

#include <cstddef>

namespace graphs {

ExactCycleSearch SearchNegativeCycleExact(const Graph& G)
{
    // The edge the search stops at leads back to the cycle: one whose sum fell below the floor
    // (the recorded walk behind a value that low cannot be a simple path), or the last edge that
    // lowered anything in pass NoOfV.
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

} // namespace graphs
