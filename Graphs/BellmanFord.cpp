#include "BellmanFord.hpp"

#include "PathSums.hpp"

#include <limits>
#include <memory>
#include <new>
#include <string_view>
#include <vector>

namespace graphs {

namespace {

constexpr std::string_view OutOfMemory = "\nOut of memory: no room to check for a negative cycle.\n";

// Every vertex at the marker, then the source at 0.
void InitializeDistances(Graph& G, Vertex& S)
{
    for (std::int32_t I = 0; I < G.NoOfV; ++I) G.V[I]->D = InfinityMarker;
    S.D = 0;
}

// One pass over the edge array in array order; a lowered distance is seen at once by the edges
// after it. True when some distance changed.
bool RelaxPass(Graph& G)
{
    bool Changed = false;
    for (Edge* E : G.E) Changed = Relax(E->Des->D, E->S->D, E->W) || Changed;
    return Changed;
}

// The passes over a compact copy of what they read: the distances in one array by vertex number
// and the edges as (tail, head, weight) numbers in array order. The same relaxations happen in
// the same order on the same values, but a pass reads 12 bytes an edge in sequence and a
// distance array small enough to stay in the cache, instead of two scattered vertex records per
// edge. The distances go back into the records at the end. False, with nothing changed, when
// the copy cannot be had; the passes then run on the records themselves.
struct CompactEdge {
    std::int32_t S;
    std::int32_t Des;
    std::int32_t W;
};

bool RelaxPassesCompact(Graph& G, bool StopEarly, RelaxationOutcome& Outcome)
{
    std::size_t Vertices = static_cast<std::size_t>(G.NoOfV);
    std::unique_ptr<std::int32_t[]> Dist(new (std::nothrow) std::int32_t[Vertices]);
    std::unique_ptr<CompactEdge[]> Edges(new (std::nothrow) CompactEdge[G.E.size()]);
    if (!Dist || !Edges) return false;
    for (std::size_t I = 0; I < Vertices; ++I) Dist[I] = G.V[I]->D;
    for (std::size_t K = 0; K < G.E.size(); ++K) Edges[K] = CompactEdge{G.E[K]->S->V, G.E[K]->Des->V, G.E[K]->W};
    const CompactEdge* End = Edges.get() + G.E.size();
    for (std::int32_t Pass = 1; Pass < G.NoOfV; ++Pass) {
        ++Outcome.Passes;
        bool Changed = false;
        for (const CompactEdge* E = Edges.get(); E != End; ++E)
            Changed = Relax(Dist[static_cast<std::size_t>(E->Des)], Dist[static_cast<std::size_t>(E->S)], E->W) || Changed;
        if (!Changed && StopEarly) break;
    }
    for (std::size_t I = 0; I < Vertices; ++I) G.V[I]->D = Dist[I];
    return true;
}

// True when the tail's D plus the weight lies below the 32-bit range, so that the shared rule
// offers the least 32-bit value instead of the sum itself.
bool SumBelowRange(const Edge& E)
{
    return std::int64_t{E.S->D} + E.W < std::numeric_limits<std::int32_t>::min();
}

// Whether the graph, along entered directions, holds a cycle of negative total weight, decided
// in 64 bits from every vertex at 0. Without such a cycle every value is the weight of a walk no
// lighter than some path of at most NoOfV - 1 edges, so it never sinks below -(2^62) (the edges
// weigh at least -(2^31) each) and the passes settle within NoOfV - 1 of them; a value below
// that floor, or a pass that still changes something after NoOfV - 1, proves a negative cycle.
// The floor keeps every sum far inside 64 bits.
bool HasNegativeCycleExact(const Graph& G)
{
    constexpr std::int64_t Floor = -(std::int64_t{1} << 62);
    std::vector<std::int64_t> Dist(static_cast<std::size_t>(G.NoOfV), 0);
    for (std::int32_t Pass = 0; Pass < G.NoOfV; ++Pass) {
        bool Changed = false;
        for (const Edge* E : G.E) {
            std::int64_t Sum = Dist[static_cast<std::size_t>(E->S->V)] + E->W;
            std::int64_t& Head = Dist[static_cast<std::size_t>(E->Des->V)];
            if (Sum >= Head) continue;
            if (Sum < Floor) return true;
            Head = Sum;
            Changed = true;
        }
        if (!Changed) return false;
    }
    return true;
}

// The edges in array order under the same rule as the passes, changing nothing: 1 at the first
// edge that could still be relaxed. The rule alone cannot report a cycle that is not there: with
// no negative cycle the passes have settled every distance. But it can miss one: once a negative
// cycle's distances reach the least 32-bit value, its sums are held there and stop relaxing. Such
// a cycle has an edge whose sum lies below the range, so only then is the exact search asked.
std::int32_t CheckPass(const Graph& G)
{
    bool BelowRange = false;
    for (const Edge* E : G.E) {
        if (CanRelax(E->Des->D, E->S->D, E->W)) return 1;
        BelowRange = BelowRange || SumBelowRange(*E);
    }
    return BelowRange && HasNegativeCycleExact(G) ? 1 : 0;
}

} // namespace

RelaxationOutcome BellmanFordPasses(Graph& G, Vertex& S, bool StopEarly)
{
    InitializeDistances(G, S);
    // A pass reads nothing but the distances and the edges, so after a pass that changed nothing
    // every later pass would change nothing either: stopping there leaves the same distances for
    // the check.
    RelaxationOutcome Outcome{0, 0};
    if (G.NoOfV > 1 && !RelaxPassesCompact(G, StopEarly, Outcome)) {
        for (std::int32_t Pass = 1; Pass < G.NoOfV; ++Pass) {
            ++Outcome.Passes;
            if (!RelaxPass(G) && StopEarly) break;
        }
    }
    Outcome.Result = CheckPass(G);
    return Outcome;
}

std::int32_t BellmanFord(Graph& G, Vertex& S)
{
    return BellmanFordPasses(G, S, true).Result;
}

int RelaxpathsMain(Console& Io)
{
    std::unique_ptr<Graph> G = MakeGraph(Io);
    if (!G) return 1;
    std::int32_t S = 0;
    if (!AskSourceIndex(Io, *G, S)) return 1;
    std::int32_t Check = 0;
    try {
        Check = BellmanFord(*G, *G->V[S]);
    } catch (const std::bad_alloc&) {
        Io.Message(OutOfMemory);
        return 1;
    }
    if (Check == 1) {
        Io.Message("\nNegative cycle in the graph!");
        return 0;
    }
    Io.Text("All data are as follows: \n");
    PrintGraphBFS(Io, *G);
    return 0;
}

} // namespace graphs
