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

const Numbers SmallWeights = {-3, -2, -1, 0, 0, 1, 1, 2, 3, 4, 5};
const Numbers ExtremeWeights = {Min, Min + 1, -Max, -Marker, -1, 0, 1, Max - Marker, Max - Marker + 1, Marker, Max - 1, Max};

std::vector<TestEdge> RandomEdges(std::mt19937& Random, std::int32_t Count, std::size_t Tries, const Numbers& Weights)
{
    std::uniform_int_distribution<std::int32_t> AnyVertex(0, Count - 1);
    std::uniform_int_distribution<std::size_t> AnyWeight(0, Weights.size() - 1);
    std::vector<TestEdge> Edges;
    for (std::size_t K = 0; K < Tries; ++K) {
        std::int32_t S = AnyVertex(Random);
        std::int32_t Des = AnyVertex(Random);
        Edges.push_back({S, Des, Weights[AnyWeight(Random)]});
    }
    return Edges;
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


Transcript RunOnText(const std::function<int(Console&)>& Run, std::string_view Input, std::size_t Chunk)
{
    StringSource In(Input, Chunk);
    StringSink Out;
    StringSink Err;
    Transcript Result;
    {
        auto Io = std::make_unique<Console>(In, Out, Err);
        Result.Status = Run(*Io);
    }
    Result.Out = std::move(Out.Text);
    Result.Err = std::move(Err.Text);
    return Result;
}

} // namespace graphs::test
