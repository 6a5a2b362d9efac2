// BreadthFirstSearch: the breadth-first search from a source vertex, over the vertex queue.
//
// Time: O(V + A) (A adjacency nodes)  Memory: O(V)
//
// BFS gives every vertex reached from the source its depth D (the least number of edges on a
// path that follows the adjacency lists), its predecessor P and colour 'B'; every other vertex
// keeps InfinityMarker, no predecessor and colour 'W'. Weights play no part. Neighbours are
// reached in adjacency-list order, and a vertex enters the queue only while it is white, so each
// vertex is queued and its list walked at most once. Depths stay below NoOfV, so D + 1 never
// overflows.
//
// Memory: one queue array of NoOfV references (8 bytes a vertex) per search, freed when the
// search returns, taken without throwing. When it cannot be had, Enqueue is handed a null array,
// reports "\nNULL Queue was passed." and the search ends at once: the source stays 'G' at depth 0
// and the other vertices stay white, and the listing follows as usual.
//
// Watching. The search reports its steps to an observer (Observer.hpp), in this order:
// SearchStarted once the source is queued (or refused, with a null array); then, for every
// vertex taken from the queue, TakenFromQueue, one VertexReached for each white neighbour, in
// list order, once it is grey with its D and P and queued, and StepFinished once the vertex is
// 'B'. The events carry a view of the queue (Queue.hpp) as it then stands. The plain functions
// are these with NullObserver.
#pragma once

#include "Console.hpp"
#include "Graph.hpp"
#include "Observer.hpp"
#include "Queue.hpp"

#include <cstdint>
#include <memory>

namespace graphs {

// A queue array of Slots references, from the free store without throwing: null when it cannot
// be had.
std::unique_ptr<Vertex*[]> AllocateQueue(std::int32_t Slots);

// The two halves of a search over a queue array Q of at least NoOfV slots (or null), so that a
// search can be followed step by step. StartSearch whitens every vertex (marker depth, no
// predecessor), makes S grey at depth 0, empties the queue to NoOfV slots and queues S.
// SearchStep takes the next vertex from the queue, reaches its white neighbours, finishes it
// ('B') and gives it (null when the queue was empty); the search is over when IsEmptyQ gives 1.
void StartSearch(Console& Io, Graph& G, Vertex* S, Vertex** Q);
Vertex* SearchStep(Console& Io, Vertex** Q);

// Searches G from its vertex S, overwriting D, Color and P of every vertex.
void BFS(Console& Io, Graph& G, Vertex* S);

// ---- the watched search ----------------------------------------------------------------------

struct SearchStarted {
    const Vertex& Source;
    QueueView Queue;
};

struct TakenFromQueue {
    const Vertex& U;
};

// V, a white neighbour of U, is now grey with depth V.D and predecessor U, at the queue's rear.
struct VertexReached {
    const Vertex& U;
    const Vertex& V;
};

// U is 'B'; Queue is what the search goes on with.
struct StepFinished {
    const Vertex& U;
    QueueView Queue;
};

namespace detail {

// Reaches every white neighbour of U, in list order, one level deeper than U.
template <typename Observer>
void VisitNeighbours(Console& Io, Vertex** Q, Vertex* U, Observer&& Watch)
{
    for (AdjNode* Pt = U->Adj; Pt != nullptr; Pt = Pt->Next) {
        Vertex* Next = Pt->V;
        if (Next->Color != 'W') continue;
        Next->Color = 'G';
        Next->D = U->D + 1;
        Next->P = U;
        Enqueue(Io, Q, Next);
        Watch(VertexReached{*U, *Next});
    }
}

} // namespace detail

template <typename Observer>
void StartSearch(Console& Io, Graph& G, Vertex* S, Vertex** Q, Observer&& Watch)
{
    for (std::int32_t I = 0; I < G.NoOfV; ++I) {
        Vertex* V = G.V[I];
        V->Color = 'W';
        V->D = InfinityMarker;
        V->P = nullptr;
    }
    S->Color = 'G';
    S->D = 0;
    InitializeQ(G.NoOfV);
    Enqueue(Io, Q, S);
    Watch(SearchStarted{*S, ViewQueue(Q)});
}

template <typename Observer>
Vertex* SearchStep(Console& Io, Vertex** Q, Observer&& Watch)
{
    Vertex* U = Dequeue(Q);
    if (U == nullptr) return nullptr;
    Watch(TakenFromQueue{*U});
    detail::VisitNeighbours(Io, Q, U, Watch);
    U->Color = 'B';
    Watch(StepFinished{*U, ViewQueue(Q)});
    return U;
}

template <typename Observer>
void BFS(Console& Io, Graph& G, Vertex* S, Observer&& Watch)
{
    std::unique_ptr<Vertex*[]> Q = AllocateQueue(G.NoOfV);
    StartSearch(Io, G, S, Q.get(), Watch);
    while (IsEmptyQ() == 0) SearchStep(Io, Q.get(), Watch);
}

} // namespace graphs
