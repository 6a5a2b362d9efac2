#include "Dijkstra.hpp"

#include "Heap.hpp"
#include "PathSums.hpp"

#include <algorithm>
#include <cstddef>
#include <new>

namespace graphs {

namespace {

// The relaxation test over u's adjacency list; Lowered(v) is told of every neighbour whose D the
// test lowered.
template <typename OnLowered>
void RelaxAdjacentNoting(Vertex& U, OnLowered&& Lowered)
{
    for (AdjNode* Pt = U.Adj; Pt != nullptr; Pt = Pt->Next) {
        Vertex* TempV = Pt->V;
        if (TempV->Color != 'W') continue;
        if (Relax(TempV->D, U.D, Pt->W)) Lowered(*TempV);
    }
}

} // namespace

void StartDijkstra(Graph& G, Vertex& S, Vertex** Q)
{
    for (std::int32_t I = 0; I < G.NoOfV; ++I) G.V[I]->D = InfinityMarker;
    S.D = 0;
    GraphFillHeap(G, Q);
}

bool AllocateTracking(const Graph& G, HeapTracking& T)
{
    auto Count = static_cast<std::size_t>(std::max(G.NoOfV, std::int32_t{0}));
    T.Pos.reset(new (std::nothrow) std::int32_t[Count]);
    if (!T.Pos) return false;
    // A step notes each neighbour of u at most once, and no list holds more nodes than there
    // are vertices: NoOfV + 1 slots (the one more for the new top) are always enough.
    T.Work.reset(new (std::nothrow) std::int32_t[Count + 1]);
    return T.Work != nullptr;
}

void RelaxAdjacent(Vertex& U)
{
    RelaxAdjacentNoting(U, [](Vertex&) {});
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
    std::int32_t* Pos = T.Pos.get();
    std::int32_t* Work = T.Work.get();
    Vertex* U = GraphExtractMinTracked(Q, Pos);
    // Only live entries count: u itself, lowered by its own self-loop, now sits just past the
    // live part.
    std::int32_t Count = 0;
    RelaxAdjacentNoting(*U, [&](Vertex& TempV) {
        std::int32_t At = Pos[TempV.V];
        if (At < HeapSize) Work[Count++] = At;
    });
    GraphRepairHeap(Q, Pos, Work, Count);
    U->Color = 'B';
    return U;
}

std::unique_ptr<Vertex*[]> Dijkstra(Graph& G, Vertex& S)
{
    std::unique_ptr<Vertex*[]> Q = AllocateHeap(G);
    HeapTracking T;
    if (!Q || !AllocateTracking(G, T)) return nullptr;
    StartDijkstra(G, S, Q.get());
    GraphHeapPositions(G, Q.get(), T.Pos.get());
    while (IsEmptyHeap() == 0) DijkstraRepairStep(Q.get(), T);
    return Q;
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
