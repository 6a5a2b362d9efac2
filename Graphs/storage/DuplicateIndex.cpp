#include "storage/DuplicateIndex.hpp"

#include <algorithm>

namespace graphs {

// Called when the list of From has just reached End.Length >= ShortList nodes, all of them known
// to its index but the tail (To), and has no bitmap: at ShortList nodes its signature gives way to
// the hash set of pairs; the tail goes into the hash set; or, once the list is long enough that a
// bitmap of all vertices costs at most 8 bytes a node, the whole list moves to a bitmap.
void DuplicateIndex::IndexLongList(ListEnd& End, const Graph& G, const AdjNode* Head, std::int32_t From, std::int32_t To)
{
    auto Words = (static_cast<std::size_t>(std::max(NoOfV_, std::int32_t{0})) + BitsPerWord - 1) / BitsPerWord;
    if (Words <= static_cast<std::size_t>(End.Length)) {
        Bitmaps_.reserve(Bitmaps_.size() + 1);
        Bitmaps_.push_back(std::make_unique<std::uint64_t[]>(Words));
        std::uint64_t* Bits = Bitmaps_.back().get();
        for (const AdjNode* P = Head; P != nullptr; P = P->Next) SetBit(Bits, G.NumberOf(P->V));
        End.Index = std::bit_cast<std::uint64_t>(Bits);
    } else if (End.Length == ShortList) {
        End.Index = 0;
        for (const AdjNode* P = Head; P != nullptr; P = P->Next) Links_.Add(From, G.NumberOf(P->V));
    } else {
        Links_.Add(From, To);
    }
}

} // namespace graphs
