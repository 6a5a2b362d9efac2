#include "Listings.hpp"

#include "speed/ListPrefetch.hpp"
#include "speed/NameTable.hpp"

#include <cstdint>
#include <cstring>
#include <string_view>

namespace graphs {

namespace {

// A vertex number in decimal, made once for the several lines of its block. Put copies all of
// its 16 bytes, in one move, and takes the digits: the room must hold 16 bytes.
class Number {
public:
    explicit Number(std::int32_t V) : Size_(static_cast<std::size_t>(PutInt(Digits_, V) - Digits_)) {}
    char* Put(char* P) const
    {
        std::memcpy(P, Digits_, sizeof Digits_);
        return P + Size_;
    }

private:
    char Digits_[16] = {};
    std::size_t Size_;
};

// The most bytes that one call of the writers below puts into the block between two Room calls.
constexpr std::size_t LineBytes = 64;

// What the vertex blocks are written with: the output block, the graph when it is known (a
// neighbour's number is then had from its place in the vertex block, without a read of its
// record), and the names of its vertices (FormattedNames or a NameTable, NameTable.hpp).
template <typename Names>
struct Lister {
    WriteBlock& Out;
    const Graph* G;
    const Names& Name;

    std::int32_t NumberOf(const AdjNode& Node) const { return G != nullptr ? G->NumberOf(Node.V) : Node.V->V; }
};

// "\nLabel(V%d) = " and a value, the labelled lines of a vertex block.
char* LabelledLine(char* P, std::string_view Label, const Number& V)
{
    P = PutText(P, "\n");
    P = PutText(P, Label);
    P = PutText(P, "(V");
    return PutText(V.Put(P), ") = ");
}

void WriteLabelled(WriteBlock& Out, std::string_view Label, const Number& V, std::int32_t Value)
{
    Out.Advance(PutInt(LabelledLine(Out.Room(LineBytes), Label, V), Value));
}

// "\nV%d", the first line of a vertex block.
void WriteName(WriteBlock& Out, const Number& V)
{
    Out.Advance(V.Put(PutText(Out.Room(LineBytes), "\nV")));
}

// The adjacency line: "\nAdj(V%d) = ", then per neighbour " V%d " and, when WithWeights,
// "(W = %d)"; a line feed.
template <typename Names>
void WriteNeighbours(const Lister<Names>& L, const Vertex& V, const Number& N, bool WithWeights)
{
    WriteBlock& Out = L.Out;
    Out.Advance(LabelledLine(Out.Room(LineBytes), "Adj", N));
    for (const AdjNode* Node = V.Adj; Node != nullptr; Node = Node->Next) {
        char* P = PutText(Out.Room(LineBytes), " V");
        P = L.Name.Put(P, L.NumberOf(*Node));
        *P++ = ' ';
        if (WithWeights) {
            P = PutText(P, "(W = ");
            P = PutInt(P, Node->W);
            *P++ = ')';
        }
        Out.Advance(P);
    }
    Out.Char('\n');
}

void WriteColour(WriteBlock& Out, char Color)
{
    char* P = PutText(Out.Room(LineBytes), "\nColor = '");
    *P++ = Color;
    *P++ = '\'';
    Out.Advance(P);
}

// The vertex block without the finish time: the D line with D, the colour when WithColor, the
// weights when WithWeights.
template <typename Names>
void WriteVertexLines(const Lister<Names>& L, const Vertex& V, bool WithColor, bool WithWeights)
{
    Number N(V.V);
    WriteName(L.Out, N);
    WriteLabelled(L.Out, "D", N, V.D);
    if (WithColor) WriteColour(L.Out, V.Color);
    WriteNeighbours(L, V, N, WithWeights);
}

// The block of the depth-first search: discovery and finish times, colour, neighbours.
template <typename Names>
void WriteVertexDFS(const Lister<Names>& L, const Vertex& V)
{
    Number N(V.V);
    WriteName(L.Out, N);
    WriteLabelled(L.Out, "D", N, V.DFSd);
    WriteLabelled(L.Out, "F", N, V.DFSf);
    WriteColour(L.Out, V.Color);
    WriteNeighbours(L, V, N, false);
}

template <typename Names>
void WriteEdgeBlock(WriteBlock& Out, const Names& Name, std::int32_t S, std::int32_t Des, std::int32_t W)
{
    char* P = PutText(Out.Room(LineBytes + 16), "\nSource : V");
    P = Name.Put(P, S);
    P = PutText(P, "\nDestination : V");
    P = Name.Put(P, Des);
    P = PutText(P, "\nWeight : ");
    P = PutInt(P, W);
    *P++ = '\n';
    Out.Advance(P);
}

template <typename Names>
void WriteEdges(WriteBlock& Out, const Graph& G, const Names& Name)
{
    // The vertex numbers from the vertices' places in the block: no vertex record is read.
    for (const Edge* E : G.E) WriteEdgeBlock(Out, Name, G.NumberOf(E->S), G.NumberOf(E->Des), E->W);
}

// Every vertex block of G in index order, written by Write, then the edges when WithEdges; with
// a table of the vertices' names when there is one.
template <typename Names, typename WriteVertex>
void WriteGraphWith(Console& Io, const Graph& G, const Names& Name, WriteVertex&& Write, bool WithEdges)
{
    Lister<Names> L{Io.Out(), &G, Name};
    ListPrefetcher Ahead(G);
    for (std::int32_t I = 0; I < G.NoOfV; ++I) {
        Ahead.Before(I);
        Write(L, *G.V[I]);
    }
    if (WithEdges) WriteEdges(L.Out, G, Name);
}

template <typename WriteVertex>
void WriteGraph(Console& Io, const Graph& G, WriteVertex&& Write, bool WithEdges)
{
    WithNames(G, [&](const auto& Names) { WriteGraphWith(Io, G, Names, Write, WithEdges); });
}

} // namespace

void PrintVertexLines(Console& Io, const Vertex& V, bool WithColor, bool WithWeights, const Graph* G)
{
    WriteVertexLines(Lister<FormattedNames>{Io.Out(), G, {}}, V, WithColor, WithWeights);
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
    WriteVertexDFS(Lister<FormattedNames>{Io.Out(), G, {}}, V);
}

void PrintEdgeData(Console& Io, const Edge& E)
{
    WriteEdgeBlock(Io.Out(), FormattedNames{}, E.S->V, E.Des->V, E.W);
}

void PrintGraphBFS(Console& Io, const Graph& G)
{
    WriteGraph(Io, G, [](const auto& L, const Vertex& V) { WriteVertexLines(L, V, true, true); }, false);
}

void PrintGraphDFS(Console& Io, const Graph& G)
{
    WriteGraph(Io, G, [](const auto& L, const Vertex& V) { WriteVertexDFS(L, V); }, false);
}

void PrintGraphEdges(Console& Io, const Graph& G)
{
    WithNames(G, [&](const auto& Names) { WriteEdges(Io.Out(), G, Names); });
}

void PrintGraphData(Console& Io, const Graph& G)
{
    WriteGraph(Io, G, [](const auto& L, const Vertex& V) { WriteVertexLines(L, V, true, false); }, true);
}

void PrintBuilderGraph(Console& Io, const Graph& G)
{
    WriteGraph(Io, G, [](const auto& L, const Vertex& V) { WriteVertexLines(L, V, false, false); }, true);
}

} // namespace graphs
