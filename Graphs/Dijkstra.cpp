#include "Dijkstra.hpp"

#include "Heap.hpp"
#include "PathSums.hpp"

#include <string_view>

namespace graphs {

namespace {

constexpr std::string_view HeapOutOfMemory = "\nOut of memory: the heap does not fit.\n";

} // namespace

std::unique_ptr<Vertex*[]> StartDijkstra(Graph& G, Vertex& S)
{
    for (std::int32_t I = 0; I < G.NoOfV; ++I) G.V[I]->D = InfinityMarker;
    S.D = 0;
    return GraphInitializeHeap(G);
}

void RelaxAdjacent(Vertex& U)
{
    for (AdjNode* Pt = U.Adj; Pt != nullptr; Pt = Pt->Next) {
        Vertex* TempV = Pt->V;
        if (TempV->Color != 'W') continue;
        Relax(TempV->D, U.D, Pt->W);
    }
}

Vertex* DijkstraStep(Vertex** Q)
{
    Vertex* U = GraphExtractMin(Q);
    RelaxAdjacent(*U);
    // The heap keeps no positions, so lowered keys are repaired by a full rebuild.
    GraphBuildHeap(Q);
    U->Color = 'B';
    return U;
}

std::unique_ptr<Vertex*[]> Dijkstra(Graph& G, Vertex& S)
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
