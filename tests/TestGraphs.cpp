/*
 * Builds a Graph directly from a list of edges and flattens graph results into vectors and strings
 * that a test can compare with a literal. BuildGraph sets the count and flags, makes the vertices,
 * then inserts the edges; the other functions only read.
 */
#include "TestGraphs.hpp"

#include <algorithm>

namespace graphs::test {

std::unique_ptr<Graph> BuildGraph(std::int32_t Count, const std::vector<TestEdge>& Edges, bool Directed)
{
    auto G = std::make_unique<Graph>();
    SetVertexCount(*G, Count);
    G->Dir = Directed ? 1 : 0;
    G->Wt = 1;
    for (std::int32_t I = 0; I < Count; ++I) G->V[I] = MakeVertex(*G, I);
    for (const TestEdge& E : Edges) {
        // The ends index V unchecked, so each must lie in 0 to Count - 1.
        Vertex* S = G->V[E.S];
        Vertex* Des = G->V[E.Des];
        bool Added = InsertAdj(*G, S, Des, E.W) == 0;
        // InsertAdj stands before && Added, so the reverse direction is tried even when the first
        // was refused; the edge is recorded only if both succeeded.
        if (!Directed) Added = (InsertAdj(*G, Des, S, E.W) == 0) && Added;
        if (Added) G->E.push_back(MakeEdge(*G, S, Des, E.W));
    }
    // Counts recorded edges, so it can be smaller than Edges.size().
    G->NoOfE = static_cast<std::int32_t>(G->E.size());
    return G;
}

std::vector<TestEdge> AcceptedEdges(const Graph& G)
{
    std::vector<TestEdge> Edges;
    for (const Edge* E : G.E) Edges.push_back({E->S->V, E->Des->V, E->W});
    return Edges;
}

Numbers Neighbours(const Vertex& V)
{
    Numbers Result;
    for (const AdjNode* Node = V.Adj; Node != nullptr; Node = Node->Next) Result.push_back(Node->V->V);
    return Result;
}

Numbers Distances(const Graph& G)
{
    Numbers Result;
    for (std::int32_t I = 0; I < G.NoOfV; ++I) Result.push_back(G.V[I]->D);
    return Result;
}

std::string Colours(const Graph& G)
{
    std::string Result;
    for (std::int32_t I = 0; I < G.NoOfV; ++I) Result.push_back(G.V[I]->Color);
    return Result;
}

Numbers Order(Vertex* const* Q, std::int32_t Count)
{
    Numbers Result;
    for (std::int32_t I = 0; I < Count; ++I) Result.push_back(Q[I]->V);
    return Result;
}


} // namespace graphs::test
