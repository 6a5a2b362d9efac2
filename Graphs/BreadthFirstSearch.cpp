#include "BreadthFirstSearch.hpp"

#include "Queue.hpp"

#include <algorithm>
#include <new>

namespace graphs {

std::unique_ptr<Vertex*[]> AllocateQueue(std::int32_t Slots)
{
    return std::unique_ptr<Vertex*[]>(new (std::nothrow) Vertex*[static_cast<std::size_t>(std::max(Slots, std::int32_t{0}))]);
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
        V->D = InfinityMarker;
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

void BFS(Console& Io, Graph& G, Vertex* S)
{
    std::unique_ptr<Vertex*[]> Q = AllocateQueue(G.NoOfV);
    StartSearch(Io, G, S, Q.get());
    while (IsEmptyQ() == 0) SearchStep(Io, Q.get());
}

} // namespace graphs
