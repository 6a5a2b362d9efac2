/*
 * Judges search results from the arcs and the claimed values alone. The two certificates first
 * test local conditions arc by arc or vertex by vertex, then group the arcs by tail and run one
 * shared search to see which values have a real path or walk behind them; the first failure comes
 * back as text naming the vertex. The cycle test works apart from them, with its own queue of
 * 64-bit sums. Vertex numbers index vectors directly, so every arc end and the source must lie
 * within the vertex count.
 */
#include "Certificates.hpp"

#include "Graph.hpp"
#include "PathSums.hpp"

#include <cstddef>
#include <deque>

namespace graphs::check {

namespace {

std::string Name(std::int32_t V)
{
    return Cat({"V", std::to_string(V)});
}

// Arcs grouped by their tail, so that a search can follow them.
std::vector<std::vector<const Arc*>> ByTail(std::size_t Vertices, const std::vector<Arc>& Arcs)
{
    // The groups hold pointers into Arcs, so they are valid only while the caller's vector lives
    // unchanged.
    std::vector<std::vector<const Arc*>> Out(Vertices);
    for (const Arc& A : Arcs) Out[static_cast<std::size_t>(A.From)].push_back(&A);
    return Out;
}

// The vertices that a search from Starts reaches along the arcs that Follow allows.
template <typename Allows>
std::vector<bool> ReachedFrom(const std::vector<std::vector<const Arc*>>& Out, std::vector<std::int32_t> Starts, Allows&& Follow)
{
    std::vector<bool> Seen(Out.size(), false);
    // Starts is a private copy that goes on to serve as the stack. A vertex is marked when pushed,
    // not when popped, so arcs push it at most once.
    for (std::int32_t V : Starts) Seen[static_cast<std::size_t>(V)] = true;
    while (!Starts.empty()) {
        std::int32_t U = Starts.back();
        Starts.pop_back();
        for (const Arc* A : Out[static_cast<std::size_t>(U)]) {
            auto To = static_cast<std::size_t>(A->To);
            // A refused arc leaves its head unmarked, so another arc may still reach it.
            if (Seen[To] || !Follow(*A)) continue;
            Seen[To] = true;
            Starts.push_back(A->To);
        }
    }
    return Seen;
}

} // namespace

std::string Cat(std::initializer_list<std::string_view> Parts)
{
    std::string Text;
    for (std::string_view Part : Parts) Text += Part;
    return Text;
}

std::string CertifyDepths(const std::vector<Arc>& Arcs, std::int32_t Source, const std::vector<std::int32_t>& D,
    const std::vector<bool>& Reached)
{
    std::size_t N = D.size();
    // Widened to 64 bits so that adding 1 to the largest 32-bit depth cannot overflow in the
    // comparisons below.
    auto Depth = [&](std::int32_t V) { return std::int64_t{D[static_cast<std::size_t>(V)]}; };
    auto IsReached = [&](std::int32_t V) { return Reached[static_cast<std::size_t>(V)]; };
    if (!IsReached(Source) || Depth(Source) != 0) return "the source is not reached at depth 0";
    std::vector<bool> HasParent(N, false);
    for (const Arc& A : Arcs) {
        if (!IsReached(A.From)) continue;
        if (!IsReached(A.To)) return Cat({Name(A.To), " is unreached, but ", Name(A.From), " is reached and leads to it"});
        if (Depth(A.To) > Depth(A.From) + 1) return Cat({Name(A.To), " is deeper than one more than its in-neighbour ", Name(A.From)});
        // The bound above stops depths that are too large; this stops those too small. With arcs 0
        // -> 1 -> 2 and depths 0, 1, 1, the arc 1 -> 2 passes the bound, but V2 gets no parent and
        // is refused below.
        if (Depth(A.To) == Depth(A.From) + 1) HasParent[static_cast<std::size_t>(A.To)] = true;
    }
    std::vector<bool> Reachable = ReachedFrom(ByTail(N, Arcs), {Source}, [](const Arc&) { return true; });
    for (std::size_t V = 0; V < N; ++V) {
        auto Number = static_cast<std::int32_t>(V);
        if (Reached[V] != Reachable[V]) return Cat({Name(Number), Reached[V] ? " is reached but no path leads to it" : " is unreached but a path leads to it"});
        if (Reached[V] && Number != Source && (Depth(Number) < 1 || !HasParent[V]))
            return Cat({Name(Number), " at depth ", std::to_string(Depth(Number)), " has no in-neighbour one level up"});
    }
    return {};
}

std::string CertifyDistances(const std::vector<Arc>& Arcs, std::int32_t Source, const std::vector<std::int32_t>& D)
{
    std::size_t N = D.size();
    auto Start = [&](std::size_t V) { return static_cast<std::int32_t>(V) == Source ? 0 : InfinityMarker; };
    std::vector<std::int32_t> Starts;
    for (std::size_t V = 0; V < N; ++V) {
        if (D[V] > Start(V)) return Cat({Name(static_cast<std::int32_t>(V)), " lies above its start"});
        // A vertex still at its start needs no arc to justify it. That includes vertices left at
        // the marker, whose offers may have lowered others.
        if (D[V] == Start(V)) Starts.push_back(static_cast<std::int32_t>(V));
    }
    auto Tight = [&](const Arc& A) {
        std::int32_t Offer = 0;
        // Offer counts only when OfferedDistance returns true. In an ordinary sum, a tail at 4 and
        // a weight of 3 are tight only for a head at 7.
        return OfferedDistance(D[static_cast<std::size_t>(A.From)], A.W, Offer) && Offer == D[static_cast<std::size_t>(A.To)];
    };
    for (const Arc& A : Arcs)
        if (CanRelax(D[static_cast<std::size_t>(A.To)], D[static_cast<std::size_t>(A.From)], A.W))
            return Cat({"the arc ", Name(A.From), " -> ", Name(A.To), " can still lower ", Name(A.To)});
    // The arc test alone would accept distances that support only each other: two vertices at 5
    // joined by arcs of weight 0 both ways cannot be lowered and are tight, yet no start leads to
    // them, so they stay unmarked here.
    std::vector<bool> Had = ReachedFrom(ByTail(N, Arcs), Starts, Tight);
    for (std::size_t V = 0; V < N; ++V)
        if (!Had[V]) return Cat({Name(static_cast<std::int32_t>(V)), " holds ", std::to_string(D[V]), ", which no walk gives"});
    return {};
}

bool HasNegativeCycle(std::int32_t Vertices, const std::vector<Arc>& Arcs)
{
    // Shortest walks from a start of 0 at every vertex, lowered through a first-in, first-out
    // queue, each with the number of arcs it has. A walk of Vertices arcs repeats a vertex, and
    // it is only ever kept for being lighter than the walk without its cycle: a negative cycle.
    // Without one every kept walk has fewer arcs, so no sum leaves 64 bits.
    auto N = static_cast<std::size_t>(Vertices);
    std::vector<std::vector<const Arc*>> Out = ByTail(N, Arcs);
    std::vector<std::int64_t> Dist(N, 0);
    std::vector<std::int32_t> Length(N, 0);
    std::vector<bool> Queued(N, true);
    std::deque<std::int32_t> Queue;
    for (std::int32_t V = 0; V < Vertices; ++V) Queue.push_back(V);
    while (!Queue.empty()) {
        auto U = static_cast<std::size_t>(Queue.front());
        Queue.pop_front();
        // Cleared before the arcs are followed, so that an arc from U to itself that lowers U can
        // queue it again.
        Queued[U] = false;
        for (const Arc* A : Out[U]) {
            auto To = static_cast<std::size_t>(A->To);
            // Equal sums are skipped, so a cycle of total weight 0 neither keeps the loop going
            // nor lengthens a walk.
            if (Dist[U] + A->W >= Dist[To]) continue;
            Dist[To] = Dist[U] + A->W;
            Length[To] = Length[U] + 1;
            // With arcs 0 -> 1 of weight 1 and 1 -> 0 of weight -2, V1 lowers V0 to -2 (length 1),
            // then V0 lowers V1 to -1 (length 2), which meets the count of 2 vertices.
            if (Length[To] >= Vertices) return true;
            if (!Queued[To]) {
                Queued[To] = true;
                Queue.push_back(A->To);
            }
        }
    }
    return false;
}

} // namespace graphs::check
