// GraphStorage: where the records of one Graph live: the vertex block, the bookkeeping of each
// adjacency list, the node runs (NodeRuns.hpp) and the duplicate index (DuplicateIndex.hpp).
// Time: every operation O(1) (the duplicate index's are expected, amortised).
// Memory: 40 bytes a vertex record and 24 bytes of bookkeeping for its list; 12 bytes a node.
//
// The vertex records stand in one block, in the order of their numbers, entered in the table of
// vertex blocks (RecordBlocks.hpp), so that vertex number N has the id Base + N. A block the
// system refuses, one larger than the machine's memory, or one for which the table has no room
// is no block: an absurd vertex count fails at once instead of after using up the memory.
// Beside it, an array of ListEnd by vertex number: the tail, the length and the index of each
// list, all that appending a node and the duplicate test read, so that an insertion touches the
// line of the list's bookkeeping and the line of its tail, and the vertex record only for the
// list's first node.
//
// Limits: a node run, a bitmap or a hash set that cannot be had throws std::bad_alloc.
#pragma once

#include "Graph.hpp"
#include "storage/DuplicateIndex.hpp"
#include "storage/NodeRuns.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace graphs {

class GraphStorage {
public:
    GraphStorage() = default;
    GraphStorage(const GraphStorage&) = delete;
    GraphStorage& operator=(const GraphStorage&) = delete;
    ~GraphStorage();

    // Takes the block of NoOfV vertex records and their lists' bookkeeping; false when either
    // cannot be had.
    bool TakeVertexBlock(std::int32_t NoOfV);
    bool HasVertexBlock() const { return Vertices_ != nullptr; }
    Vertex* Vertices() const { return Vertices_; }
    std::uint32_t Base() const { return Base_; }

    ListEnd& EndOf(std::int32_t V) { return Ends_[static_cast<std::size_t>(V)]; }
    const ListEnd& EndOf(std::int32_t V) const { return Ends_[static_cast<std::size_t>(V)]; }
    NodeRuns& Runs() { return Runs_; }
    DuplicateIndex& Index() { return Index_; }
    const DuplicateIndex& Index() const { return Index_; }

    // Hints for an insertion of To into the list of From a few insertions ahead (both numbers in
    // range); neither changes anything. PrefetchSlot starts bringing the bookkeeping of From's
    // list into the cache. PrefetchInsertion, once that is there, starts bringing in what the
    // insertion will touch next: the line of the list's tail (its Next is written), the place of
    // the new node, and what the duplicate test will read (DuplicateIndex::Prefetch).
    void PrefetchSlot(std::int32_t From) const { __builtin_prefetch(&EndOf(From), 1); }
    void PrefetchInsertion(std::int32_t From, std::int32_t To) const;

    // The first node of run Run of the list of vertex V (NodeRuns::ListRun), and the hint for a
    // walk of it a little later (NodeRuns::PrefetchListRun).
    static constexpr int ListRunsPrefetched = 4;
    const AdjNode* ListRun(std::int32_t V, int Run) const;
    void PrefetchListRun(std::int32_t V, int Run) const;

private:
    Vertex* Vertices_ = nullptr;
    std::size_t Count_ = 0;
    std::uint32_t Base_ = 0;   // the id of vertex 0
    std::uint32_t Entries_ = 0; // the table entries the block spans
    ListEnd* Ends_ = nullptr; // NoOfV of them, in a block of their own
    NodeRuns Runs_;
    DuplicateIndex Index_{0};
};

} // namespace graphs
