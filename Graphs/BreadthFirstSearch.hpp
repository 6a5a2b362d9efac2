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
#pragma once

#include "Console.hpp"
#include "Graph.hpp"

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

} // namespace graphs
