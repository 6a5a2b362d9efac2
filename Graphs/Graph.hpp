// Graph: the records of the graph model that every program shares, and their operations.
// Time: MakeVertex, MakeEdge, MakeAdjNode and InsertAdj (its duplicate test included) take constant time.
// Memory: 72 bytes a vertex (its 40-byte record, its list's bookkeeping, its place in V), 12 an
// adjacency node, 12 an edge (its record, which is also its place in E).
//
// A Graph has NoOfV vertices, numbered 0 .. NoOfV - 1, each with an adjacency list of the
// neighbours it leads to, in the order they were added, and an array E of the edges accepted, in
// the order accepted. An undirected edge is held once in E and stands in the lists of both ends.
// The algorithms keep their results in the vertex records themselves (D, DFSd, DFSf, Color, P).
//
// Ownership: a Graph owns everything it refers to, its arrays and every Vertex, AdjNode and Edge,
// and all of it goes when the Graph goes. AdjNode::V, Edge::S, Edge::Des and Vertex::P only refer
// to vertices of the same graph. Where the records live is GraphStorage's business: in blocks
// that the graph owns and never moves, so a record stays where it was made; a node's and an edge
// record's references take 4 bytes each and read as pointers (RecordBlocks.hpp).
//
// Limits: counts, vertex numbers and weights are 32-bit signed values as entered; a list never
// holds a vertex twice, so it never holds more nodes than there are vertices. A vertex block that
// cannot be had makes MakeVertex give null; every other allocation that fails throws
// std::bad_alloc, which the dialogue turns into a message and no graph.
#pragma once

#include "storage/RecordBlocks.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace graphs {

// The distance or depth that every vertex holds before a search reaches it, and so the mark of a
// vertex the search never reached. It is an ordinary 32-bit value in every sum and comparison
// (PathSums.hpp has the rule by which a weight is added to it) and is printed as it is.
inline constexpr std::int32_t InfinityMarker = 2000000000;

struct AdjNode;
struct Graph;

struct Vertex {
    std::int32_t V;     // vertex number, its position in Graph::V
    std::int32_t D;     // distance or depth
    std::int32_t DFSd;  // discovery time
    std::int32_t DFSf;  // finish time
    char Color;         // 'W' not yet reached, 'G' reached, 'B' finished
    AdjNode* Adj;       // head of the adjacency list, null while empty
    Vertex* P;          // predecessor found by a search
};

// A reference to a vertex (never null) and to a node (null at a list's tail), 4 bytes each, read
// as a Vertex* and an AdjNode*; made from the ids that the graph gives (Graph::RefOf) and that
// its storage gives its nodes.
using VertexRef = BlockRef<Vertex, false>;
using NodeRef = BlockRef<AdjNode, true>;

struct AdjNode {
    VertexRef V;    // the neighbour
    std::int32_t W; // weight of the connection; 0 in an unweighted graph
    NodeRef Next;   // null at the tail
};

struct Edge {
    VertexRef S;    // first vertex entered
    VertexRef Des;  // second vertex entered
    std::int32_t W; // weight; 0 in an unweighted graph
};

static_assert(sizeof(AdjNode) == 12 && sizeof(Edge) == 12, "a node and an edge record take 12 bytes each");

// The array E of a graph: position k holds the (k+1)-th accepted edge. The records themselves
// stand in E, in blocks of BlockEdges that never move, side by side in the order made, so that a
// pass over E reads them as one stream: MakeEdge makes the record at the next place of E, and
// push_back stores it there.
class EdgeArray {
public:
    static constexpr unsigned BlockBits = 16;
    static constexpr std::size_t BlockEdges = std::size_t{1} << BlockBits;

    class iterator {
    public:
        using value_type = Edge*;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        iterator(const EdgeArray* E, std::size_t K) : E_(E), K_(K), At_(K < E->Size_ ? (*E)[K] : nullptr) {}
        Edge* operator*() const { return At_; }
        iterator& operator++()
        {
            ++K_;
            bool NewBlock = (K_ & (BlockEdges - 1)) == 0;
            At_ = !NewBlock ? At_ + 1 : K_ < E_->Size_ ? (*E_)[K_] : nullptr;
            return *this;
        }
        iterator operator++(int) { iterator Was = *this; ++*this; return Was; }
        bool operator==(const iterator& Other) const { return K_ == Other.K_; }

