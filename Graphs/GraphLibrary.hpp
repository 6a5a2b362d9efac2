// GraphLibrary: the graph records every program shares, their adjacency lists, the listings, and
// the dialogue that reads a whole graph.
//
// Records. A Graph owns everything it refers to: its vertex array V, its edge array E, every
// Vertex, every AdjNode and every Edge, and all of it goes when the Graph goes. AdjNode::V,
// Edge::S, Edge::Des and Vertex::P only refer to vertices of the same graph and own nothing.
//
// Storage and costs.
// - The NoOfV vertex records live in one block, taken when the first vertex is made. A block that
//   the system refuses is reported as a vertex that cannot be created, so an absurd vertex count
//   fails at once instead of after the machine's memory has been used up record by record.
//   A vertex costs 56 bytes: its record, its slot in V and the tail of its adjacency list.
// - Adjacency nodes and edge records come from a per-graph arena (24 bytes each); E grows as
//   edges are accepted, so a large edge count takes no memory before its edges arrive.
// - InsertAdj appends in constant time: each vertex's list tail is kept beside the records, and
//   the duplicate test asks a hash set of (source, neighbour) pairs instead of walking the list.
//   The set costs 8 bytes a slot and stays at most 70% full. A list keeps exactly the order and
//   contents the walk of the list would give: it refuses a vertex already in it, by the identity
//   of the vertex record (within one graph, a vertex number names exactly one record).
// - Listings cost a copy of the bytes they write.
//
// Limits. Counts, vertex numbers and weights are 32-bit signed values as entered. Allocation
// failures other than the vertex block throw std::bad_alloc out of MakeAdjNode, MakeEdge and
// InsertAdj; MakeGraph turns every one of them into a message and no graph.
#pragma once

#include "Console.hpp"

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <vector>

namespace graphs {

struct AdjNode;

struct Vertex {
    std::int32_t V;     // vertex number, its position in Graph::V
    std::int32_t D;     // distance or depth
    std::int32_t DFSd;  // discovery time
    std::int32_t DFSf;  // finish time
    char Color;         // 'W', 'G' or 'B'
    AdjNode* Adj;       // head of the adjacency list, null while empty
    Vertex* P;          // predecessor found by a search
};

struct AdjNode {
    Vertex* V;      // the neighbour
    std::int32_t W; // weight of the connection
    AdjNode* Next;  // null at the tail
};

struct Edge {
    Vertex* S;      // first vertex entered
    Vertex* Des;    // second vertex entered
    std::int32_t W; // weight; 0 in an unweighted graph
};

// The set of (source, neighbour) pairs already in some adjacency list: open addressing with
// linear probing over 64-bit keys. Empty until the first pair is added.
class LinkSet {
public:
    // Adds the pair; false (and nothing allocated) when it is already there.
    // Throws std::bad_alloc when the set cannot grow.
    bool Add(std::int32_t Source, std::int32_t Neighbour);
    std::size_t Size() const { return Count_; }

private:
    static constexpr std::uint64_t Empty = ~std::uint64_t{0};
    std::size_t Find(std::uint64_t Key) const;
    void Grow();

    std::unique_ptr<std::uint64_t[]> Slots_;
    std::size_t Capacity_ = 0; // a power of two, or 0
    unsigned Shift_ = 64;      // 64 - log2(Capacity_)
    std::size_t Count_ = 0;
};

struct Graph {
    std::unique_ptr<Vertex*[]> V; // position i holds vertex i
    std::vector<Edge*> E;         // position k holds the (k+1)-th accepted edge
    std::int32_t Dir = 0;
    std::int32_t Wt = 0;
    std::int32_t NoOfV = 0;
    std::int32_t NoOfE = 0;

    // What the records are stored in; not part of the graph model.
    struct FreeBlock {
        void operator()(void* Block) const { ::operator delete(Block); }
    };
    std::unique_ptr<Vertex, FreeBlock> VertexBlock; // NoOfV records
    std::unique_ptr<AdjNode*[]> Tail;               // tail of each vertex's list
    LinkSet Links;
    std::pmr::monotonic_buffer_resource Records;    // adjacency nodes and edges
};

// Graph setup for callers that build a graph without the dialogue: sets NoOfV and allocates V.
// Throws std::bad_alloc when V cannot be had.
void SetVertexCount(Graph& G, std::int32_t NoOfV);

// Makes vertex number V (0 <= V < G.NoOfV) in G's vertex block: D 0, colour 'W', no neighbours,
// DFSd and DFSf 0 and P null. Null when the block cannot be had.
Vertex* MakeVertex(Graph& G, std::int32_t V);
Edge* MakeEdge(Graph& G, Vertex* S, Vertex* Des, std::int32_t W);
AdjNode* MakeAdjNode(Graph& G, Vertex* V);

// Appends Des with weight W to the list of S (both vertices of G): 0 when added, -1 when Des is
// already in the list, in which case nothing changes.
int InsertAdj(Graph& G, Vertex* S, Vertex* Des, std::int32_t W);

// The common form of the vertex blocks: "\nV%d", "\nD(V%d) = %d" with D, "\nColor = '%c'" when
// WithColor, "\nAdj(V%d) = ", " V%d " per neighbour followed by "(W = %d)" when WithWeights, and
// a line feed.
void PrintVertexLines(Console& Io, const Vertex& V, bool WithColor, bool WithWeights);
void PrintVertexBFS(Console& Io, const Vertex& V);
void PrintVertexData(Console& Io, const Vertex& V);
void PrintVertexDFS(Console& Io, const Vertex& V);
void PrintEdgeData(Console& Io, const Edge& E);
void PrintGraphBFS(Console& Io, const Graph& G);
void PrintGraphDFS(Console& Io, const Graph& G);

// Runs the dialogue and returns the graph entered. No graph when a vertex cannot be created,
// when memory runs out, or when the input ends before the dialogue is complete; the reason has
// been written to the error stream.
std::unique_ptr<Graph> MakeGraph(Console& Io);

// The source question of the path and search programs. True with Index in 0 .. NoOfV - 1; false
// when the input ended (reported) or the index is out of range (not reported).
bool AskSourceIndex(Console& Io, const Graph& G, std::int32_t& Index);

} // namespace graphs
