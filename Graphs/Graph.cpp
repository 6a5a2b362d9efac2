#include "Graph.hpp"

#include "storage/GraphStorage.hpp"

#include <new>
#include <stdexcept>
#include <string>

namespace graphs {

Graph::Graph() : Storage(std::make_unique<GraphStorage>()) {}

Graph::~Graph() = default;

void SetVertexCount(Graph& G, std::int32_t NoOfV)
{
    G.NoOfV = NoOfV;
    if (NoOfV > 0) G.V = std::make_unique_for_overwrite<Vertex*[]>(static_cast<std::size_t>(NoOfV));
}

Vertex* MakeVertex(Graph& G, std::int32_t V)
{
    GraphStorage& Store = *G.Storage;
    if (!Store.HasVertexBlock()) {
        if (!Store.TakeVertexBlock(G.NoOfV)) return nullptr;
        G.Block_ = reinterpret_cast<std::byte*>(&Store.SlotOf(0));
    }
    auto* Slot = new (&Store.SlotOf(V)) VertexSlot{Vertex{V, 0, 0, 0, 'W', nullptr, nullptr}, ListEnd{nullptr, 0, 0, 0}};
    return &Slot->Record;
}

Edge* EdgeArray::at(std::size_t K) const
{
    if (K >= Size_) throw std::out_of_range("no edge " + std::to_string(K) + " in E, which holds " + std::to_string(Size_));
    return First_ + K;
}

void EdgeArray::Refuse()
{
    throw std::invalid_argument("E takes the edge records in the order made, each once");
}

Edge* MakeEdge(Graph& G, Vertex* S, Vertex* Des, std::int32_t W)
{
    auto* Made = new (G.Storage->NextEdgeSlot()) Edge{S, Des, W};
    if (G.E.First_ == nullptr) G.E.First_ = Made;
    ++G.E.Made_;
    return Made;
}

AdjNode* MakeAdjNode(Graph& G, Vertex* V)
{
    return new (G.Storage->NodeRun(1)) AdjNode{V, 0, nullptr};
}

int InsertAdj(Graph& G, Vertex* S, Vertex* Des, std::int32_t W)
{
    GraphStorage& Store = *G.Storage;
    if (Store.Holds(*S, *Des)) return -1;
    // The node goes into the run of S's list, right behind its tail when there is room.
    ListEnd& End = ListEndOf(*S);
    auto* TempAdj = new (Store.NextNodeSlot(End)) AdjNode{Des, W, nullptr};
    if (End.Tail == nullptr)
        S->Adj = TempAdj;
    else
        End.Tail->Next = TempAdj;
    End.Tail = TempAdj;
    Store.Added(*S, *Des);
    return 0;
}

} // namespace graphs
