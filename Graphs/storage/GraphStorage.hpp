// GraphStorage: where the records of a Graph live, and the indexes behind the duplicate test.
// Time: every operation O(1), amortised for the hash set; a list that moves to an index copies
// its nodes into it once.
// Memory: 64 bytes a vertex, 12 a node and an edge record; 8 bytes a hash-set slot (0.35 to 0.7
// in use); NoOfV / 8 bytes for the bitmap of a list of at least NoOfV / 64 nodes.
//
// - Vertex block: the vertex records in one block, each sharing a 64-byte cache line with the
//   bookkeeping of its list (ListEnd), so that appending touches the line of the vertex and the
//   line of the tail. A block the system refuses, or one larger than the machine's memory, is no
//   block: an absurd vertex count fails at once instead of after using up the machine's memory.
// - The record window (RecordWindow.hpp): the nodes and the edge records stand in a window of
//   address space of the graph's own, where a reference to a vertex or a node takes 4 bytes: a
//   node and an edge record take 12 bytes each, and E is the edge records themselves, side by
//   side in the order made. A directed edge takes 24 bytes, where 8-byte pointers and an array of
//   them would take 56, so that fewer cache lines and fresh pages are touched.
// - Node runs: the nodes of one list stand together, in runs that grow with the list (2 nodes,
//   then two runs of each length 4, 8, ... up to 512), so a walk touches few cache lines and the
//   slots left unused stay under half of the last run; each run is found from the one before
//   without a walk (ListRun), which lets a walk ahead bring a list in run by run.
// - Edge records: one after the other in the order made, apart from the nodes, so that a pass
//   over E (Bellman-Ford, the listing of the edges) reads them as one stream, which the processor
//   fetches ahead by itself. Bitmaps come from an arena of their own, whose blocks of 2 MiB or
//   more start on a huge-page boundary and are offered to the system for huge pages.
// - Duplicate indexes: a list shorter than ShortList keeps a 64-bit signature of its neighbours
//   (two bits each, by a hash of the number) and is walked only when the signature does not rule
//   the neighbour out; a longer one is looked up in the set of (source, neighbour) pairs
//   (LinkSet, HashSet.hpp), and in a bitmap of all vertices once that costs at most 8 bytes a
//   node. Each answers exactly what a walk of the list would (GraphLibraryTest compares them on
//   random graphs).
// - Prefetching: hints a few insertions or list walks ahead; they change nothing.
//
// Limits: a run, an edge record, a bitmap or a hash set that cannot be had throws std::bad_alloc.
#pragma once

#include "Graph.hpp"
#include "storage/HashSet.hpp"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <new>

namespace graphs {

// The bookkeeping of one adjacency list, beside its vertex.
struct ListEnd {
    AdjNode* Tail;           // last node, null while the list is empty; the last slot its run gave
    std::int32_t Length;     // nodes in the list
    std::int32_t Room;       // free node slots right after Tail in its run
    // What the duplicate test looks in. A list shorter than ShortList: its signature, two bits
    // for each neighbour, chosen by a hash of its number. A longer one: the address of its
    // bitmap, or 0 while its pairs are in the hash set.
    std::uint64_t Index;
};

struct alignas(64) VertexSlot {
    Vertex Record; // first, so that a Vertex* of the graph is also a VertexSlot*
    ListEnd End;
};

static_assert(sizeof(std::uint64_t*) == sizeof(std::uint64_t), "ListEnd::Index holds a bitmap's address");
static_assert(sizeof(Vertex) == 40 && sizeof(ListEnd) == 24 && sizeof(VertexSlot) == 64,
    "a vertex and its list's bookkeeping share one cache line");
static_assert(sizeof(VertexSlot) == Graph::SlotBytes, "Graph::NumberOf and VertexAt count in slots");
static_assert(sizeof(AdjNode) == RecordBytes && sizeof(Edge) == RecordBytes, "nodes and edges take 12 bytes each");

// Lists shorter than this are searched by their signature and a walk.
inline constexpr std::int32_t ShortList = 16;

// Frees the vertex block as it was allocated.
struct FreeSlots {
    std::size_t Alignment = alignof(VertexSlot);
    void operator()(VertexSlot* Block) const { ::operator delete(Block, std::align_val_t{Alignment}); }
};

// Where the arena takes its chunks: large ones start on huge-page boundaries and are offered for
// huge pages.
class LargePages final : public std::pmr::memory_resource {
    void* do_allocate(std::size_t Bytes, std::size_t Alignment) override;
    void do_deallocate(void* Block, std::size_t Bytes, std::size_t Alignment) override;
    bool do_is_equal(const std::pmr::memory_resource& Other) const noexcept override { return this == &Other; }
};

class GraphStorage {
public:
    // Takes the block of NoOfV vertex slots; false when it cannot be had.
    bool TakeVertexBlock(std::int32_t NoOfV);
    bool HasVertexBlock() const { return Block_ != nullptr; }

    // The slot of vertex number V, and the number of a vertex of this graph from its place.
    VertexSlot& SlotOf(std::int32_t V) { return Block_.get()[V]; }
    std::int32_t NumberOf(const Vertex* V) const
    {
        return static_cast<std::int32_t>(reinterpret_cast<const VertexSlot*>(V) - Block_.get());
    }
    static ListEnd& EndOf(Vertex& V) { return reinterpret_cast<VertexSlot*>(&V)->End; }
    static const ListEnd& EndOf(const Vertex& V) { return reinterpret_cast<const VertexSlot*>(&V)->End; }

