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
        Vertex* S = G->V[E.S];
        Vertex* Des = G->V[E.Des];
        bool Added = InsertAdj(*G, S, Des, E.W) == 0;
        if (!Directed) Added = (InsertAdj(*G, Des, S, E.W) == 0) && Added;
        if (Added) G->E.push_back(MakeEdge(*G, S, Des, E.W));
    }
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

std::vector<std::optional<std::int32_t>> PlainNumbers(std::string_view Input)
{
    auto Blank = [](char C) { return C == ' ' || C == '\t' || C == '\n' || C == '\r' || C == '\v' || C == '\f'; };
    std::vector<std::optional<std::int32_t>> Tokens;
    std::size_t I = 0;
    while (I < Input.size()) {
        if (Blank(Input[I])) {
            ++I;
            continue;
        }
        std::size_t J = I;
        while (J < Input.size() && !Blank(Input[J])) ++J;
        std::string_view Word = Input.substr(I, J - I);
        I = J;
        bool Minus = Word[0] == '-';
        std::string_view Digits = Word.substr(Minus || Word[0] == '+' ? 1 : 0);
        std::optional<std::int32_t> Value;
        if (!Digits.empty() && std::all_of(Digits.begin(), Digits.end(), [](char C) { return C >= '0' && C <= '9'; })) {
            long long Magnitude = 0;
            for (char C : Digits) Magnitude = std::min(Magnitude * 10 + (C - '0'), 1LL << 40);
            long long Signed = Minus ? -Magnitude : Magnitude;
            if (Signed >= std::numeric_limits<std::int32_t>::min() && Signed <= std::numeric_limits<std::int32_t>::max())
                Value = static_cast<std::int32_t>(Signed);
        }
        Tokens.push_back(Value);
    }
    return Tokens;
}

} // namespace graphs::test
