// Dijkstra: single-source shortest distances over the adjacency lists, taking the vertices one by
// one from the vertex min-heap.
// Time: O((V + A) log V) with the repaired heap, O(V^2 + A) with the rebuilt one (A adjacency nodes).
// Memory: the heap's arrays, 8 to 20 bytes a vertex.
// Run it: heappaths examples/heappaths.txt
//
// Every vertex starts at InfinityMarker and the source at 0; every vertex enters the heap and is
// taken from it exactly once, so every vertex ends 'B'. The vertex taken offers its D plus each
// weight to those neighbours that are still 'W' (a neighbour already taken is passed over); its
// own D is read afresh for each node, so a self-loop can lower it mid-walk. Sums follow PathSums.hpp.
// With negative weights the result depends on the order of extraction, ties included. Only D and
// Color are written.
//
// The heap is put back in order after every extraction, the last one included. RebuiltHeap
// (Heap.hpp) rebuilds it in full; RepairedHeap (HeapRepair.hpp) repairs what the step changed and
// leaves the same array after every step. The program's heap is chosen in FastForms.hpp.
//
// Watching: the steps an observer is told of are in DijkstraSteps.hpp.
#pragma once

#include "watch/DijkstraSteps.hpp"
#include "Graph.hpp"
#include "Heap.hpp"
#include "watch/Observer.hpp"
#include "PathSums.hpp"

#include <cstdint>

namespace graphs {

// The search from S, a vertex of G, with the heap Q (RebuiltHeap, RepairedHeap, or either in a
// HeapLookAhead), telling Watch of every step. False, with nothing touched, when the heap's
// arrays cannot be had; afterwards Q.Array() holds the vertices in reverse order of extraction.
template <typename Heap, typename Observer>
bool Dijkstra(Graph& G, Vertex& S, Heap& Q, Observer&& Watch)
{
    if (!Q.Allocate(G)) return false;
    for (std::int32_t I = 0; I < G.NoOfV; ++I) G.V[I]->D = InfinityMarker;
    S.D = 0;
    Q.Initialize(G); // every vertex in the heap: the source, alone at 0, on top
    Watch(HeapBuilt{S, Q.View()});
    while (!Q.IsEmpty()) {
        Vertex* u = Q.ExtractMin();
        Watch(TakenFromHeap{*u, Q.View()});
        for (AdjNode* Pt = u->Adj; Pt != nullptr; Pt = Pt->Next) {
            Vertex* TempV = Pt->V;
            std::int32_t Old = TempV->D;
            if (TempV->Color == 'W' && Relax(TempV->D, u->D, Pt->W)) {
                Q.Lowered(*TempV);
                Watch(DistanceLowered{*u, *TempV, Old, Pt->W});
            } else {
                Watch(NeighbourLeft{*u, *TempV, Pt->W, TempV->Color != 'W'});
            }
        }
        Q.Reorder();
        Watch(HeapRepaired{Q.View()});
        u->Color = 'B';
    }
    return true;
}

} // namespace graphs
