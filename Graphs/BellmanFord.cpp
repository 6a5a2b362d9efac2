/*
 * Compiles the unwatched run, with its distances in a local DistanceArray.
 */
#include "BellmanFord.hpp"

namespace graphs {

std::int32_t BellmanFord(Graph& G, Vertex& S)
{
    DistanceArray D;
    return BellmanFord(G, S, D, NullObserver{});
}

} // namespace graphs
