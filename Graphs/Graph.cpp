#include "Graph.hpp"

#include "storage/GraphStorage.hpp"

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
        G.Block_ = Store.Vertices();
        G.Base_ = Store.Base();
    }
    Vertex* TempV = G.Block_ + V;
    *TempV = Vertex{V, 0, 0, 0, 'W', nullptr, nullptr};
    Store.EndOf(V) = ListEnd{0, 0, 0, 0};
    return TempV;
}

Edge* EdgeArray::at(std::size_t K) const
{
    if (K >= Size_) throw std::out_of_range("no edge " + std::to_string(K) + " in E, which holds " + std::to_string(Size_));
    return (*this)[K];
}

void EdgeArray::Refuse()
{
    throw std::invalid_argument("E takes the edge records in the order made, each once");
}

Edge* EdgeArray::NextPlace()
{
    if (Made_ % BlockEdges == 0 && Made_ / BlockEdges == Blocks_.size()) {
        Blocks_.reserve(Blocks_.size() + 1);
        Blocks_.push_back(std::make_unique_for_overwrite<Edge[]>(BlockEdges));
    }
    return (*this)[Made_++];
}

Edge* MakeEdge(Graph& G, Vertex* S, Vertex* Des, std::int32_t W)
{
    Edge* Made = G.E.NextPlace();
    *Made = Edge{G.RefOf(S), G.RefOf(Des), W};
    return Made;
}

AdjNode* MakeAdjNode(Graph& G, Vertex* V)
{
    AdjNode* TempAdj = G.Storage->Runs().Loose().First;
    *TempAdj = AdjNode{G.RefOf(V), 0, NodeRef()};
    return TempAdj;
}

int InsertAdj(Graph& G, Vertex* S, Vertex* Des, std::int32_t W)
{
    GraphStorage& Store = *G.Storage;
    std::int32_t From = G.NumberOf(S);
    std::int32_t To = G.NumberOf(Des);
    ListEnd& End = Store.EndOf(From);
    if (Store.Index().Holds(End, From, To, Des)) return -1;
    // The node goes into the run of S's list, right behind its tail when there is room.
    auto [TempAdj, Id] = Store.Runs().NextSlot(End);
    *TempAdj = AdjNode{G.RefOf(Des), W, NodeRef()};
    if (End.Length == 0) {
        S->Adj = TempAdj;
        End.Head = Id;
    } else {
        NodeRef(End.Tail)->Next = NodeRef(Id);
    }
    End.Tail = Id;
    ++End.Length;
    Store.Index().Added(End, G, From, To);
    return 0;
}

} // namespace graphs
