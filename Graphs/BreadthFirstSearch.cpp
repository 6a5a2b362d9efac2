#include "BreadthFirstSearch.hpp"

#include "Queue.hpp"

#include <new>

namespace graphs {

std::unique_ptr<Vertex*[]> AllocateQueue(std::int32_t Slots)
{
    return std::unique_ptr<Vertex*[]>(new (std::nothrow) Vertex*[static_cast<std::size_t>(Slots)]);
}

namespace {

// Reaches every white neighbour of U, in list order, one level deeper than U.
void VisitNeighbours(Console& Io, Vertex** Q, Vertex* U)
{
    for (AdjNode* Pt = U->Adj; Pt != nullptr; Pt = Pt->Next) {
        Vertex* Next = Pt->V;
        if (Next->Color != 'W') continue;
        Next->Color = 'G';
        Next->D = U->D + 1;
        Next->P = U;
        Enqueue(Io, Q, Next);
    }
}

} // namespace

void StartSearch(Console& Io, Graph& G, Vertex* S, Vertex** Q)
{
    for (std::int32_t I = 0; I < G.NoOfV; ++I) {
        Vertex* V = G.V[I];
        V->Color = 'W';
        V->D = Unreached;
        V->P = nullptr;
    }
    S->Color = 'G';
    S->D = 0;
    InitializeQ(G.NoOfV);
    Enqueue(Io, Q, S);
}

Vertex* SearchStep(Console& Io, Vertex** Q)
{
    Vertex* U = Dequeue(Q);
    if (U == nullptr) return nullptr;
    VisitNeighbours(Io, Q, U);
    U->Color = 'B';
    return U;
}

void BFS(Console& Io, Graph& G, Vertex* S, QueueStorage Storage)
{
    std::unique_ptr<Vertex*[]> Q = Storage(G.NoOfV);
    StartSearch(Io, G, S, Q.get());
    while (IsEmptyQ() == 0) SearchStep(Io, Q.get());
}

int RunLevelwalk(Console& Io, QueueStorage Storage)
{
    std::unique_ptr<Graph> G = MakeGraph(Io);
    if (!G) return 1;
    std::int32_t S = 0;
    if (!AskSourceIndex(Io, *G, S)) return 1;
    BFS(Io, *G, G->V[S], Storage);
    Io.Text("All data are as follows: \n");
    for (std::int32_t I = 0; I < G->NoOfV; ++I) PrintVertexData(Io, *G->V[I], G.get());
    PrintGraphEdges(Io, *G);
    return 0;
}

int LevelwalkMain(Console& Io)
{
    return RunLevelwalk(Io, AllocateQueue);
}

} // namespace graphs
