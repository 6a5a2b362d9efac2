// GraphLibrary: the graph records every program shares, their adjacency lists, the listings, and
// the dialogue that reads a whole graph.
//
// Records. A Graph owns everything it refers to: its vertex array V, its edge array E, every
// Vertex, every AdjNode and every Edge, and all of it goes when the Graph goes. AdjNode::V,
// Edge::S, Edge::Des and Vertex::P only refer to vertices of the same graph and own nothing.
//
// Storage and costs.
// - The NoOfV vertex records live in one block, taken when the first vertex is made. A block that
//   the system refuses, or that is larger than the machine's memory, is reported as a vertex that
//   cannot be created, so an absurd vertex count fails at once instead of after the machine's
//   memory has been used up record by record.
//   Each record shares one 64-byte cache line with the bookkeeping of its adjacency list, so
//   appending to a list touches the line of its vertex and the line of its tail. A vertex costs
//   72 bytes: that line and its slot in V.
// - The nodes of one adjacency list are stored together, in runs that grow with the list (each
//   run as long as the list so far, from 2 to 512 nodes), so that appending and walking a list
//   touch few cache lines. Nodes (24 bytes) and edge records (24 bytes) come from a per-graph
//   arena; E grows as edges are accepted, so a large edge count takes no memory before its edges
//   arrive.
// - InsertAdj appends in constant time: the tail of each list is kept beside its vertex. The
//   duplicate test of a short list (fewer than ShortList nodes) first asks a 64-bit signature of
//   the neighbours in the list, and walks the list only when the signature does not rule the
//   neighbour out. A longer list is looked up in a hash set of (source, neighbour) pairs, or in a
//   bitmap of all vertices once the list is long enough that the bitmap costs at most 8 bytes a
//   node. Either way the list holds exactly what a walk of it would allow: each vertex at most
//   once, told by the identity of its record (a vertex of the graph is known by its place in the
//   block, so the test never has to read the neighbour's record).
// - Blocks of 2 MiB or more (the vertex block, the arena's large chunks) start on a 2 MiB
//   boundary and are offered to the system for huge pages, a hint that cuts the cost of the
//   address translations of records spread over hundreds of megabytes.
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
#include <new>
#include <vector>

namespace graphs {

struct AdjNode;

// The distance or depth every vertex holds before a search reaches it. An ordinary 32-bit value
// in every sum and comparison, and printed as it is.
inline constexpr std::int32_t InfinityMarker = 2000000000;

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
    bool Contains(std::int32_t Source, std::int32_t Neighbour) const;
    std::size_t Size() const { return Count_; }
    // Starts bringing the slot where the pair's search begins into the cache, so that an Add or
    // Contains of it a little later finds it there. Changes nothing.
    void Prefetch(std::int32_t Source, std::int32_t Neighbour) const;

private:
    static constexpr std::uint64_t Empty = ~std::uint64_t{0};
    std::size_t Home(std::uint64_t Key) const; // the slot where the search for Key begins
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
    struct ListEnd {
        AdjNode* Tail;            // last node, null while the list is empty
        std::int32_t Length;      // nodes in the list
        std::int32_t Room;        // free node slots right after Tail
        std::uint64_t Signature;  // one bit for each neighbour, chosen by a hash of its number
    };
    struct alignas(64) VertexSlot {
        Vertex Record; // first, so that a Vertex* of the graph is also a VertexSlot*
        ListEnd End;
    };
    struct FreeSlots {
        FreeSlots() noexcept : Alignment(64) {}
        explicit FreeSlots(std::size_t BlockAlignment) noexcept : Alignment(BlockAlignment) {}
        std::size_t Alignment; // as the block was allocated
        void operator()(VertexSlot* Block) const { ::operator delete(Block, std::align_val_t{Alignment}); }
    };
    std::unique_ptr<VertexSlot, FreeSlots> VertexBlock; // NoOfV records with their list bookkeeping
    std::unique_ptr<std::uint64_t*[]> Seen;             // per vertex: bitmap of a long list, or null
    LinkSet Links;                                      // neighbours of long lists without a bitmap
    // Where the arena takes its chunks: large ones are asked to be backed by huge pages, so that
    // records spread over hundreds of megabytes cost few address translations.
    class LargePages final : public std::pmr::memory_resource {
        void* do_allocate(std::size_t Bytes, std::size_t Alignment) override;
        void do_deallocate(void* Block, std::size_t Bytes, std::size_t Alignment) override;
        bool do_is_equal(const std::pmr::memory_resource& Other) const noexcept override { return this == &Other; }
    };
    LargePages Chunks;
    std::pmr::monotonic_buffer_resource Records{&Chunks}; // adjacency nodes, bitmaps and edges
};

