// BreadthFirstSearch: the breadth-first search from a source vertex, over the vertex queue.
// Time: O(V + A) (A adjacency nodes).  Memory: one queue array of NoOfV references, 8 bytes a vertex.
// Run it: levelwalk examples/levelwalk.txt
//
// BFS gives every vertex reached from the source its depth D (the least number of edges on a
// path that follows the adjacency lists), its predecessor P and colour 'B'; every other vertex
// keeps InfinityMarker, no predecessor and colour 'W'. Weights play no part. Neighbours are
// reached in adjacency-list order, and a vertex enters the queue only while it is white, so each
// vertex is queued and its list walked at most once. Depths stay below NoOfV, so D + 1 never
// overflows.
//
// The queue array is taken without throwing. When it cannot be had, Enqueue is handed a null
// array, reports "\nNULL Queue was passed." and the search ends at once: the source stays 'G' at
// depth 0, the other vertices stay white, and the listing follows as usual.
//
// Watching: the steps an observer is told of are in BreadthFirstSearchSteps.hpp.
#pragma once

#include "BreadthFirstSearchSteps.hpp"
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

// Searches G from its vertex S, overwriting D, Color and P of every vertex, telling Watch of
// every step.
template <typename Observer>
void BFS(Console& Io, Graph& G, Vertex* S, Observer&& Watch)
{
    for (std::int32_t I = 0; I < G.NoOfV; ++I) {
        G.V[I]->Color = 'W';
        G.V[I]->D = InfinityMarker;
        G.V[I]->P = nullptr;
    }
    S->Color = 'G';
    S->D = 0;
    std::unique_ptr<Vertex*[]> Q = AllocateQueue(G.NoOfV);
    InitializeQ(G.NoOfV);
    Enqueue(Io, Q.get(), S);
    Watch(SearchStarted{*S, ViewQueue(Q.get())});
    while (IsEmptyQ() == 0) {
        Vertex* u = Dequeue(Q.get());
        Watch(TakenFromQueue{*u});
        for (AdjNode* Pt = u->Adj; Pt != nullptr; Pt = Pt->Next) {
            Vertex* V = Pt->V;
            if (V->Color != 'W') continue;
            V->Color = 'G';
            V->D = u->D + 1;
            V->P = u;
            Enqueue(Io, Q.get(), V);
            Watch(VertexReached{*u, *V});
        }
        u->Color = 'B';
        Watch(StepFinished{*u, ViewQueue(Q.get())});
    }
}

// The program's search, nobody watching.
void BFS(Console& Io, Graph& G, Vertex* S);

} // namespace graphs
