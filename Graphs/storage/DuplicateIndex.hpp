// DuplicateIndex: what answers the dialogue's duplicate test (is Des already in the list of S?)
// without a walk of the whole list.
// Time: O(1) a test and an addition (expected, for the hash set); a list that reaches ShortList
// nodes puts its pairs into the set once, and one that moves to a bitmap sets a bit a node once.
// Memory: the 8 bytes of ListEnd::Index a list; 8 bytes a hash-set slot (0.35 to 0.7 in use) for
// the nodes of lists of ShortList nodes or more; NoOfV / 8 bytes for the bitmap of a list of at
// least NoOfV / 64 nodes.
//
// A list shorter than ShortList keeps a 64-bit signature of its neighbours (two bits each, by a
// hash of the number) and is walked only when the signature does not rule the neighbour out; a
// longer one is looked up in the set of (source, neighbour) pairs (LinkSet, HashSet.hpp), and in
// a bitmap of all vertices once that costs at most 8 bytes a node. Each answers exactly what a
// walk of the list would (GraphLibraryTest compares them on random graphs).
//
// Limits: a bitmap or a hash set that cannot be had throws std::bad_alloc.
#pragma once

#include "Graph.hpp"
#include "storage/HashSet.hpp"
#include "storage/NodeRuns.hpp"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace graphs {

static_assert(sizeof(std::uint64_t*) == sizeof(std::uint64_t), "ListEnd::Index holds a bitmap's address");

class DuplicateIndex {
public:
    // Lists shorter than this are searched by their signature and a walk.
    static constexpr std::int32_t ShortList = 16;

    explicit DuplicateIndex(std::int32_t NoOfV) : NoOfV_(NoOfV) {}

    // Whether vertex To (record Des) is in the list of vertex From, as a walk of the list would
    // tell.
    bool Holds(const ListEnd& End, std::int32_t From, std::int32_t To, const Vertex* Des) const
    {
        if (End.Length < ShortList) return (End.Index & SignatureBits(To)) == SignatureBits(To) && Walk(NodeRef(End.Head), Des);
        if (const std::uint64_t* Bits = BitmapOf(End)) return TestBit(Bits, To);
        return Links_.Contains(From, To);
    }

    // Records that To has just been linked at the tail of the list of From (End counts it). G
    // gives the numbers of the list's vertices when the list moves to another form.
    void Added(ListEnd& End, const Graph& G, std::int32_t From, std::int32_t To)
    {
        if (End.Length < ShortList) {
            End.Index |= SignatureBits(To);
        } else if (std::uint64_t* Bits = End.Length > ShortList ? BitmapOf(End) : nullptr) {
            SetBit(Bits, To);
        } else {
            IndexLongList(End, G, NodeRef(End.Head), From, To); // at ShortList nodes, Index still holds the signature
        }
    }

    // Starts bringing into the cache what a test of To in the list of From will read beyond End:
    // the list's head when the signature does not rule To out, else the long list's index.
    void Prefetch(const ListEnd& End, std::int32_t From, std::int32_t To) const
    {
        if (End.Length < ShortList) {
            if ((End.Index & SignatureBits(To)) == SignatureBits(To)) __builtin_prefetch(static_cast<const AdjNode*>(NodeRef(End.Head)));
        } else if (const std::uint64_t* Bits = BitmapOf(End)) {
            __builtin_prefetch(&Bits[static_cast<std::size_t>(To) / BitsPerWord]);
        } else {
            Links_.Prefetch(From, To);
        }
    }

private:
    // The two bits of V in a signature (one when the two fields of the hash agree).
    static std::uint64_t SignatureBits(std::int32_t V)
    {
        std::uint32_t Hash = static_cast<std::uint32_t>(V) * 0x9E3779B1u;
        return (std::uint64_t{1} << (Hash >> 26)) | (std::uint64_t{1} << ((Hash >> 20) & 63));
    }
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
    static bool Walk(const AdjNode* Head, const Vertex* Des)
    {
        for (const AdjNode* P = Head; P != nullptr; P = P->Next)
            if (P->V == Des) return true;
        return false;
    }
    void IndexLongList(ListEnd& End, const Graph& G, const AdjNode* Head, std::int32_t From, std::int32_t To);

    std::int32_t NoOfV_;
    LinkSet Links_;
    std::vector<std::unique_ptr<std::uint64_t[]>> Bitmaps_;
};

} // namespace graphs
