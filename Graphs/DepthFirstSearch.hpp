// DepthFirstSearch: the depth-first search over the whole graph, which gives every vertex a
// discovery time (DFSd), a finish time (DFSf), a predecessor (P) and the colour 'B'.
// Time: O(V + A) (A adjacency nodes).  Memory: the stack of open visits, 16 bytes a vertex.
// Run it: timewalk examples/timewalk.txt
//
// Search trees start at every vertex still white when its turn comes in index order; a visit
// walks its adjacency list from the head and visits each neighbour that is white when the walk
// reaches it, passing grey and black ones by. Time, the process-wide clock, is set to 0 by DFS,
// and every discovery and every finish first adds 1 to it and then stamps the vertex.
//
// Depth: the visits nest exactly as the recursive visit nests them, but they are kept on an
// explicit stack of open visits, so a chain of any length needs no call-stack frame per open
// visit. Limits: Time reaches 2 x NoOfV, so a graph of more than MaxDFSVertices vertices is
// refused before anything is touched, and so is one whose stack cannot be had.
//
// Watching: the steps an observer is told of are in DepthFirstSearchSteps.hpp.
#pragma once

#include "watch/DepthFirstSearchSteps.hpp"
#include "Graph.hpp"
#include "watch/Observer.hpp"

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

template <typename Observer>
void DFSVisit(Graph& G, Vertex& u, std::span<OpenVisit> Open, Observer&& Watch);

// The whole search: every vertex white with no predecessor, Time 0, then a visit from every
// vertex still white, in index order.
template <typename Observer>
DFSResult DFS(Graph& G, Observer&& Watch)
{
    if (G.NoOfV > MaxDFSVertices) return DFSResult::TooManyVertices;
    std::size_t Count = G.NoOfV > 0 ? static_cast<std::size_t>(G.NoOfV) : 0;
    std::unique_ptr<OpenVisit[]> Stack(Count > 0 ? new (std::nothrow) OpenVisit[Count] : nullptr);
    if (Count > 0 && !Stack) return DFSResult::OutOfMemory;

    for (std::int32_t I = 0; I < G.NoOfV; ++I) {
        G.V[I]->Color = 'W';
        G.V[I]->P = nullptr;
    }
    Time = 0;
    for (std::int32_t I = 0; I < G.NoOfV; ++I)
        if (G.V[I]->Color == 'W') DFSVisit(G, *G.V[I], std::span<OpenVisit>(Stack.get(), Count), Watch);
    return DFSResult::Done;
}

// Visits u, which is white, and everything that the visit reaches, as the recursive visit does:
//
//   DFSVisit(u): Time += 1; u.DFSd = Time; u.Color = 'G'
//                for each neighbour v in u's list: if v is 'W': v.P = u; DFSVisit(v)
//                u.Color = 'B'; Time += 1; u.DFSf = Time
//
// Open is the stack of open visits, with room for as many entries as there are white vertices
// (NoOfV will do); each entry remembers where its walk stands while a nested visit runs.
template <typename Observer>
void DFSVisit(Graph& G, Vertex& u, std::span<OpenVisit> Open, Observer&& Watch)
{
    std::size_t Top = 0;
    auto Discover = [&](Vertex& V) {
        ++Time;
        V.DFSd = Time;
        V.Color = 'G';
        Open[Top++] = OpenVisit{&V, V.Adj};
        Watch(VertexDiscovered{V});
    };
    auto Finish = [&](Vertex& V) {
        V.Color = 'B';
        ++Time;
        V.DFSf = Time;
        Watch(VertexFinished{V});
    };
    Discover(u);
    while (Top > 0) {
        OpenVisit& Visit = Open[Top - 1];
        // The walk goes on where it stands: a neighbour's colour counts as the walk reaches it,
        // after every earlier neighbour's visit has finished.
        const AdjNode* Pt = Visit.Next;
        while (Pt != nullptr && Pt->V->Color != 'W') {
            Watch(EdgeExamined{*Visit.U, *Pt->V, ClassOfEdge(G, *Visit.U, *Pt->V)});
            Pt = Pt->Next;
        }
        if (Pt == nullptr) {
            Finish(*Visit.U);
            --Top;
            continue;
        }
        Visit.Next = Pt->Next;
        Watch(EdgeExamined{*Visit.U, *Pt->V, EdgeClass::Tree});
        Pt->V->P = Visit.U;
        Discover(*Pt->V); // the nested visit; the walk of Visit waits for it
    }
}

// The program's search, nobody watching.
DFSResult DFS(Graph& G);
void DFSVisit(Graph& G, Vertex& u, std::span<OpenVisit> Open);

} // namespace graphs
