// BreadthFirstSearch: the breadth-first search and the program levelwalk.
//
// BFS gives every vertex reached from the source its depth D (the least number of edges on a
// path that follows the adjacency lists), its predecessor P and colour 'B'; every other vertex
// keeps the marker depth 2000000000, no predecessor and colour 'W'. Weights play no part.
// Neighbours are reached in adjacency-list order, and a vertex enters the queue only while it is
// white, so each vertex is queued and its list walked at most once.
//
// Costs: time in proportion to the vertices plus the adjacency entries; one queue array of
// NoOfV references (8 bytes a vertex) per search, freed when the search returns. Depths stay
// below NoOfV, so D + 1 never overflows.
//
// Memory: the queue array is taken without throwing. When it cannot be had, Enqueue is handed a
// null array, reports "\nNULL Queue was passed." and the search ends at once: the source stays
// 'G' at depth 0 and the other vertices stay white, and the listing follows as usual.
#pragma once

#include "Console.hpp"
#include "GraphLibrary.hpp"

#include <cstdint>
#include <memory>

namespace graphs {

// The depth of a vertex that the search has not reached.
inline constexpr std::int32_t Unreached = InfinityMarker;

// Where a search takes its queue array of Slots references: null when it cannot be had.
using QueueStorage = std::unique_ptr<Vertex*[]> (*)(std::int32_t Slots);

// The ordinary source of queue arrays: the free store, without throwing.
std::unique_ptr<Vertex*[]> AllocateQueue(std::int32_t Slots);

// The two halves of a search over a queue array Q of at least NoOfV slots (or null), so that a
// search can be followed step by step. StartSearch whitens every vertex (marker depth, no
// predecessor), makes S grey at depth 0, empties the queue to NoOfV slots and queues S.
// SearchStep takes the next vertex from the queue, reaches its white neighbours, finishes it
// ('B') and gives it (null when the queue was empty); the search is over when IsEmptyQ gives 1.
void StartSearch(Console& Io, Graph& G, Vertex* S, Vertex** Q);
Vertex* SearchStep(Console& Io, Vertex** Q);

// Searches G from its vertex S, overwriting D, Color and P of every vertex.
void BFS(Console& Io, Graph& G, Vertex* S, QueueStorage Storage = AllocateQueue);

// The whole program with its queue arrays taken from Storage: 0 after the listing, 1 when
// there is no graph or no valid source index.
int RunLevelwalk(Console& Io, QueueStorage Storage);

// The program levelwalk.
int LevelwalkMain(Console& Io);

} // namespace graphs
