// BellmanFord: single-source shortest distances by repeated relaxation of the edge records, with
// a report of any cycle of negative total weight.
// Time: O(V E): at most V - 1 passes of E tests, and a check pass.  Memory: 4 bytes a vertex.
// Run it: relaxpaths examples/relaxpaths.txt
//
// The passes read only the edge array E, in array order, each edge in the direction in which it
// was entered (also in an undirected graph), and write only D: colours stay 'W' and no
// predecessor is kept. Every vertex starts at InfinityMarker, an ordinary value in every sum
// (PathSums.hpp), so unreached vertices take part too and a negative cycle anywhere in the graph
// is found, whether the source reaches it or not. A pass that changes nothing leaves nothing for
// any later pass or the check to change, so the passes stop there: the distances and the verdict
// are those of all NoOfV - 1 passes.
//
// The distances live in the records themselves (RecordDistances) or in a DistanceArray during the
// passes (PassDistances.hpp): the same relaxations either way; the program's are chosen in
// FastForms.hpp. The check pass cannot see a negative cycle whose distances have sunk to the
// least 32-bit value; then, and only then, the exact search of ExactCycleSearch.hpp decides.
// NegativeCycle.hpp names the cycle.
//
// Watching: the steps an observer is told of are in BellmanFordSteps.hpp.
#pragma once

#include "watch/BellmanFordSteps.hpp"
#include "ExactCycleSearch.hpp"
#include "Graph.hpp"
#include "watch/Observer.hpp"
#include "speed/PassDistances.hpp"
#include "PathSums.hpp"

#include <cstddef>
#include <cstdint>
#include <new>

namespace graphs {

// The check pass over the records: 1 at the first edge that could still be relaxed, else 0.
template <typename Observer>
std::int32_t CheckPass(const Graph& G, Observer&& Watch);

// Sets every D from the source S (a vertex of G): 1 when a cycle of negative total weight exists,
// else 0; D holds the distance estimates either way. Throws std::bad_alloc, with nothing touched,
// when the distances cannot be had (and when the exact search is needed and cannot be had).
template <typename Distances, typename Observer>
std::int32_t BellmanFord(Graph& G, Vertex& S, Distances& D, Observer&& Watch)
{
    if (!D.Start(G, S)) throw std::bad_alloc();
    Watch(RelaxationStarted{S, G.NoOfV > 1 ? G.NoOfV - 1 : 0});
    for (std::int32_t Pass = 1; Pass < G.NoOfV; ++Pass) {
        Watch(PassBegun{Pass});
        bool Changed = false;
        std::size_t K = 0; // E's number in the order entered, from 0
        for (Edge* E : G.E) {
            std::int32_t Old = D.Of(E->Des);
            std::int32_t From = D.Of(E->S);
            if (Relax(D.Of(E->Des), D.Of(E->S), E->W)) {
                Changed = true;
                Watch(EdgeLowered{Pass, static_cast<std::int32_t>(K), G.NumberOf(E->S), G.NumberOf(E->Des), E->W, From, Old, D.Of(E->Des)});
            } else {
                Watch(EdgeKept{Pass, static_cast<std::int32_t>(K), G.NumberOf(E->S), G.NumberOf(E->Des), E->W, From, Old});
            }
            ++K;
        }
        Watch(PassEnded{Pass, Changed});
        if (!Changed) break;
    }
    D.StoreInto(G);
    return CheckPass(G, Watch);
}

// True when the tail's D plus the weight lies below the 32-bit range, so that the shared rule
// offers the least 32-bit value instead of the sum itself.
inline bool SumBelowRange(const Edge& E)
{
    return std::int64_t{E.S->D} + E.W < INT32_MIN;
}

template <typename Observer>
std::int32_t CheckPass(const Graph& G, Observer&& Watch)
{
    bool BelowRange = false;
    Watch(CheckBegun{});
    std::int32_t K = 0; // E's number in the order entered, from 0
    for (const Edge* E : G.E) {
        if (CanRelax(E->Des->D, E->S->D, E->W)) {
            Watch(CheckFoundEdge{K});
            return 1;
        }
        Watch(CheckKept{K});
        BelowRange = BelowRange || SumBelowRange(*E);
        ++K;
    }
    Watch(CheckFoundNone{BelowRange});
    if (!BelowRange) return 0;
    ExactCycleSearch Exact = SearchNegativeCycleExact(G);
    Watch(ExactSearchDone{Exact});
    return Exact.Found ? 1 : 0;
}

} // namespace graphs
