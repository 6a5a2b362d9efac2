// DepthFirstSearch: the depth-first search over the whole graph, which gives every vertex a
// discovery time (DFSd), a finish time (DFSf), a predecessor (P) and the colour 'B'.
//
// Time: O(V + A) (A adjacency nodes)  Memory: O(V)
//
// Order. Search trees start at every vertex still white when its turn comes in index order; a
// visit walks its adjacency list from the head and visits each neighbour that is white when the
// walk reaches it, passing grey and black ones by. Time, the process-wide clock, is set to 0 by
// DFS, and every discovery and every finish first adds 1 to it and then stamps the vertex.
//
// Depth. The visits are nested exactly as a recursive visit would nest them, but they are kept
// on an explicit stack of open visits, each entry remembering the vertex and the next node of
// its adjacency list to look at, so a chain of any length needs no call-stack frame per open
// visit. The stack has room for NoOfV entries (16 bytes each): every vertex enters it once.
//
// Costs. Time in proportion to NoOfV plus the number of adjacency nodes; memory for the stack.
// Limits. Time reaches 2 x NoOfV, so a graph of more than MaxDFSVertices vertices is refused
// before anything is touched, and so is one whose stack cannot be had.
//
// Watching. The search reports its steps to an observer (Observer.hpp), as they happen:
// VertexDiscovered when a vertex has its discovery time (its P set, null for a root),
// EdgeExamined for every node of a list as the walk reaches it, with the class of the edge, and
// VertexFinished when a vertex has its finish time. A tree edge is examined just before the
// discovery it leads to. The plain functions are these with NullObserver.
//
// Edge classes. In a directed graph: tree (the neighbour is white), back (grey: an open visit,
// the vertex itself included), forward (black, discovered after the vertex: a descendant) or
// cross (black, discovered before it). In an undirected graph each edge stands in both lists and
// is examined from both ends; it is classed at its first sight, as tree or back, and its second
// sight says which it was: the tree edge seen again from the child (the neighbour is the grey
// parent), or the back edge seen again from the ancestor (the neighbour is black by then).
#pragma once

#include "Graph.hpp"
#include "Observer.hpp"

#include <cstdint>
#include <memory>
#include <new>
#include <span>

namespace graphs {

// The search clock: the last time stamped. 0 when the process starts.
extern std::int32_t Time;

// The largest vertex count whose times, up to 2 x NoOfV, fit in 32 signed bits.
inline constexpr std::int32_t MaxDFSVertices = INT32_MAX / 2;

// A visit that has begun and not yet finished: its vertex, and the node of its adjacency list
// that the walk looks at next (null once the walk is at the end of the list).
struct OpenVisit {
    Vertex* U;
    const AdjNode* Next;
};

enum class DFSResult {
    Done,            // every vertex visited
    TooManyVertices, // more than MaxDFSVertices; the graph is untouched
    OutOfMemory      // the stack of open visits cannot be had; the graph is untouched
};

// The whole search: every vertex white with no predecessor, Time 0, then a visit from every
// vertex still white, in index order.
DFSResult DFS(Graph& G);

// Visits u, which is white, and everything that the visit reaches, exactly as the recursive
// visit does. Open is the stack of open visits, with room for as many entries as there are
// white vertices (NoOfV will do). G is the graph u belongs to; the visit itself reads only u and
// the vertices reached from it.
void DFSVisit(Graph& G, Vertex& u, std::span<OpenVisit> Open);

// ---- the watched search ----------------------------------------------------------------------

enum class EdgeClass : char {
    Tree,
    Back,
    Forward,
    Cross,
    TreeAgain, // undirected: the tree edge, seen from the child
    BackAgain, // undirected: a back edge, seen from the ancestor
};

// The class of the edge from U, whose visit is open, to its neighbour V, as the walk of U's list
// reaches it (see above).
inline EdgeClass ClassOfEdge(const Graph& G, const Vertex& U, const Vertex& V)
{
    if (V.Color == 'W') return EdgeClass::Tree;
    if (G.Dir != 0) {
        if (V.Color == 'G') return EdgeClass::Back;
        return V.DFSd > U.DFSd ? EdgeClass::Forward : EdgeClass::Cross;
    }
    if (V.Color == 'G') return &V == U.P ? EdgeClass::TreeAgain : EdgeClass::Back;
    return EdgeClass::BackAgain;
}

// U has its discovery time U.DFSd; U.P is the vertex it was discovered from, null for a root.
struct VertexDiscovered {
    const Vertex& U;
};

struct EdgeExamined {
    const Vertex& U;
    const Vertex& V;
    EdgeClass Class;
};

// U has its finish time U.DFSf.
struct VertexFinished {
    const Vertex& U;
};

namespace detail {

// Top is the number of open visits; u's visit opens with the walk at the head of its list.
template <typename Observer>
void Discover(Vertex& u, std::span<OpenVisit> Open, std::size_t& Top, Observer&& Watch)
{
    ++Time;
    u.DFSd = Time;
    u.Color = 'G';
    Open[Top++] = OpenVisit{&u, u.Adj};
    Watch(VertexDiscovered{u});
}

template <typename Observer>
void Finish(Vertex& u, Observer&& Watch)
{
    u.Color = 'B';
    ++Time;
    u.DFSf = Time;
    Watch(VertexFinished{u});
}

} // namespace detail

template <typename Observer>
void DFSVisit(Graph& G, Vertex& u, std::span<OpenVisit> Open, Observer&& Watch)
{
    std::size_t Top = 0;
    detail::Discover(u, Open, Top, Watch);
    while (Top > 0) {
        OpenVisit& Visit = Open[Top - 1];
        // Go on with the walk where it stands: a neighbour's colour counts at the moment the walk
        // reaches it, which is after every earlier neighbour's visit has finished.
        const AdjNode* Node = Visit.Next;
        while (Node != nullptr && Node->V->Color != 'W') {
            Watch(EdgeExamined{*Visit.U, *Node->V, ClassOfEdge(G, *Visit.U, *Node->V)});
            Node = Node->Next;
        }
        if (Node == nullptr) {
            detail::Finish(*Visit.U, Watch);
            --Top;
            continue;
        }
        Visit.Next = Node->Next;
        Vertex& Neighbour = *Node->V;
        Watch(EdgeExamined{*Visit.U, Neighbour, EdgeClass::Tree});
        Neighbour.P = Visit.U;
        detail::Discover(Neighbour, Open, Top, Watch); // the nested visit; the walk of Visit waits for it
    }
}

template <typename Observer>
DFSResult DFS(Graph& G, Observer&& Watch)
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
        if (G.V[I]->Color == 'W') DFSVisit(G, *G.V[I], Open, Watch);
    return DFSResult::Done;
}

} // namespace graphs
