#include "Trace.hpp"

#include "PathSums.hpp"

#include <string_view>

namespace graphs {

namespace {

// A vertex as the trace names it, "V%d".
struct Named {
    std::int32_t V;
};

// One line of the trace: the pieces written with <<, then a line feed when the line goes.
class Line {
public:
    explicit Line(Console& Io) : Out_(Io.TraceLine()) {}
    ~Line() { Out_.Char('\n'); }
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;

    // Not inlined: a text inlined with its known length draws a false -Warray-bounds from GCC 12
    // out of the block's copy for other lengths.
    [[gnu::noinline]] Line& operator<<(std::string_view Text)
    {
        Out_.Text(Text);
        return *this;
    }
    Line& operator<<(std::int32_t Value)
    {
        Out_.Int(Value);
        return *this;
    }
    Line& operator<<(std::int64_t Value)
    {
        Out_.Int64(Value);
        return *this;
    }
    Line& operator<<(Named Vertex)
    {
        Out_.Char('V');
        Out_.Int(Vertex.V);
        return *this;
    }
    Line& operator<<(const Vertex& V) { return *this << Named{V.V}; }

private:
    WriteBlock& Out_;
};

// The most entries a heap or queue line shows.
constexpr std::int32_t Shown = 32;

std::string_view Arrow(const Graph& G)
{
    return G.Dir != 0 ? " -> " : " - ";
}

// " (W = %d)" in a weighted graph, nothing in an unweighted one.
void Weight(Line& L, const Graph& G, std::int32_t W)
{
    if (G.Wt != 0) L << " (W = " << W << ")";
}

// "N thing" or "N things".
void Counted(Line& L, std::int64_t N, std::string_view One, std::string_view Many)
{
    L << N << " " << (N == 1 ? One : Many);
}

// The first entries of a list of Count, Name(L, I) writing entry I, then "and N more".
template <typename Entry>
void Entries(Line& L, std::int32_t Count, Entry&& Name)
{
    if (Count == 0) {
        L << "empty";
        return;
    }
    for (std::int32_t I = 0; I < Count && I < Shown; ++I) {
        if (I > 0) L << ", ";
        Name(I);
    }
    if (Count > Shown) L << " and " << Count - Shown << " more";
}

void Heap(Line& L, HeapView Heap)
{
    L << "  heap: ";
    Entries(L, Heap.Size, [&](std::int32_t I) { L << *Heap.Q[I] << " (" << Heap.Q[I]->D << ")"; });
}

void Queue(Line& L, const QueueView& Queue)
{
    L << "  queue: ";
    Entries(L, Queue.Count(), [&](std::int32_t I) { L << *Queue.At(I); });
    L << " (Front " << Queue.Front << ", Rear " << Queue.Rear << ")";
}

// "edge K (V1 -> V2, W = -2)" for edge number K (from 0) of G.E.
void RelaxedEdge(Line& L, const Graph& G, std::int32_t K)
{
    const Edge& E = *G.E[static_cast<std::size_t>(K)];
    L << "edge " << K + 1 << " (" << *E.S << " -> " << *E.Des << ", W = " << E.W << ")";
}

} // namespace

// ---- netdump ---------------------------------------------------------------------------------

void DialogueTrace::operator()(const EdgeAccepted& E)
{
    const Edge& Accepted = *E.G.E[static_cast<std::size_t>(E.Number - 1)];
    Line L(Io_);
    L << "edge " << E.Number << " accepted: " << *Accepted.S << Arrow(E.G) << *Accepted.Des;
    Weight(L, E.G, Accepted.W);
}

void DialogueTrace::operator()(const EdgeRefused& E)
{
    Line L(Io_);
    L << "edge " << E.Number << " refused: ";
    if (E.Why == EdgeRefusal::OutOfRange) {
        // The numbers as given: they are not vertices.
        std::int32_t Bad = E.S < 0 || E.S >= E.G.NoOfV ? E.S : E.Des;
        L << E.S << Arrow(E.G) << E.Des << ", vertex " << Bad << " is out of range";
        if (E.G.NoOfV > 0) L << " 0 to " << E.G.NoOfV - 1;
        else L << ": there are no vertices";
        return;
    }
    L << Named{E.S} << Arrow(E.G) << Named{E.Des};
    Weight(L, E.G, E.W);
    if (E.SecondEndListed) {
        L << ", " << Named{E.S} << " is already in the list of " << Named{E.Des} << "; the node just added to the list of "
          << Named{E.S} << " stays";
    } else {
        L << ", " << Named{E.Des} << " is already in the list of " << Named{E.S};
    }
}

// ---- heappaths -------------------------------------------------------------------------------

void HeapTrace::operator()(const HeapBuilt& E)
{
    Line(Io_) << "start: source " << E.Source << ", D " << E.Source.D;
    Line L(Io_);
    Heap(L, E.Heap);
}

void HeapTrace::operator()(const TakenFromHeap& E)
{
    Line(Io_) << "step " << ++Step_ << ": take " << E.U << ", D " << E.U.D;
}

void HeapTrace::operator()(const DistanceLowered& E)
{
    Line(Io_) << "  lower " << E.V << " from " << E.Old << " to " << E.V.D << " (W = " << E.W << ")";
}

void HeapTrace::operator()(const HeapRepaired& E)
{
    Line L(Io_);
    Heap(L, E.Heap);
}

// ---- levelwalk -------------------------------------------------------------------------------

void QueueTrace::operator()(const SearchStarted& E)
{
    Line(Io_) << "start: source " << E.Source << ", D " << E.Source.D << ", P none";
    Line L(Io_);
    Queue(L, E.Queue);
}

void QueueTrace::operator()(const TakenFromQueue& E)
{
    Line(Io_) << "step " << ++Step_ << ": take " << E.U;
}

void QueueTrace::operator()(const VertexReached& E)
{
    Line(Io_) << "  reach " << E.V << ": D " << E.V.D << ", P " << E.U;
}

void QueueTrace::operator()(const StepFinished& E)
{
    Line L(Io_);
    Queue(L, E.Queue);
}

// ---- relaxpaths ------------------------------------------------------------------------------

void RelaxationTrace::operator()(const RelaxationStarted& E)
{
    Line L(Io_);
    L << "start: source " << E.Source << ", D 0, every other D " << InfinityMarker << "; at most ";
    Counted(L, E.Passes, "pass", "passes");
    L << " over ";
    Counted(L, static_cast<std::int64_t>(G_.E.size()), "edge", "edges");
}

void RelaxationTrace::operator()(const PassBegun& E)
{
    Lowered_ = 0;
    Line(Io_) << "pass " << E.Pass;
}

void RelaxationTrace::operator()(const EdgeLowered& E)
{
    Record_(E);
    ++Lowered_;
    Line L(Io_);
    L << "  ";
    RelaxedEdge(L, G_, E.Edge);
    L << " lowers " << Named{E.Des} << " from " << E.Old << " to " << E.New;
}

void RelaxationTrace::operator()(const PassEnded& E)
{
    Line L(Io_);
    L << "pass " << E.Pass << " lowered ";
    if (Lowered_ == 0) L << "nothing";
    else L << Lowered_;
}

void RelaxationTrace::operator()(const CheckFoundEdge& E)
{
    Record_(E);
    const Edge& Found = *G_.E[static_cast<std::size_t>(E.Edge)];
    std::int32_t Offer = 0;
    OfferedDistance(Found.S->D, Found.W, Offer);
    {
        Line L(Io_);
        L << "check pass: ";
        RelaxedEdge(L, G_, E.Edge);
        L << " can still lower " << *Found.Des << " from " << Found.Des->D << " to " << Offer;
    }
    WriteCycle();
}

void RelaxationTrace::operator()(const CheckFoundNone& E)
{
    Line L(Io_);
    L << "check pass: no edge can lower a distance";
    if (E.BelowRange) L << ", but some sums lie below " << INT32_MIN;
}

void RelaxationTrace::operator()(const ExactSearchDone& E)
{
    Record_(E);
    {
        Line L(Io_);
        L << "exact search in 64 bits: ";
        if (!E.Search.Found) {
            L << "no negative cycle";
            return;
        }
        L << "a negative cycle, found at ";
        RelaxedEdge(L, G_, E.Search.Edge);
    }
    WriteCycle();
}

void RelaxationTrace::WriteCycle()
{
    const NegativeCycle* Cycle = Record_.Cycle();
    Line L(Io_);
    L << "negative cycle: ";
    if (Cycle == nullptr || Cycle->Edges.empty()) {
        L << "not found along the recorded edges";
        return;
    }
    for (std::int32_t K : Cycle->Edges) L << *G_.E[static_cast<std::size_t>(K)]->S << " -> ";
    L << *G_.E[static_cast<std::size_t>(Cycle->Edges.front())]->S << ", weight " << Cycle->Weight;
}

// ---- timewalk --------------------------------------------------------------------------------

void ClockTrace::operator()(const VertexDiscovered& E)
{
    Line L(Io_);
    L << "time " << E.U.DFSd << ": discover " << E.U;
    if (E.U.P == nullptr) L << " (root)";
    else L << " (from " << *E.U.P << ")";
}

void ClockTrace::operator()(const EdgeExamined& E)
{
    // By EdgeClass, in its order.
    static constexpr std::string_view Classes[] = {"tree", "back", "forward", "cross", "tree, seen again", "back, seen again"};
    std::string_view Class = Classes[static_cast<int>(E.Class)];
    std::string_view Colour = E.V.Color == 'W' ? "white" : E.V.Color == 'G' ? "grey" : "black";
    Line(Io_) << "  edge " << E.U << Arrow(G_) << E.V << ": " << Class << " (" << E.V << " " << Colour << ")";
}

void ClockTrace::operator()(const VertexFinished& E)
{
    Line(Io_) << "time " << E.U.DFSf << ": finish " << E.U;
}

} // namespace graphs
