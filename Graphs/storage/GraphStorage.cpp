#include "storage/GraphStorage.hpp"

#include <algorithm>
#include <new>
#include <vector>

namespace graphs {

GraphStorage::~GraphStorage()
{
    if (Vertices_ == nullptr) return;
    TableOf<Vertex>.Release(Base_ >> SlotBits, Entries_);
    GiveBlockBytes(Vertices_, Count_ * sizeof(Vertex));
    GiveBlockBytes(Ends_, Count_ * sizeof(ListEnd));
}

bool GraphStorage::TakeVertexBlock(std::int32_t NoOfV)
{
    Count_ = static_cast<std::size_t>(std::max(NoOfV, std::int32_t{1}));
    std::size_t Bytes = Count_ * (sizeof(Vertex) + sizeof(ListEnd));
    if (!FitsInMemory(Bytes)) return false;
    auto Spans = static_cast<std::uint32_t>((Count_ + SlotMask) >> SlotBits);
    Vertex* First = nullptr;
    ListEnd* Ends = nullptr;
    std::uint32_t Entry = 0;
    try {
        std::vector<void*> Blocks(Spans);
        First = static_cast<Vertex*>(TakeBlockBytes(Count_ * sizeof(Vertex)));
        Ends = static_cast<ListEnd*>(TakeBlockBytes(Count_ * sizeof(ListEnd)));
        for (std::uint32_t K = 0; K < Spans; ++K) Blocks[K] = First + (std::size_t{K} << SlotBits);
        Entry = TableOf<Vertex>.Enter(Blocks.data(), Spans);
    } catch (const std::bad_alloc&) {
    }
    if (Entry == 0) {
        if (First != nullptr) GiveBlockBytes(First, Count_ * sizeof(Vertex));
        if (Ends != nullptr) GiveBlockBytes(Ends, Count_ * sizeof(ListEnd));
        return false;
    }
    Vertices_ = First;
    Ends_ = Ends;
    Entries_ = Spans;
    Base_ = Entry << SlotBits;
    Index_ = DuplicateIndex(NoOfV);
    return true;
}

void GraphStorage::PrefetchInsertion(std::int32_t From, std::int32_t To) const
{
    const ListEnd& End = EndOf(From);
    if (End.Length == 0) {
        __builtin_prefetch(&Vertices_[From].Adj, 1);
        return;
    }
    const AdjNode* Tail = NodeRef(End.Tail);
    __builtin_prefetch(&Tail->Next, 1);
    if (!NodeRuns::FillsRun(End.Length)) {
        __builtin_prefetch(Tail + 1, 1);
        __builtin_prefetch(&Tail[1].Next, 1);
    }
    Index_.Prefetch(End, From, To);
}

const AdjNode* GraphStorage::ListRun(std::int32_t V, int Run) const
{
    return NodeRuns::ListRun(NodeRef(EndOf(V).Head), EndOf(V).Length, Run);
}

void GraphStorage::PrefetchListRun(std::int32_t V, int Run) const
{
    NodeRuns::PrefetchListRun(NodeRef(EndOf(V).Head), EndOf(V), Run);
}

} // namespace graphs
