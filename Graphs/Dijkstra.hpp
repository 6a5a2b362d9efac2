// Dijkstra: single-source shortest-path distances over the adjacency lists, taking the vertices
// one by one from the vertex min-heap, and the whole dialogue of the program heappaths.
//
// Every vertex starts at the infinity marker 2000000000 and the source at 0; every vertex enters
// the heap and is taken from it exactly once, so every vertex ends 'B'. A vertex taken from the
// heap offers its D plus each weight to those neighbours that are still 'W' (a neighbour already
// taken is passed over), reading its own D afresh for each node so that a self-loop can lower it
// mid-walk; then the whole heap is rebuilt, after every extraction, the last one included. With
// negative weights the result therefore depends on the order of extraction, ties included. Only D
// and Color are written; P, DFSd, DFSf and the edge records are left alone.
//
// Sums follow PathSums: formed in 64 bits, a sum above the 32-bit range never lowers a distance
// and one below it is stored as the least 32-bit value, so no sum overflows.
//
// Costs: each of the NoOfV extractions is followed by a full rebuild, and each adjacency list is
// walked once, so a run takes time in proportion to NoOfV squared plus the adjacency nodes. The
// heap array (8 bytes a vertex) is the only allocation; when it cannot be had, the program says
// so on the error stream and ends with status 1.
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

// The whole search from S, a vertex of G. Gives the heap array, which then holds the vertices in
// reverse order of extraction; null, with no search done, when the array cannot be had.
std::unique_ptr<Vertex*[]> Dijkstra(Graph& G, Vertex& S);

// The whole program: 0 after the listing; 1 when there is no graph, no source index in range, or
// no room for the heap.
int HeappathsMain(Console& Io);

} // namespace graphs
