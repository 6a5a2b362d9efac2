#include "watch/Trace.hpp"

#include "PathSums.hpp"

#include <string_view>

namespace graphs {

namespace {

// The most entries a heap or queue line shows.
constexpr std::int32_t MostEntriesShown = 32;

std::string_view Arrow(const Graph& G)
{
    return G.Dir != 0 ? " -> " : " - ";
}

// " (W = %d)" in a weighted graph, nothing in an unweighted one.
void Weight(StepLine& L, const Graph& G, std::int32_t W)
{
    if (G.Wt != 0) L << " (W = " << Num{"w", W} << ")";
}

// "N thing" or "N things".
void Counted(StepLine& L, std::string_view Key, std::int64_t N, std::string_view One, std::string_view Many)
{
    L << Num{Key, N} << " " << (N == 1 ? One : Many);
}

// The first entries of a list of Count under Key, Name(I) writing entry I, then "and N more".
template <typename Entry>
void Entries(StepLine& L, std::string_view Key, std::int32_t Count, Entry&& Name)
{
    L.BeginList(Key);
    if (Count == 0) L << "empty";
    for (std::int32_t I = 0; I < Count && I < MostEntriesShown; ++I) {
        if (I > 0) L << ", ";
        Name(I);
    }
    L.EndList();
    if (Count > MostEntriesShown) L << " and " << Num{"more", Count - MostEntriesShown} << " more";
}

void Heap(StepWriter& Io, HeapView Heap)
{
    StepLine L(Io, "heap");
    L << "  heap array: ";
    Entries(L, "heap", Heap.Size, [&](std::int32_t I) { L.ListPair(Heap.Q[I]->V, Heap.Q[I]->D); });
}

void Queue(StepWriter& Io, const QueueView& Queue)
{
    StepLine L(Io, "queue");
    L << "  queue: ";
    Entries(L, "queue", Queue.Count(), [&](std::int32_t I) { L.ListVertex(Queue.At(I)->V); });
    L << " (Front " << Num{"front", Queue.Front} << ", Rear " << Num{"rear", Queue.Rear} << ")";
}

// "edge K (V1 -> V2, W = -2)" for edge number K (from 0) of G.E.
void RelaxedEdge(StepLine& L, const Graph& G, std::int32_t K)
{
    const Edge& E = *G.E[static_cast<std::size_t>(K)];
    L << "edge " << Num{"edge", K + 1} << " (" << Vx{"s", E.S->V} << " -> " << Vx{"des", E.Des->V};
    L << ", W = " << Num{"w", E.W} << ")";
}

// "From + W = Sum", with a negative W in parentheses; Sum is what the rule offers (PathSums.hpp),
// or the exact sum when it lies above the 32-bit range and offers nothing.
void Offered(StepLine& L, std::int32_t From, std::int32_t W)
{
    std::int32_t Offer = 0;
    std::int64_t Sum = OfferedDistance(From, W, Offer) ? Offer : std::int64_t{From} + W;
    L << Num{"from", From} << " + " << (W < 0 ? "(" : "") << Num{"w", W} << (W < 0 ? ")" : "") << " = " << Num{"sum", Sum};
}

} // namespace

// ---- netdump ---------------------------------------------------------------------------------

void DialogueTrace::operator()(const EdgeAccepted& E)
{
    const Edge& Accepted = *E.G.E[static_cast<std::size_t>(E.Number - 1)];
    StepLine L(Io_, "accepted");
    L << "edge " << Num{"edge", E.Number} << " accepted: " << Vx{"s", Accepted.S->V} << Arrow(E.G) << Vx{"des", Accepted.Des->V};
    Weight(L, E.G, Accepted.W);
}

void DialogueTrace::operator()(const EdgeRefused& E)
{
    if (E.Why == EdgeRefusal::OutOfRange) {
        StepLine L(Io_, "out-of-range");
        // The numbers as given: they are not vertices.
        std::int32_t Bad = E.S < 0 || E.S >= E.G.NoOfV ? E.S : E.Des;
        L << "edge " << Num{"edge", E.Number} << " refused: " << Num{"s", E.S} << Arrow(E.G) << Num{"des", E.Des};
        L << ", vertex " << Num{"vertex", Bad} << " is out of range";
        if (E.G.NoOfV > 0) L << " " << Num{"first", 0} << " to " << Num{"last", E.G.NoOfV - 1};
        else L << ": there are no vertices";
        return;
    }
    StepLine L(Io_, "repeated");
    L << "edge " << Num{"edge", E.Number} << " refused: " << Vx{"s", E.S} << Arrow(E.G) << Vx{"des", E.Des};
    Weight(L, E.G, E.W);
    if (E.SecondEndListed) {
        L << Flag{"second-end"} << ", " << NamedAgain{E.S} << " is already in the list of " << NamedAgain{E.Des};
        L << "; the node just added to the list of " << NamedAgain{E.S} << " stays";
    } else {
        L << ", " << NamedAgain{E.Des} << " is already in the list of " << NamedAgain{E.S};
    }
}

// ---- heappaths -------------------------------------------------------------------------------

void HeapTrace::operator()(const HeapBuilt& E)
{
    StepLine(Io_, "start") << "start: source " << Vx{"source", E.Source.V} << ", D " << Num{"d", E.Source.D};
    Heap(Io_, E.Heap);
}

void HeapTrace::operator()(const TakenFromHeap& E)
{
    StepLine(Io_, "take") << "step " << Num{"round", ++Step_} << ": take " << Vx{"u", E.U.V} << ", D " << Num{"d", E.U.D};
}

void HeapTrace::operator()(const DistanceLowered& E)
{
    StepLine(Io_, "lower") << "  lower " << Vx{"v", E.V.V} << " from " << Num{"old", E.Old} << " to " << Num{"new", E.V.D}
                           << " (W = " << Num{"w", E.W} << ")";
}

void HeapTrace::operator()(const NeighbourLeft& E)
{
    bool Taken = E.Taken;
    StepLine L(Io_, Taken ? "taken" : "kept");
    L << "  " << Vx{"v", E.V.V} << (Taken ? " already taken: " : " not lowered: ");
    Offered(L, E.U.D, E.W);
    if (Taken) L << " not applied";
    else L << ", not below " << Num{"d", E.V.D};
}

void HeapTrace::operator()(const HeapRepaired& E)
{
    Heap(Io_, E.Heap);
}

// ---- levelwalk -------------------------------------------------------------------------------

void QueueTrace::operator()(const SearchStarted& E)
{
    StepLine(Io_, "start") << "start: source " << Vx{"source", E.Source.V} << ", D " << Num{"d", E.Source.D} << ", P none";
    Queue(Io_, E.Queue);
}

void QueueTrace::operator()(const TakenFromQueue& E)
{
    StepLine(Io_, "take") << "step " << Num{"round", ++Step_} << ": take " << Vx{"u", E.U.V};
}

void QueueTrace::operator()(const VertexReached& E)
{
    StepLine(Io_, "reach") << "  reach " << Vx{"v", E.V.V} << ": D " << Num{"d", E.V.D} << ", P " << Vx{"p", E.U.V};
}

void QueueTrace::operator()(const StepFinished& E)
{
    Queue(Io_, E.Queue);
}

// ---- relaxpaths ------------------------------------------------------------------------------

void RelaxationTrace::operator()(const RelaxationStarted& E)
{
    Record_(E);
    StepLine L(Io_, "start");
    L << "start: source " << Vx{"source", E.Source.V} << ", D " << Num{"d", 0} << ", every other D " << Num{"other", InfinityMarker}
      << "; at most ";
    Counted(L, "passes", E.Passes, "pass", "passes");
    L << " over ";
    Counted(L, "edges", static_cast<std::int64_t>(G_.E.size()), "edge", "edges");
}

void RelaxationTrace::operator()(const PassBegun& E)
{
    Lowered_ = 0;
    StepLine(Io_, "pass") << "pass " << Num{"pass", E.Pass};
}

void RelaxationTrace::operator()(const EdgeLowered& E)
{
    Record_(E);
    ++Lowered_;
    StepLine L(Io_, "lower");
    L << "  ";
    RelaxedEdge(L, G_, E.Edge);
    L << " lowers " << NamedAgain{E.Des} << " from " << Num{"old", E.Old} << " to " << Num{"new", E.New};
    if (!Record_.FromSource(E.Des)) L << Flag{"marker"} << ", from the marker (" << NamedAgain{E.S} << " unreached)";
}

void RelaxationTrace::operator()(const PassEnded& E)
{
    StepLine L(Io_, "passed");
    L << "pass " << Num{"pass", E.Pass} << " lowered ";
    if (Lowered_ == 0) L << "nothing" << JsonNum{"lowered", 0};
    else L << Num{"lowered", Lowered_};
}

void RelaxationTrace::operator()(const CheckFoundEdge& E)
{
    Record_(E);
    const Edge& Found = *G_.E[static_cast<std::size_t>(E.Edge)];
    std::int32_t Offer = 0;
    OfferedDistance(Found.S->D, Found.W, Offer);
    {
        StepLine L(Io_, "check-found");
        L << "check pass: ";
        RelaxedEdge(L, G_, E.Edge);
        L << " can still lower " << NamedAgain{Found.Des->V} << " from " << Num{"old", Found.Des->D} << " to " << Num{"new", Offer};
    }
    WriteCycle();
}

void RelaxationTrace::operator()(const CheckFoundNone& E)
{
    StepLine L(Io_, "check-none");
    L << "check pass: no edge can lower a distance";
    if (E.BelowRange) L << ", but some sums lie below " << Num{"below", INT32_MIN};
}

void RelaxationTrace::operator()(const ExactSearchDone& E)
{
    Record_(E);
    {
        StepLine L(Io_, "exact");
        L << "exact search in " << Num{"bits", 64} << " bits: ";
        if (!E.Search.Found) {
            L << "no negative cycle";
            return;
        }
        L << Flag{"found"} << "a negative cycle, found at ";
        RelaxedEdge(L, G_, E.Search.Edge);
    }
    WriteCycle();
}

void RelaxationTrace::WriteCycle()
{
    const NegativeCycle* Cycle = Record_.Cycle();
    StepLine L(Io_, "cycle");
    L << "negative cycle: ";
    if (Cycle == nullptr || Cycle->Edges.empty()) {
        L << "not found along the recorded edges";
        return;
    }
    L.BeginList("cycle");
    for (std::int32_t K : Cycle->Edges) L.ListVertex(G_.E[static_cast<std::size_t>(K)]->S->V) << " -> ";
    L.ListVertex(G_.E[static_cast<std::size_t>(Cycle->Edges.front())]->S->V);
    L.EndList();
    L << ", weight " << Num{"weight", Cycle->Weight};
}

// ---- timewalk --------------------------------------------------------------------------------

void ClockTrace::operator()(const VertexDiscovered& E)
{
    StepLine L(Io_, "discover");
    L << "time " << Num{"time", E.U.DFSd} << ": discover " << Vx{"u", E.U.V};
    if (E.U.P == nullptr) L << Flag{"root"} << " (root)";
    else L << " (from " << Vx{"from", E.U.P->V} << ")";
}

void ClockTrace::operator()(const EdgeExamined& E)
{
    // By EdgeClass, in its order.
    static constexpr std::string_view Classes[] = {"tree", "back", "forward", "cross", "tree, seen again", "back, seen again"};
    std::string_view Class = Classes[static_cast<int>(E.Class)];
    std::string_view Colour = E.V.Color == 'W' ? "white" : E.V.Color == 'G' ? "grey" : "black";
    StepLine(Io_, "edge") << "  edge " << Vx{"u", E.U.V} << Arrow(G_) << Vx{"v", E.V.V} << ": " << WordField{"class", Class} << " ("
                          << NamedAgain{E.V.V} << " " << WordField{"color", Colour} << ")";
}

void ClockTrace::operator()(const VertexFinished& E)
{
    StepLine(Io_, "finish") << "time " << Num{"time", E.U.DFSf} << ": finish " << Vx{"u", E.U.V};
}

} // namespace graphs
