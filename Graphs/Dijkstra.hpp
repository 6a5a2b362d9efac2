// Dijkstra: single-source shortest-path distances over the adjacency lists, taking the vertices
// one by one from the vertex min-heap (Heap.hpp).
//
// Time: O((V + A) log V) with the repair, O(V^2 + A) with the full rebuild (A adjacency nodes)
// Memory: O(V)
//
// Every vertex starts at InfinityMarker and the source at 0; every vertex enters the heap and is
// taken from it exactly once, so every vertex ends 'B'. A vertex taken from the heap offers its D
// plus each weight to those neighbours that are still 'W' (a neighbour already taken is passed
// over), reading its own D afresh for each node so that a self-loop can lower it mid-walk; the
// sums follow PathSums.hpp. Then the heap is put back in order, after every extraction, the last
// one included: by a full rebuild (DijkstraLiteral) or by repairing only the entries that can be
// out of order (Dijkstra), which leaves the same array after every step. With negative weights
// the result therefore depends on the order of extraction, ties included. Only D and Color are
// written; P, DFSd, DFSf and the edge records are left alone.
//
// The repair visits only the new top and each entry whose distance the walk lowered, with those
// of their ancestors whose order can have changed (at most 31 levels each), each visit one
// MinHeapify: a logarithmic number of visits per lowered distance instead of a pass over the
// whole heap. Its comparisons read keys kept
// beside the heap entries, equal to the records' D, instead of a vertex record each: the same
// comparisons, so the same order, ties included. Memory: the heap array (8 bytes a vertex) and,
// for the repair, a position array, a key array and a work array (4 bytes a vertex each), all
// taken before anything is touched.
//
// Watching. The repairing search reports its steps to an observer (Observer.hpp), in this order:
// HeapBuilt once, when every vertex is in the heap and the source at the top; then, for every
// round, TakenFromHeap, for each node of the list in list order one DistanceLowered (the
// neighbour was lowered) or one NeighbourPassed (left alone, and why), and HeapRepaired once
// the heap is back in order (the vertex taken turns 'B' right after). The
// plain Dijkstra and DijkstraRepairStep are these with NullObserver; DijkstraLiteral is not
// watched.
#pragma once

#include "Graph.hpp"
#include "Heap.hpp"
#include "Observer.hpp"
#include "PathSums.hpp"

#include <cstdint>
#include <memory>

