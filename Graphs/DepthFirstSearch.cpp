#include "DepthFirstSearch.hpp"

#include <memory>
#include <new>

namespace graphs {

std::int32_t Time = 0;

namespace {

// Top is the number of open visits; u's visit opens with the walk at the head of its list.
void Discover(Vertex& u, std::span<OpenVisit> Open, std::size_t& Top)
{
    ++Time;
    u.DFSd = Time;
    u.Color = 'G';
    Open[Top++] = OpenVisit{&u, u.Adj};
}

void Finish(Vertex& u)
{
    u.Color = 'B';
    ++Time;
    u.DFSf = Time;
}

} // namespace

void DFSVisit([[maybe_unused]] Graph& G, Vertex& u, std::span<OpenVisit> Open)
{
    std::size_t Top = 0;
    Discover(u, Open, Top);
    while (Top > 0) {
        OpenVisit& Visit = Open[Top - 1];
        // Go on with the walk where it stands: a neighbour's colour counts at the moment the walk
        // reaches it, which is after every earlier neighbour's visit has finished.
        const AdjNode* Node = Visit.Next;
        while (Node != nullptr && Node->V->Color != 'W') Node = Node->Next;
        if (Node == nullptr) {
            Finish(*Visit.U);
            --Top;
            continue;
        }
        Visit.Next = Node->Next;
        Vertex& Neighbour = *Node->V;
        Neighbour.P = Visit.U;
        Discover(Neighbour, Open, Top); // the nested visit; the walk of Visit waits for it
    }
}

DFSResult DFS(Graph& G)
{
    if (G.NoOfV > MaxDFSVertices) return DFSResult::TooManyVertices;
    std::unique_ptr<OpenVisit[]> Stack;
    std::size_t Count = G.NoOfV > 0 ? static_cast<std::size_t>(G.NoOfV) : 0;
    if (Count > 0) {
        Stack.reset(new (std::nothrow) OpenVisit[Count]);
        if (!Stack) return DFSResult::OutOfMemory;
    }
    std::span<OpenVisit> Open(Stack.get(), Count);

    for (std::int32_t I = 0; I < G.NoOfV; ++I) {
        G.V[I]->Color = 'W';
        G.V[I]->P = nullptr;
    }
    Time = 0;
    for (std::int32_t I = 0; I < G.NoOfV; ++I)
        if (G.V[I]->Color == 'W') DFSVisit(G, *G.V[I], Open);
    return DFSResult::Done;
}

} // namespace graphs
