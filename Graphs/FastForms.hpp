// FastForms: the forms of the heap, the queue and the passes' distances that the programs run
// with, chosen here, where the programs are put together (Programs.cpp), and the programs' searches
// with them, watched or not.
// Time and Memory: those of the forms (each one's header says them).
//
// Each algorithm's header holds the algorithm as the textbook states it and takes its structure
// as a parameter; the plain forms stand beside it (RebuiltHeap, PlainQueue, RecordDistances), the
// fast ones in speed/. A build for the benchmark can leave a technique out (Techniques.hpp): its
// form is then the plain one. Every form gives the same results step for step, which the tests
// of each algorithm check on random graphs.
#pragma once

#include "BellmanFord.hpp"
#include "BreadthFirstSearch.hpp"
#include "Dijkstra.hpp"
#include "speed/HeapLookAhead.hpp"
#include "speed/HeapRepair.hpp"
#include "speed/PassDistances.hpp"
#include "speed/QueueLookAhead.hpp"
#include "speed/Techniques.hpp"

#include <cstdint>
#include <type_traits>

namespace graphs {

using RepairedOrRebuilt = std::conditional_t<technique::HeapRepair, RepairedHeap, RebuiltHeap>;
using ProgramHeap = std::conditional_t<technique::HeapLookAhead, HeapLookAhead<RepairedOrRebuilt>, RepairedOrRebuilt>;
using ProgramQueue = std::conditional_t<technique::QueueLookAhead, LookAheadQueue, PlainQueue>;
using ProgramDistances = std::conditional_t<technique::PassDistances, DistanceArray, RecordDistances>;

// The program's searches, watched by Watch. Dijkstra: false when the heap cannot be had;
// BellmanFord: 1 for a negative cycle, and std::bad_alloc when the distances cannot be had.
template <typename Observer>
bool Dijkstra(Graph& G, Vertex& S, Observer&& Watch)
{
    ProgramHeap Q;
    return Dijkstra(G, S, Q, Watch);
}

template <typename Observer>
void BFS(Console& Io, Graph& G, Vertex* S, Observer&& Watch)
{
    ProgramQueue Q;
    BFS(Io, G, S, Q, Watch);
}

template <typename Observer>
std::int32_t BellmanFord(Graph& G, Vertex& S, Observer&& Watch)
{
    ProgramDistances D;
    return BellmanFord(G, S, D, Watch);
}

// The same, watched by nobody.
bool Dijkstra(Graph& G, Vertex& S);
void BFS(Console& Io, Graph& G, Vertex* S);
std::int32_t BellmanFord(Graph& G, Vertex& S);

} // namespace graphs
