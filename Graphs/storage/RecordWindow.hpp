// RecordWindow: the stretch of address space that holds a graph's adjacency nodes and edge
// records, and the 4-byte references with which those records name a vertex (VertexRef) and the
// next node of a list (NodeRef).
// Time: a reference is set or followed in a few instructions; following a VertexRef also reads
// the window's first line, which every record shares and so stays in the cache.
// Memory: 12 bytes a node and 12 an edge record, where 8-byte pointers would make them 24 each.
// The window reserves 128 GiB of address space but no memory: memory is taken in steps of 2 MiB
// as the records fill it.
//
// The window begins at a multiple of its own size, so a record finds the window's start from its
// own address by clearing the low 37 bits, and a reference needs no pointer of its own to a base:
// - the first half holds the nodes, 12 bytes apart; a NodeRef is a node's place in that half (0,
//   where the window's header stands, for null), so 2^32 - 1 node slots fit, the slots that the
//   node runs leave unused included;
// - the second half holds the edge records, 12 bytes apart, in the order they were made, so that
//   edge k is the k-th record of the half;
// - a VertexRef is the vertex's number, its place in the vertex block; the header holds the
//   block's address. A VertexRef always names a vertex: it is never null.
//
// Limits: a reference means something only inside the window, so the records are made in place,
// by MakeAdjNode, MakeEdge and InsertAdj alone (the references' constructors are theirs), and
// cannot be copied. A window is reserved where the system chooses (twice its size, trimmed to the
// aligned part). Under a limit of address space (ulimit -v), or where the system grants too little
// of it, the window is instead taken a step at a time as the records fill it, at one of 256 fixed
// places from 32 TiB up (so up to 256 such graphs are alive at once), and holds no more address
// space than the memory it uses; a graph too large for the limit is refused as before: the step
// that finds no room throws std::bad_alloc.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

namespace graphs {

struct Vertex;
struct AdjNode;
struct Edge;
struct Graph;
AdjNode* MakeAdjNode(Graph& G, Vertex* V);
Edge* MakeEdge(Graph& G, Vertex* S, Vertex* Des, std::int32_t W);
int InsertAdj(Graph& G, Vertex* S, Vertex* Des, std::int32_t W);

static_assert(sizeof(void*) == 8, "a window of 128 GiB needs 64-bit addresses");

inline constexpr std::size_t WindowBytes = std::size_t{1} << 37;
inline constexpr std::size_t EdgeHalf = WindowBytes / 2; // where the edge records begin
inline constexpr std::size_t RecordBytes = 12;           // a node, and an edge record
inline constexpr std::size_t VertexSlotBytes = 64;       // the vertices' spacing in their block

// What the window's first bytes hold: where the vertex block begins.
struct WindowHeader {
    std::byte* VertexBlock;
};

// The start of the window that holds the byte at InWindow.
inline std::byte* WindowStart(const void* InWindow)
{
    auto Address = reinterpret_cast<std::uintptr_t>(InWindow);
    return reinterpret_cast<std::byte*>(Address & ~std::uintptr_t{WindowBytes - 1});
}

// A reference to a vertex, held in a node or an edge record: reads and writes as a Vertex*.
class VertexRef {
    // Made only where the records are made in place.
    friend AdjNode* MakeAdjNode(Graph& G, Vertex* V);
    friend Edge* MakeEdge(Graph& G, Vertex* S, Vertex* Des, std::int32_t W);
    friend int InsertAdj(Graph& G, Vertex* S, Vertex* Des, std::int32_t W);
    VertexRef(Vertex* V) { *this = V; }

public:
    VertexRef(const VertexRef&) = delete;
    VertexRef& operator=(const VertexRef&) = delete;
    VertexRef& operator=(Vertex* V)
    {
        auto Offset = reinterpret_cast<std::byte*>(V) - Header().VertexBlock;
        Number_ = static_cast<std::uint32_t>(static_cast<std::size_t>(Offset) / VertexSlotBytes);
        return *this;
    }
    operator Vertex*() const; // in Graph.hpp, where a Vertex is complete
    Vertex* operator->() const { return *this; }
    Vertex& operator*() const { return *static_cast<Vertex*>(*this); }
    // The vertex's number, read from the reference alone.
    std::int32_t Number() const { return static_cast<std::int32_t>(Number_); }

private:
    const WindowHeader& Header() const { return *std::launder(reinterpret_cast<const WindowHeader*>(WindowStart(this))); }
    std::uint32_t Number_;
};

// A reference to a node of the same window, or null: reads and writes as an AdjNode*.
class NodeRef {
    // Made only where the records are made in place.
    friend AdjNode* MakeAdjNode(Graph& G, Vertex* V);
    friend Edge* MakeEdge(Graph& G, Vertex* S, Vertex* Des, std::int32_t W);
    friend int InsertAdj(Graph& G, Vertex* S, Vertex* Des, std::int32_t W);
    NodeRef(std::nullptr_t) {}

public:
    NodeRef(const NodeRef&) = delete;
    NodeRef& operator=(const NodeRef&) = delete;
    NodeRef& operator=(AdjNode* N)
    {
        if (N == nullptr) {
            Index_ = 0;
        } else {
            auto Offset = reinterpret_cast<std::byte*>(N) - WindowStart(this);
            Index_ = static_cast<std::uint32_t>(static_cast<std::size_t>(Offset) / RecordBytes);
        }
        return *this;
    }
    operator AdjNode*() const; // in Graph.hpp, where an AdjNode is complete
    AdjNode* operator->() const { return *this; }

private:
    std::uint32_t Index_ = 0;
};

// The window of one graph: reserved when its first record is made, released with it.
class RecordWindow {
public:
    RecordWindow() = default;
    RecordWindow(const RecordWindow&) = delete;
    RecordWindow& operator=(const RecordWindow&) = delete;
    ~RecordWindow();

    // Room for Count nodes side by side, and room for the next edge record, in a window whose
    // header names VertexBlock. Both throw std::bad_alloc when the room cannot be had.
    void* TakeNodes(std::size_t Count, std::byte* VertexBlock)
    {
        std::size_t Bytes = Count * RecordBytes;
        if (Start_ != nullptr && Bytes <= Nodes_.Committed - Nodes_.Used) return Hand(Nodes_, 0, Bytes);
        return TakeNodesSlowly(Count, VertexBlock);
    }
    void* TakeEdge(std::byte* VertexBlock)
    {
        if (Start_ != nullptr && RecordBytes <= Edges_.Committed - Edges_.Used) return Hand(Edges_, EdgeHalf, RecordBytes);
        return TakeEdgeSlowly(VertexBlock);
    }

private:
    struct Half {
        std::size_t Used = 0;      // bytes handed out
        std::size_t Committed = 0; // bytes that may be written
        std::size_t Limit = 0;     // bytes that may ever be handed out
        std::size_t Reserved = 0;  // bytes of address space held: the half, or what is committed
    };
    void Open(std::byte* VertexBlock);
    // Bytes from half H (at Offset in the window), committed first where they are not yet.
    void* Take(Half& H, std::size_t Offset, std::size_t Bytes);
    void* Hand(Half& H, std::size_t Offset, std::size_t Bytes)
    {
        void* Room = Start_ + Offset + H.Used;
        H.Used += Bytes;
        return Room;
    }
    void* TakeNodesSlowly(std::size_t Count, std::byte* VertexBlock);
    void* TakeEdgeSlowly(std::byte* VertexBlock);

    std::byte* Start_ = nullptr;
    Half Nodes_;
    Half Edges_;
};

} // namespace graphs
