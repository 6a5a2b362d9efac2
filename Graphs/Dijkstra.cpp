#include "Dijkstra.hpp"

#include <algorithm>
#include <cstddef>
#include <new>

namespace graphs {

void StartDijkstra(Graph& G, Vertex& S, Vertex** Q)
{
    for (std::int32_t I = 0; I < G.NoOfV; ++I) G.V[I]->D = InfinityMarker;
    S.D = 0;
    GraphFillHeap(G, Q);
}

bool AllocateTracking(const Graph& G, HeapTracking& T)
{
    auto Count = static_cast<std::size_t>(std::max(G.NoOfV, std::int32_t{0}));
    T.Storage = G.Storage.get();
    T.Pos.reset(new (std::nothrow) std::int32_t[Count]);
    if (!T.Pos) return false;
    T.Keys.reset(new (std::nothrow) std::int32_t[Count]);
    if (!T.Keys) return false;
    // A step notes each neighbour of u at most once, and no list holds more nodes than there
    // are vertices: NoOfV + 1 slots (the one more for the new top) are always enough.
    T.Work.reset(new (std::nothrow) std::int32_t[Count + 1]);
    return T.Work != nullptr;
}

void RelaxAdjacent(Vertex& U)
{
    detail::RelaxAdjacentNoting(U, [](Vertex&) {}, NullObserver{});
}

Vertex* DijkstraStep(Vertex** Q)
{
    Vertex* U = GraphExtractMin(Q);
    RelaxAdjacent(*U);
    GraphBuildHeap(Q);
    U->Color = 'B';
    return U;
}

Vertex* DijkstraRepairStep(Vertex** Q, HeapTracking& T)
{
    return DijkstraRepairStep(Q, T, NullObserver{});
}

std::unique_ptr<Vertex*[]> Dijkstra(Graph& G, Vertex& S)
{
    return Dijkstra(G, S, NullObserver{});
}

std::unique_ptr<Vertex*[]> DijkstraLiteral(Graph& G, Vertex& S)
{
    std::unique_ptr<Vertex*[]> Q = AllocateHeap(G);
    if (!Q) return nullptr;
    StartDijkstra(G, S, Q.get());
    while (IsEmptyHeap() == 0) DijkstraStep(Q.get());
    return Q;
}

} // namespace graphs
