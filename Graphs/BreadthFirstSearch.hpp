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
// The queue is taken as a parameter: PlainQueue (Queue.hpp) is InitializeQ, Enqueue and Dequeue
// over an array as they stand; LookAheadQueue (QueueLookAhead.hpp) is the same queue that also
// brings the records of the vertices a few places on into the cache. The program's queue is
// chosen in FastForms.hpp.
//
// Watching: the steps an observer is told of are in BreadthFirstSearchSteps.hpp.
#pragma once

#include "watch/BreadthFirstSearchSteps.hpp"
#include "console/Console.hpp"
#include "Graph.hpp"
#include "watch/Observer.hpp"
#include "Queue.hpp"

#include <cstdint>

namespace graphs {

// Searches G from its vertex S with the queue Q (PlainQueue or LookAheadQueue), overwriting D,
// Color and P of every vertex, telling Watch of every step.
template <typename Queue, typename Observer>
void BFS(Console& Io, Graph& G, Vertex* S, Queue& Q, Observer&& Watch)
{
    for (std::int32_t I = 0; I < G.NoOfV; ++I) {
        G.V[I]->Color = 'W';
        G.V[I]->D = InfinityMarker;
        G.V[I]->P = nullptr;
    }
    S->Color = 'G';
    S->D = 0;
    Q.Allocate(G); // the array, or none
    InitializeQ(G.NoOfV);
    Q.Enqueue(Io, S);
    Watch(SearchStarted{*S, Q.View()});
    while (IsEmptyQ() == 0) {
        Vertex* u = Q.Dequeue();
        Watch(TakenFromQueue{*u, Q.View()});
        for (AdjNode* Pt = u->Adj; Pt != nullptr; Pt = Pt->Next) {
            Vertex* V = Pt->V;
            if (V->Color != 'W') {
                Watch(NeighbourSeen{*u, *V});
                continue;
            }
            V->Color = 'G';
            V->D = u->D + 1;
            V->P = u;
            Q.Enqueue(Io, V);
            Watch(VertexReached{*u, *V, Q.View()});
        }
        u->Color = 'B';
        Watch(StepFinished{*u, Q.View()});
    }
}

} // namespace graphs
