// Dijkstra: single-source shortest-path distances over the adjacency lists, taking the vertices
// one by one from the vertex min-heap, and the whole dialogue of the program heappaths.
//
// Every vertex starts at the infinity marker 2000000000 and the source at 0; every vertex enters
// the heap and is taken from it exactly once, so every vertex ends 'B'. A vertex taken from the
// heap offers its D plus each weight to those neighbours that are still 'W' (a neighbour already
// taken is passed over), reading its own D afresh for each node so that a self-loop can lower it
// mid-walk; then the heap is put back in order, after every extraction, the last one included:
// either by a full rebuild (DijkstraLiteral) or by repairing only the entries that can be out of
// order (Dijkstra), which leaves the same array after every step. With negative weights the
// result therefore depends on the order of extraction, ties included. Only D and Color are
// written; P, DFSd, DFSf and the edge records are left alone.
//
// Sums follow PathSums: formed in 64 bits, a sum above the 32-bit range never lowers a distance
// and one below it is stored as the least 32-bit value, so no sum overflows.
//
// Costs: each adjacency list is walked once. With the full rebuild a run takes time in proportion
// to NoOfV squared plus the adjacency nodes. The repair visits only the new top and each entry
// whose distance the walk lowered, with their ancestors (at most 31 levels each), each visit one
// MinHeapify: a logarithmic number of visits per lowered distance instead of a pass over the
// whole heap, so a large sparse graph runs in little more than the time of its walk. Memory: the
// heap array (8 bytes a vertex) and, for the repair, the position array and a work array of the
// indices one step repairs (4 bytes a vertex each). When any of them cannot be had,
// the program says so on the error stream and ends with status 1.
#pragma once

#include "Console.hpp"
#include "GraphLibrary.hpp"

#include <cstdint>
#include <memory>

namespace graphs {

// Sets every D to the marker and S's to 0, and builds the heap of all vertices. Null when the
// heap array cannot be had.
std::unique_ptr<Vertex*[]> StartDijkstra(Graph& G, Vertex& S);

// Applies the relaxation test to every node of u's adjacency list, in list order.
void RelaxAdjacent(Vertex& U);

// One round of the search: takes the next vertex from the heap, relaxes its neighbours, rebuilds
// the heap and colours the vertex 'B'. Gives the vertex taken; the heap must not be empty.
Vertex* DijkstraStep(Vertex** Q);

// What the repairing search keeps beside the heap array: Pos[v] is the index of vertex number v
// in Q; Work has room for the indices one extraction must repair.
struct HeapTracking {
    std::unique_ptr<std::int32_t[]> Pos;
    std::unique_ptr<std::int32_t[]> Work;
};

// Allocates and fills T for the heap Q of every vertex of G. False when an array cannot be had.
bool StartTracking(const Graph& G, Vertex* const* Q, HeapTracking& T);

// DijkstraStep with the rebuild replaced by the repair of the new top and of the entries whose
// distance was lowered; leaves Q, HeapSize and every vertex exactly as DijkstraStep would.
Vertex* DijkstraRepairStep(Vertex** Q, HeapTracking& T);

// The whole search from S, a vertex of G, by repairing steps. Gives the heap array, which then
// holds the vertices in reverse order of extraction; null, with no search done, when an array
// cannot be had.
std::unique_ptr<Vertex*[]> Dijkstra(Graph& G, Vertex& S);

// The same search with a full rebuild after every extraction: the same result, far slower on
// large graphs; kept as the reference the repair is checked against.
std::unique_ptr<Vertex*[]> DijkstraLiteral(Graph& G, Vertex& S);

// The whole program: 0 after the listing; 1 when there is no graph, no source index in range, or
// no room for the heap or its positions.
int HeappathsMain(Console& Io);

} // namespace graphs
