// FeedGraph: the graph that graphfeed writes, its edges kept as the dialogue will accept them.
// Time: expected constant per edge (one search of the set of pairs seen).
// Memory: 12 bytes an edge written, in blocks of 2^16 edges that never move; the set of pairs
// (8-byte slots, at most 7/10 full: 11 to 23 bytes a pair).
//
// What is kept is exactly what the dialogue accepts: an edge that it would refuse (a repeat; in
// an undirected graph the reverse of an edge already kept, or a self-loop) is left out and
// counted, so the edge count always equals the edges written. The first of several copies of an
// edge is the one kept, with its weight; a directed self-loop is kept once. Read both ways, a
// graph is directed and every edge stands for its two arcs.
//
// An edge waits in a short queue (Ahead edges) before its pair is looked up in the set, and the
// lookup's slot is asked for when it joins the queue: the set is far larger than the caches, so
// each lookup would otherwise wait for memory on its own.
#pragma once

#include "storage/HashSet.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace graphs::feed {

inline constexpr std::size_t MostEdges = 2147483647;
inline constexpr std::size_t MostVertices = 2147483647;

struct FeedEdge {
    std::int32_t S;
    std::int32_t Des;
    std::int32_t W;
};

// The edges to write, in order, in blocks of Block edges: a block once filled never moves, so
// the store never holds two copies of its edges as a growing array would.
class EdgeStore {
public:
    static constexpr std::size_t Block = std::size_t{1} << 16;

    // Throws std::bad_alloc.
    void Add(const FeedEdge& E)
    {
        if (Size_ % Block == 0) Blocks_.push_back(std::make_unique_for_overwrite<FeedEdge[]>(Block));
        Blocks_.back()[Size_ % Block] = E;
        ++Size_;
    }

    std::size_t Size() const { return Size_; }

    template <typename Visit> void ForEach(const Visit& Each) const
    {
        for (std::size_t I = 0; I < Size_; I += Block) {
            const FeedEdge* const First = Blocks_[I / Block].get();
            const FeedEdge* const Last = First + std::min(Block, Size_ - I);
            for (const FeedEdge* E = First; E != Last; ++E) Each(*E);
        }
    }

    template <typename Visit> void Rewrite(const Visit& Each)
    {
        for (std::size_t I = 0; I < Size_; I += Block) {
            FeedEdge* const First = Blocks_[I / Block].get();
            for (FeedEdge* E = First; E != First + std::min(Block, Size_ - I); ++E) Each(*E);
        }
    }

private:
    std::vector<std::unique_ptr<FeedEdge[]>> Blocks_;
    std::size_t Size_ = 0;
};

class FeedGraph {
public:
    // The kind of graph, before the first edge.
    void SetKind(bool Directed, bool BothWays)
    {
        Directed_ = Directed || BothWays;
        BothWays_ = BothWays;
    }
    bool Directed() const { return Directed_; }

    // Whether the dialogue refuses the edge from A to B, so that it is counted and left out.
    bool LeftOutLoop(std::int32_t A, std::int32_t B) const { return !Directed_ && A == B; }

    // One edge of the file, from A to B (both numbered). False when it would be edge
    // MostEdges + 1; TooManyAt then holds the Line given with the edge that was one too many.
    // Throws std::bad_alloc.
    bool Add(std::int32_t A, std::int32_t B, std::int32_t W, std::uint64_t Line)
    {
        if (LeftOutLoop(A, B)) {
            ++Loops;
            return true;
        }
        if (!Queue({A, B, W}, Line)) return false;
        return !BothWays_ || A == B || Queue({B, A, W}, Line);
    }

    // Settles every edge still waiting; false as Add. Call before reading the edges.
    bool Settle()
    {
        while (Waiting_ > 0)
            if (!SettleFirst()) return false;
        return true;
    }

    // Gives every edge kept new vertex numbers, and builds the set of pairs anew. Renumbered(V)
    // gives V's new number (never one number for two) and is asked in order: each edge's S,
    // then its Des, from the first edge kept to the last. Settle first.
    template <typename NewNumber> void Renumber(const NewNumber& Renumbered)
    {
        Edges.Rewrite([&](FeedEdge& E) {
            E.S = Renumbered(E.S);
            E.Des = Renumbered(E.Des);
        });
        Seen_ = LinkSet();
        Edges.ForEach([this](const FeedEdge& E) {
            const auto [Low, High] = PairOf(E);
            Seen_.Add(Low, High);
        });
    }

    EdgeStore Edges;
    std::uint64_t Repeats = 0; // left out: a pair already kept (either way round if undirected)
    std::uint64_t Loops = 0;   // left out: undirected self-loops
    std::uint64_t TooManyAt = 0;

private:
    static constexpr std::size_t Ahead = 16;
    struct Waiting {
        FeedEdge E;
        std::uint64_t Line;
    };

    // The key of an edge in the set of pairs seen: an undirected pair low end first.
    std::pair<std::int32_t, std::int32_t> PairOf(const FeedEdge& E) const
    {
        if (Directed_) return {E.S, E.Des};
        return {std::min(E.S, E.Des), std::max(E.S, E.Des)};
    }
    bool Queue(const FeedEdge& E, std::uint64_t Line)
    {
        if (Waiting_ == Ahead && !SettleFirst()) return false;
        const auto [Low, High] = PairOf(E);
        Seen_.Prefetch(Low, High);
        Queue_[(First_ + Waiting_++) % Ahead] = {E, Line};
        return true;
    }

    // The first edge of the queue: kept, or counted as a repeat.
    bool SettleFirst()
    {
        const Waiting& Next = Queue_[First_];
        First_ = (First_ + 1) % Ahead;
        --Waiting_;
        const auto [Low, High] = PairOf(Next.E);
        if (!Seen_.Add(Low, High)) {
            ++Repeats;
            return true;
        }
        if (Edges.Size() == MostEdges) {
            TooManyAt = Next.Line;
            return false;
        }
        Edges.Add(Next.E);
        return true;
    }

    bool Directed_ = true;
    bool BothWays_ = false;
    Waiting Queue_[Ahead]; // edges not yet looked up, from First_ on
    std::size_t First_ = 0;
    std::size_t Waiting_ = 0;
    LinkSet Seen_; // the pairs met so far: a directed arc, or an undirected pair low-high
};

} // namespace graphs::feed