// The bookkeeping of the list of V, a vertex made by MakeVertex.
inline Graph::ListEnd& ListEndOf(Vertex& V)
{
    return reinterpret_cast<Graph::VertexSlot*>(&V)->End;
}

// Lists shorter than this are searched by walking them.
inline constexpr std::int32_t ShortList = 16;

// Graph setup for callers that build a graph without the dialogue: sets NoOfV and allocates V.
// Throws std::bad_alloc when V cannot be had.
void SetVertexCount(Graph& G, std::int32_t NoOfV);

// Makes vertex number V (0 <= V < G.NoOfV) in G's vertex block: D 0, colour 'W', no neighbours,
// DFSd and DFSf 0 and P null. Null when the block cannot be had.
Vertex* MakeVertex(Graph& G, std::int32_t V);
Edge* MakeEdge(Graph& G, Vertex* S, Vertex* Des, std::int32_t W);
// A new node for V (weight 0, no next node), stored with the other nodes of the list of S.
AdjNode* MakeAdjNode(Graph& G, Vertex* S, Vertex* V);

// Appends Des with weight W to the list of S (both vertices of G): 0 when added, -1 when Des is
// already in the list, in which case nothing changes.
int InsertAdj(Graph& G, Vertex* S, Vertex* Des, std::int32_t W);

// The common form of the vertex blocks: "\nV%d", "\nD(V%d) = %d" with D, "\nColor = '%c'" when
// WithColor, "\nAdj(V%d) = ", " V%d " per neighbour followed by "(W = %d)" when WithWeights, and
// a line feed. The vertex printers may be given V's graph, which lets them take each neighbour's
// number from its place in the block instead of reading its record; the bytes are the same.
void PrintVertexLines(Console& Io, const Vertex& V, bool WithColor, bool WithWeights, const Graph* G = nullptr);
void PrintVertexBFS(Console& Io, const Vertex& V, const Graph* G = nullptr);
void PrintVertexData(Console& Io, const Vertex& V, const Graph* G = nullptr);
void PrintVertexDFS(Console& Io, const Vertex& V, const Graph* G = nullptr);
void PrintEdgeData(Console& Io, const Edge& E);
void PrintGraphBFS(Console& Io, const Graph& G);
void PrintGraphDFS(Console& Io, const Graph& G);
// PrintEdgeData for each edge of E, from position 0 up to NoOfE - 1, in that order. The vertex
// numbers come from the vertices' places in the block, so the listing reads no vertex record.
void PrintGraphEdges(Console& Io, const Graph& G);

// Runs the dialogue and returns the graph entered. No graph when a vertex cannot be created,
// when memory runs out, or when the input ends before the dialogue is complete; the reason has
// been written to the error stream.
std::unique_ptr<Graph> MakeGraph(Console& Io);

// The source question of the path and search programs. True with Index in 0 .. NoOfV - 1; false
// when the input ended (reported) or the index is out of range (not reported).
bool AskSourceIndex(Console& Io, const Graph& G, std::int32_t& Index);

} // namespace graphs
