// PassDistances: where the Bellman-Ford passes keep the distances while they relax the edges.
// Time: Start and StoreInto O(V); Of O(1).  Memory: DistanceArray 4 bytes a vertex, RecordDistances none.
//
// The textbook passes read and write the D of the vertex records (RecordDistances). A pass reads
// every edge record in sequence, but its two vertices lie anywhere among the 64-byte vertex
// records, a cache miss each on a large graph; DistanceArray keeps the distances in an array by
// vertex number instead, 16 to a cache line, the numbers taken from the records' places
// (Graph::NumberOf), and writes them into the records after the passes. The relaxations are the
// same, in the same order, so the distances are too (BellmanFordTest compares the two).
#pragma once

#include "Graph.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

namespace graphs {

// The records' own D.
class RecordDistances {
public:
    bool Start(Graph& G, Vertex& S)
    {
        for (std::int32_t I = 0; I < G.NoOfV; ++I) G.V[I]->D = InfinityMarker;
        S.D = 0;
        return true;
    }
    std::int32_t& Of(Vertex* V) { return V->D; }
    void StoreInto(Graph&) {}
};

// An array by vertex number beside the records.
class DistanceArray {
public:
    // Every distance the marker, S's 0; false, with nothing touched, when the array cannot be had.
    bool Start(Graph& G, Vertex& S)
    {
        auto Count = static_cast<std::size_t>(std::max(G.NoOfV, std::int32_t{0}));
        Dist_.reset(new (std::nothrow) std::int32_t[Count]);
        if (!Dist_) return false;
        G_ = &G;
        First_ = G.FirstId();
        std::fill(Dist_.get(), Dist_.get() + Count, InfinityMarker);
        Dist_[static_cast<std::size_t>(G.NumberOf(&S))] = 0;
        return true;
    }
    std::int32_t& Of(const Vertex* V) { return Dist_[static_cast<std::size_t>(G_->NumberOf(V))]; }
    // A reference's number is its id less the first vertex's, held here in 64 bits: a type the
    // distances' stores cannot alias, so it stays in a register through the pass.
    std::int32_t& Of(const VertexRef& V) { return Dist_[static_cast<std::size_t>(V.Id() - First_)]; }
    void StoreInto(Graph& G) const
    {
        for (std::int32_t I = 0; I < G.NoOfV; ++I) G.V[I]->D = Dist_[static_cast<std::size_t>(I)];
    }

private:
    const Graph* G_ = nullptr;
    std::uint64_t First_ = 0;
    std::unique_ptr<std::int32_t[]> Dist_;
};

} // namespace graphs
