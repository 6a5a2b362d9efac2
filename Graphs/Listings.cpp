#include "Listings.hpp"

#include "GraphStorage.hpp"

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
void WriteNeighbours(WriteBlock& Out, const Vertex& V, const Number& N, bool WithWeights, const Graph* G)
{
    Out.Advance(LabelledLine(Out.Room(LineBytes), "Adj", N));
    for (const AdjNode* Node = V.Adj; Node != nullptr; Node = Node->Next) {
        char* P = PutText(Out.Room(LineBytes), " V");
        P = PutInt(P, G != nullptr ? G->Storage->NumberOf(Node->V) : Node->V->V);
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

void WriteEdgeBlock(WriteBlock& Out, std::int32_t S, std::int32_t Des, std::int32_t W)
{
    char* P = PutText(Out.Room(3 * MaxIntBytes + 40), "\nSource : V");
    P = PutInt(P, S);
    P = PutText(P, "\nDestination : V");
    P = PutInt(P, Des);
    P = PutText(P, "\nWeight : ");
    P = PutInt(P, W);
    *P++ = '\n';
    Out.Advance(P);
}

// While vertex I is written, the lists of the vertices a few places on are brought into the
// cache a run at a time: run R of vertex I + (Runs - R) * Spacing, so that by the time a run is
// asked for, the runs before it, through which it is found, have come in.
class ListsAhead {
public:
    static constexpr std::int32_t Spacing = 2;
    static constexpr int Runs = GraphStorage::ListRunsPrefetched;

    explicit ListsAhead(const Graph& G) : G_(G) {}
    void Before(std::int32_t I) const
    {
        for (int R = 0; R < Runs; ++R) {
            std::int64_t J = std::int64_t{I} + (Runs - R) * Spacing;
            if (J < G_.NoOfV) G_.Storage->PrefetchListRun(*G_.V[J], R);
        }
    }

private:
    const Graph& G_;
};

} // namespace

void PrintVertexLines(Console& Io, const Vertex& V, bool WithColor, bool WithWeights, const Graph* G)
{
    WriteBlock& Out = Io.Out();
    Number N(V.V);
    WriteName(Out, N);
    WriteLabelled(Out, "D", N, V.D);
    if (WithColor) WriteColour(Out, V.Color);
    WriteNeighbours(Out, V, N, WithWeights, G);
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
    WriteBlock& Out = Io.Out();
    Number N(V.V);
    WriteName(Out, N);
    WriteLabelled(Out, "D", N, V.DFSd);
    WriteLabelled(Out, "F", N, V.DFSf);
    WriteColour(Out, V.Color);
    WriteNeighbours(Out, V, N, false, G);
}

void PrintEdgeData(Console& Io, const Edge& E)
{
    WriteEdgeBlock(Io.Out(), E.S->V, E.Des->V, E.W);
}

void PrintGraphBFS(Console& Io, const Graph& G)
{
    ListsAhead Ahead(G);
    for (std::int32_t I = 0; I < G.NoOfV; ++I) {
        Ahead.Before(I);
        PrintVertexBFS(Io, *G.V[I], &G);
    }
}

void PrintGraphDFS(Console& Io, const Graph& G)
{
    ListsAhead Ahead(G);
    for (std::int32_t I = 0; I < G.NoOfV; ++I) {
        Ahead.Before(I);
        PrintVertexDFS(Io, *G.V[I], &G);
    }
}

void PrintGraphEdges(Console& Io, const Graph& G)
{
    // The vertex numbers from the vertices' places in the block: no vertex record is read.
    WriteBlock& Out = Io.Out();
    for (const Edge* E : G.E) WriteEdgeBlock(Out, G.Storage->NumberOf(E->S), G.Storage->NumberOf(E->Des), E->W);
}

void PrintGraphData(Console& Io, const Graph& G)
{
    ListsAhead Ahead(G);
    for (std::int32_t I = 0; I < G.NoOfV; ++I) {
        Ahead.Before(I);
        PrintVertexData(Io, *G.V[I], &G);
    }
    PrintGraphEdges(Io, G);
}

void PrintBuilderGraph(Console& Io, const Graph& G)
{
    ListsAhead Ahead(G);
    for (std::int32_t I = 0; I < G.NoOfV; ++I) {
        Ahead.Before(I);
        PrintVertexLines(Io, *G.V[I], false, false, &G);
    }
    PrintGraphEdges(Io, G);
}

} // namespace graphs
