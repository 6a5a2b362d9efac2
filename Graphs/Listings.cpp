#include "Listings.hpp"

#include "GraphStorage.hpp"

#include <charconv>
#include <string_view>

namespace graphs {

namespace {

// A vertex number in decimal, made once for the several lines of its block.
class Number {
public:
    explicit Number(std::int32_t V) : End_(std::to_chars(Digits_, Digits_ + sizeof Digits_, V).ptr) {}
    std::string_view Text() const { return {Digits_, static_cast<std::size_t>(End_ - Digits_)}; }

private:
    char Digits_[12];
    char* End_;
};

// "\nLabel(V%d) = ", the start of every labelled line of a vertex block.
inline void LabelledLine(Console& Io, std::string_view Label, const Number& V)
{
    Io.Char('\n');
    Io.Text(Label);
    Io.Text("(V");
    Io.Text(V.Text());
    Io.Text(") = ");
}

void WriteNeighbours(Console& Io, const Vertex& V, bool WithWeights, const Graph* G)
{
    for (const AdjNode* Node = V.Adj; Node != nullptr; Node = Node->Next) {
        Io.Text(" V");
        Io.Int(G != nullptr ? G->Storage->NumberOf(Node->V) : Node->V->V);
        Io.Char(' ');
        if (WithWeights) {
            Io.Text("(W = ");
            Io.Int(Node->W);
            Io.Char(')');
        }
    }
    Io.Char('\n');
}

void WriteColour(Console& Io, char Color)
{
    Io.Text("\nColor = '");
    Io.Char(Color);
    Io.Char('\'');
}

void WriteEdgeBlock(Console& Io, std::int32_t S, std::int32_t Des, std::int32_t W)
{
    Io.Text("\nSource : V");
    Io.Int(S);
    Io.Text("\nDestination : V");
    Io.Int(Des);
    Io.Text("\nWeight : ");
    Io.Int(W);
    Io.Char('\n');
}

} // namespace

void PrintVertexLines(Console& Io, const Vertex& V, bool WithColor, bool WithWeights, const Graph* G)
{
    Number N(V.V);
    Io.Text("\nV");
    Io.Text(N.Text());
    LabelledLine(Io, "D", N);
    Io.Int(V.D);
    if (WithColor) WriteColour(Io, V.Color);
    LabelledLine(Io, "Adj", N);
    WriteNeighbours(Io, V, WithWeights, G);
}

void PrintVertexBFS(Console& Io, const Vertex& V, const Graph* G)
{
    PrintVertexLines(Io, V, true, true, G);
}

void PrintVertexData(Console& Io, const Vertex& V, const Graph* G)
{
    PrintVertexLines(Io, V, true, false, G);
}

void PrintVertexDFS(Console& Io, const Vertex& V, const Graph* G)
{
    Number N(V.V);
    Io.Text("\nV");
    Io.Text(N.Text());
    LabelledLine(Io, "D", N);
    Io.Int(V.DFSd);
    LabelledLine(Io, "F", N);
    Io.Int(V.DFSf);
    WriteColour(Io, V.Color);
    LabelledLine(Io, "Adj", N);
    WriteNeighbours(Io, V, false, G);
}

void PrintEdgeData(Console& Io, const Edge& E)
{
    WriteEdgeBlock(Io, E.S->V, E.Des->V, E.W);
}

void PrintGraphBFS(Console& Io, const Graph& G)
{
    for (std::int32_t I = 0; I < G.NoOfV; ++I) PrintVertexBFS(Io, *G.V[I], &G);
}

void PrintGraphDFS(Console& Io, const Graph& G)
{
    for (std::int32_t I = 0; I < G.NoOfV; ++I) PrintVertexDFS(Io, *G.V[I], &G);
}

void PrintGraphEdges(Console& Io, const Graph& G)
{
    // The vertex numbers from the vertices' places in the block: no vertex record is read.
    for (const Edge* E : G.E) WriteEdgeBlock(Io, G.Storage->NumberOf(E->S), G.Storage->NumberOf(E->Des), E->W);
}

void PrintGraphData(Console& Io, const Graph& G)
{
    for (std::int32_t I = 0; I < G.NoOfV; ++I) PrintVertexData(Io, *G.V[I], &G);
    PrintGraphEdges(Io, G);
}

void PrintBuilderGraph(Console& Io, const Graph& G)
{
    for (std::int32_t I = 0; I < G.NoOfV; ++I) PrintVertexLines(Io, *G.V[I], false, false, &G);
    PrintGraphEdges(Io, G);
}

} // namespace graphs
