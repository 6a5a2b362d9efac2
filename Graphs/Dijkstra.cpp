#include "Dijkstra.hpp"

#include "Heap.hpp"
#include "PathSums.hpp"

#include <algorithm>
#include <cstddef>
#include <new>
#include <string_view>

namespace graphs {

namespace {

constexpr std::string_view HeapOutOfMemory = "\nOut of memory: the heap does not fit.\n";

// The relaxation test over u's adjacency list, in list order, reading u's D afresh for every
// node; Lowered(v) is told of every neighbour whose D the test lowered.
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

std::unique_ptr<Vertex*[]> StartDijkstra(Graph& G, Vertex& S)
{
    for (std::int32_t I = 0; I < G.NoOfV; ++I) G.V[I]->D = InfinityMarker;
    S.D = 0;
    return GraphInitializeHeap(G);
}

bool StartTracking(const Graph& G, Vertex* const* Q, HeapTracking& T)
{
    T.Pos = GraphHeapPositions(G, Q);
    if (!T.Pos) return false;
    // A step notes each neighbour of u at most once, and no list holds more nodes than there
    // are vertices: NoOfV + 1 slots (the one more for the new top) are always enough.
    T.Work.reset(new (std::nothrow) std::int32_t[static_cast<std::size_t>(std::max(G.NoOfV, std::int32_t{0})) + 1]);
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
    // live part. Each neighbour is in u's list once, so Work needs no more than the list's length.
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
    std::unique_ptr<Vertex*[]> Q = StartDijkstra(G, S);
    if (!Q) return nullptr;
    HeapTracking T;
    if (!StartTracking(G, Q.get(), T)) return nullptr;
    while (IsEmptyHeap() == 0) DijkstraRepairStep(Q.get(), T);
    return Q;
}

std::unique_ptr<Vertex*[]> DijkstraLiteral(Graph& G, Vertex& S)
{
    std::unique_ptr<Vertex*[]> Q = StartDijkstra(G, S);
    if (!Q) return nullptr;
    while (IsEmptyHeap() == 0) DijkstraStep(Q.get());
    return Q;
}

int HeappathsMain(Console& Io)
{
    std::unique_ptr<Graph> G = MakeGraph(Io);
    if (!G) return 1;
    std::int32_t S = 0;
    if (!AskSourceIndex(Io, *G, S)) return 1;
    if (!Dijkstra(*G, *G->V[S])) {
        Io.Message(HeapOutOfMemory);
        return 1;
    }
    Io.Text("All data are as follows: \n");
    PrintGraphBFS(Io, *G);
    return 0;
}

} // namespace graphs