namespace graphs {

// Sets every D to the marker and S's to 0, and fills and builds the heap Q of all vertices.
void StartDijkstra(Graph& G, Vertex& S, Vertex** Q);

// Applies the relaxation test to every node of u's adjacency list, in list order.
void RelaxAdjacent(Vertex& U);

// One round of the search: takes the next vertex from the heap, relaxes its neighbours, rebuilds
// the heap and colours the vertex 'B'. Gives the vertex taken; the heap must not be empty.
Vertex* DijkstraStep(Vertex** Q);

// What the repairing search keeps beside the heap array: Keys[i], the D of Q[i]; Pos[v], the
// index of vertex number v in Q; Work, room for the indices one extraction must repair.
struct HeapTracking {
    std::unique_ptr<std::int32_t[]> Keys;
    std::unique_ptr<std::int32_t[]> Pos;
    std::unique_ptr<std::int32_t[]> Work;
    const GraphStorage* Storage = nullptr;
    HeapIndex Index() const { return HeapIndex{Keys.get(), Pos.get(), Storage}; }
};

// Allocates the arrays of T for a graph of NoOfV vertices; false when one cannot be had.
bool AllocateTracking(const Graph& G, HeapTracking& T);

// DijkstraStep with the rebuild replaced by the repair of the new top and of the entries whose
// distance was lowered; leaves Q, HeapSize and every vertex exactly as DijkstraStep would. T must
// hold the keys and positions of Q (GraphHeapPositions).
Vertex* DijkstraRepairStep(Vertex** Q, HeapTracking& T);

// The whole search from S, a vertex of G, by repairing steps. Gives the heap array, which then
// holds the vertices in reverse order of extraction; null, with nothing touched (no D, no colour,
// no HeapSize), when an array cannot be had.
std::unique_ptr<Vertex*[]> Dijkstra(Graph& G, Vertex& S);

// The same search with a full rebuild after every extraction: the same result, far slower on
// large graphs; kept as the reference the repair is checked against.
std::unique_ptr<Vertex*[]> DijkstraLiteral(Graph& G, Vertex& S);

// ---- the watched search ----------------------------------------------------------------------

struct HeapBuilt {
    const Vertex& Source;
    HeapView Heap;
};

// U has just left the heap, with the distance U.D.
struct TakenFromHeap {
    const Vertex& U;
};

// U's walk lowered V from Old to V.D by the adjacency node of weight W.
struct DistanceLowered {
    const Vertex& U;
    const Vertex& V;
    std::int32_t Old;
    std::int32_t W;
};

// Why U's walk left the neighbour V alone.
enum class PassedBy : char {
    Taken,    // V had left the heap already: the test does not apply
    NotLower, // U.D + W did not lower V.D
};

// U's walk came to the neighbour V by an adjacency node of weight W and changed nothing.
struct NeighbourPassed {
    const Vertex& U;
    const Vertex& V;
    std::int32_t W;
    PassedBy Why;
};

struct HeapRepaired {
    HeapView Heap;
};

namespace detail {

// The relaxation test over u's adjacency list; Lowered(v) and the observer are told of every
// neighbour whose D the test lowered, the observer also of every other.
template <typename OnLowered, typename Observer>
void RelaxAdjacentNoting(Vertex& U, OnLowered&& Lowered, Observer&& Watch)
{
    for (AdjNode* Pt = U.Adj; Pt != nullptr; Pt = Pt->Next) {
        Vertex* TempV = Pt->V;
        if (TempV->Color != 'W') {
            Watch(NeighbourPassed{U, *TempV, Pt->W, PassedBy::Taken});
            continue;
        }
        std::int32_t Old = TempV->D;
        if (Relax(TempV->D, U.D, Pt->W)) {
            Lowered(*TempV);
            Watch(DistanceLowered{U, *TempV, Old, Pt->W});
        } else {
            Watch(NeighbourPassed{U, *TempV, Pt->W, PassedBy::NotLower});
        }
    }
}

} // namespace detail

template <typename Observer>
Vertex* DijkstraRepairStep(Vertex** Q, HeapTracking& T, Observer&& Watch)
{
    const HeapIndex Index = T.Index();
    std::int32_t* Work = T.Work.get();
    Vertex* U = GraphExtractMinTracked(Q, Index);
    Watch(TakenFromHeap{*U});
    // Only live entries count: u itself, lowered by its own self-loop, now sits just past the
    // live part.
    std::int32_t Count = 0;
    detail::RelaxAdjacentNoting(
        *U,
        [&](Vertex& TempV) {
            std::int32_t At = Index.Pos[TempV.V];
            if (At >= HeapSize) return;
            Index.Keys[At] = TempV.D;
            Work[Count++] = At;
        },
        Watch);
    GraphRepairHeap(Q, Index, Work, Count);
    Watch(HeapRepaired{ViewHeap(Q)});
    U->Color = 'B';
    return U;
}

template <typename Observer>
std::unique_ptr<Vertex*[]> Dijkstra(Graph& G, Vertex& S, Observer&& Watch)
{
    std::unique_ptr<Vertex*[]> Q = AllocateHeap(G);
    HeapTracking T;
    if (!Q || !AllocateTracking(G, T)) return nullptr;
    StartDijkstra(G, S, Q.get());
    GraphHeapPositions(G, Q.get(), T.Index());
    Watch(HeapBuilt{S, ViewHeap(Q.get())});
    while (IsEmptyHeap() == 0) DijkstraRepairStep(Q.get(), T, Watch);
    return Q;
}

} // namespace graphs
