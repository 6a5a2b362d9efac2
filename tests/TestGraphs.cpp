#include "TestGraphs.hpp"

namespace graphs::test {

std::unique_ptr<Graph> BuildGraph(std::int32_t Count, const std::vector<TestEdge>& Edges, bool Directed)
{
    auto G = std::make_unique<Graph>();
    SetVertexCount(*G, Count);
    G->Dir = Directed ? 1 : 0;
    G->Wt = 1;
    for (std::int32_t I = 0; I < Count; ++I) G->V[I] = MakeVertex(*G, I);
    for (const TestEdge& E : Edges) {
        Vertex* S = G->V[E.S];
        Vertex* Des = G->V[E.Des];
        bool Added = InsertAdj(*G, S, Des, E.W) == 0;
        if (!Directed) Added = (InsertAdj(*G, Des, S, E.W) == 0) && Added;
        if (Added) G->E.push_back(MakeEdge(*G, S, Des, E.W));
    }
    G->NoOfE = static_cast<std::int32_t>(G->E.size());
    return G;
}

std::vector<std::int32_t> Neighbours(const Vertex& V)
{
    std::vector<std::int32_t> Numbers;
    for (const AdjNode* Node = V.Adj; Node != nullptr; Node = Node->Next) Numbers.push_back(Node->V->V);
    return Numbers;
}

} // namespace graphs::test