    // Bytes from the arena.
    void* Allocate(std::size_t Bytes, std::size_t Alignment) { return Records_.allocate(Bytes, Alignment); }
    // Room for Count nodes side by side, and for the next edge record, in the graph's window.
    void* NodeRun(std::size_t Count) { return Window_.TakeNodes(Count, VertexBlock()); }
    void* NextEdgeSlot() { return Window_.TakeEdge(VertexBlock()); }

    // The slot for the next node of the list whose bookkeeping is End: right after its tail while
    // its run has room, else the first of a new run.
    void* NextNodeSlot(ListEnd& End)
    {
        if (End.Room > 0) {
            --End.Room;
            return End.Tail + 1;
        }
        return NewRun(End);
    }

    // Whether Des is in the list of S, as a walk of the list would tell.
    bool Holds(const Vertex& S, const Vertex& Des) const
    {
        const ListEnd& End = EndOf(S);
        std::int32_t To = NumberOf(&Des);
        if (End.Length < ShortList) return (End.Index & SignatureBits(To)) == SignatureBits(To) && Walk(S, Des);
        if (const std::uint64_t* Bits = BitmapOf(End)) return TestBit(Bits, To);
        return Links_.Contains(NumberOf(&S), To);
    }

    // Records that Des has just been linked at the tail of the list of S.
    void Added(Vertex& S, const Vertex& Des)
    {
        ListEnd& End = EndOf(S);
        ++End.Length;
        if (End.Length < ShortList) {
            End.Index |= SignatureBits(NumberOf(&Des));
        } else if (std::uint64_t* Bits = End.Length > ShortList ? BitmapOf(End) : nullptr) {
            SetBit(Bits, NumberOf(&Des));
        } else {
            IndexLongList(S, End); // at ShortList nodes, Index still holds the signature
        }
    }

    // Hints for an insertion of To into the list of From a few insertions ahead (both numbers in
    // range); neither changes anything. PrefetchSlot starts bringing the slot of From into the
    // cache. PrefetchInsertion, once that slot is there, starts bringing in what the insertion
    // will touch next: the line of the list's tail (its Next is written), the place of the new
    // node, and what the duplicate test will read beyond the slot (the list's first run when the
    // signature does not rule To out, the long list's index).
    void PrefetchSlot(std::int32_t From) const { __builtin_prefetch(&Block_.get()[From], 1); }
    void PrefetchInsertion(std::int32_t From, std::int32_t To) const;

    // The first node of run Run (from 0) of the list of V, null when the list is shorter. A
    // list's nodes stand in runs of 2, 4, 4, 8, 8, 16, 16, ... up to 512 nodes, then of 512 (nodes
    // 0-1, 2-5, 6-9, 10-17, 18-25, ...); the run is found from the runs before it, a read of the
    // last node of each.
    const AdjNode* ListRun(const Vertex& V, int Run) const;

    // A hint for a walk of the list of V a little later: starts bringing the first 8 nodes of
    // run Run into the cache, and with run 0 also those of the last run. The runs before Run are
    // read to find it, so an earlier call for each of them should have brought them in. Changes
    // nothing.
    static constexpr int ListRunsPrefetched = 4;
    void PrefetchListRun(const Vertex& V, int Run) const;

private:
    // The two bits of V in a signature (one when the two fields of the hash agree).
    static std::uint64_t SignatureBits(std::int32_t V)
    {
        std::uint32_t Hash = static_cast<std::uint32_t>(V) * 0x9E3779B1u;
        return (std::uint64_t{1} << (Hash >> 26)) | (std::uint64_t{1} << ((Hash >> 20) & 63));
    }
    // The bitmap of a list of at least ShortList nodes, null while it has none.
    static std::uint64_t* BitmapOf(const ListEnd& End) { return std::bit_cast<std::uint64_t*>(End.Index); }
    static constexpr std::size_t BitsPerWord = 64;
    static bool TestBit(const std::uint64_t* Bits, std::int32_t I)
    {
        auto U = static_cast<std::size_t>(I);
        return (Bits[U / BitsPerWord] >> (U % BitsPerWord)) & 1u;
    }
    static void SetBit(std::uint64_t* Bits, std::int32_t I)
    {
        auto U = static_cast<std::size_t>(I);
        Bits[U / BitsPerWord] |= std::uint64_t{1} << (U % BitsPerWord);
    }
    static bool Walk(const Vertex& S, const Vertex& Des)
    {
        for (const AdjNode* P = S.Adj; P != nullptr; P = P->Next)
            if (P->V == &Des) return true;
        return false;
    }
    std::byte* VertexBlock() const { return reinterpret_cast<std::byte*>(Block_.get()); }
    void IndexLongList(Vertex& S, ListEnd& End);
    void* NewRun(ListEnd& End);

    std::int32_t NoOfV_ = 0;
    std::unique_ptr<VertexSlot, FreeSlots> Block_;
    LinkSet Links_;
    LargePages Chunks_;
    std::pmr::monotonic_buffer_resource Records_{&Chunks_}; // bitmaps
    RecordWindow Window_;                                   // nodes and edge records
};

// The bookkeeping of the list of V, a vertex made by MakeVertex.
inline ListEnd& ListEndOf(Vertex& V)
{
    return GraphStorage::EndOf(V);
}

} // namespace graphs