    private:
        const EdgeArray* E_ = nullptr;
        std::size_t K_ = 0;
        Edge* At_ = nullptr; // the record at K_, within its block
    };

    std::size_t size() const { return Size_; }
    bool empty() const { return Size_ == 0; }
    Edge* operator[](std::size_t K) const { return Blocks_[K >> BlockBits].get() + (K & (BlockEdges - 1)); }
    Edge* at(std::size_t K) const;
    iterator begin() const { return iterator(this, 0); }
    iterator end() const { return iterator(this, Size_); }
    // Stores E at the next position; E must be the record MakeEdge made last and not yet stored
    // (std::invalid_argument otherwise), so that the records stand in E in the order made.
    void push_back(Edge* E)
    {
        if (Size_ == Made_ || E != (*this)[Size_]) Refuse();
        ++Size_;
    }

private:
    friend Edge* MakeEdge(Graph& G, Vertex* S, Vertex* Des, std::int32_t W);
    [[noreturn]] static void Refuse();
    // The place of the next record made. Throws std::bad_alloc.
    Edge* NextPlace();
    std::vector<std::unique_ptr<Edge[]>> Blocks_;
    std::size_t Size_ = 0;
    std::size_t Made_ = 0;
};

class GraphStorage;

// Up to this many vertices, a graph's vertex records (40 bytes each: 640 KiB) stay in a core's own
// cache, where reading ahead or tabulating for the records cannot pay for itself.
inline constexpr std::int32_t CachedVertices = 1 << 14;

struct Graph {
    Graph();
    ~Graph();
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;

    std::unique_ptr<Vertex*[]> V; // position i holds vertex i
    EdgeArray E;                  // position k holds the (k+1)-th accepted edge
    std::int32_t Dir = 0;         // nonzero: directed
    std::int32_t Wt = 0;          // nonzero: weighted
    std::int32_t NoOfV = 0;       // as entered
    std::int32_t NoOfE = 0;       // as entered

    // The number of vertex V of this graph, and the vertex of a number (0 <= Number < NoOfV,
    // once made), from the places of the records: the vertices stand in one block, in the order
    // of their numbers. Neither reads a record or the array V, which spares a cache miss where the
    // number or the vertex is all a step needs.
    std::int32_t NumberOf(const Vertex* V) const { return static_cast<std::int32_t>(V - Block_); }
    std::int32_t NumberOf(VertexRef V) const { return static_cast<std::int32_t>(V.Id() - Base_); }
    Vertex* VertexAt(std::int32_t Number) const { return Block_ + Number; }
    // The id of vertex 0's reference: a reference's number is its id less this.
    std::uint32_t FirstId() const { return Base_; }
    // The reference to vertex V of this graph, as a node or an edge record holds it.
    VertexRef RefOf(const Vertex* V) const { return VertexRef(Base_ + static_cast<std::uint32_t>(V - Block_)); }

    // Where the records live (GraphStorage.hpp); not part of the model.
    std::unique_ptr<GraphStorage> Storage;

private:
    friend Vertex* MakeVertex(Graph& G, std::int32_t V);
    Vertex* Block_ = nullptr; // the first vertex's record
    std::uint32_t Base_ = 0;  // its id
};

// For callers that build a graph without the dialogue: sets NoOfV and allocates V. Throws
// std::bad_alloc when V cannot be had.
void SetVertexCount(Graph& G, std::int32_t NoOfV);

// Makes vertex number V (0 <= V < G.NoOfV): D 0, colour 'W', no neighbours, DFSd and DFSf 0, P
// null. Null when the block of all NoOfV records cannot be had (it is taken by the first call).
Vertex* MakeVertex(Graph& G, std::int32_t V);

Edge* MakeEdge(Graph& G, Vertex* S, Vertex* Des, std::int32_t W);

// A new node for V, weight 0, no next node, in no list; every call gives a node of its own.
AdjNode* MakeAdjNode(Graph& G, Vertex* V);

// Appends Des with weight W to the list of S (both vertices of G): 0 when added, -1 when Des is
// already in the list (the very record, whatever the weight), in which case nothing changes.
int InsertAdj(Graph& G, Vertex* S, Vertex* Des, std::int32_t W);

} // namespace graphs
