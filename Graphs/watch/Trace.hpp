// Trace: the steps of each program, one line a step, written to the run's trace as they happen.
// Time: each line a copy of its bytes (a heap or queue line at most 32 entries), so a step costs in
// proportion to what it changed.  Memory: RelaxationTrace 5 bytes a vertex (RelaxationRecord),
// taken at construction; nothing else.
//
// Each class below is the observer (Observer.hpp) of one program's algorithm and turns its events
// into lines (StepLines.hpp): text lines on the console's trace, or JSON objects with the same
// values, and the page's copy of them. Every line ends with a line feed; the lines that belong
// to a step are indented by two blanks under it. Numbers are written as the listing writes them
// (the unreached marker as 2000000000), vertices as "V%d", edges of a directed graph as
// "V0 -> V1" and of an undirected one as "V0 - V1". A heap or a queue shows at most its first 32
// entries, then "and N more". The lines, on the worked examples (event names in brackets):
//
//   netdump      edge 1 accepted: V0 -> V1 (W = 4)                                  [accepted]
//                edge 2 refused: 0 -> 7, vertex 7 is out of range 0 to 3        [out-of-range]
//                edge 2 refused: V0 -> V1 (W = 5), V1 is already in the list of V0  [repeated]
//   heappaths    start: source V0, D 0                                                 [start]
//                  heap array: V0 (0), V1 (2000000000), V2 (2000000000)                 [heap]
//                step 1: take V0, D 0                                                   [take]
//                  lower V1 from 2000000000 to 4 (W = 4)                               [lower]
//                  V0 already taken: 9 + (-4) = 5 not applied                          [taken]
//                  V2 not lowered: 3 + 4 = 7, not below 5                               [kept]
//   levelwalk    start: source V0, D 0, P none                                         [start]
//                  queue: V0 (Front 0, Rear 0)                                         [queue]
//                step 1: take V0                                                        [take]
//                  reach V1: D 1, P V0                                                 [reach]
//   relaxpaths   start: source V0, D 0, every other D 2000000000; at most 3 passes over 4 edges
//                pass 1                                                                 [pass]
//                  edge 2 (V1 -> V2, W = -2) lowers V2 from 2000000000 to 1999999998, from the
//                    marker (V1 unreached)                                             [lower]
//                pass 1 lowered 3           (or: pass 3 lowered nothing)              [passed]
//                check pass: no edge can lower a distance                         [check-none]
//                check pass: edge 2 (V1 -> V2, W = -3) can still lower V2 from -4 to -6
//                                                                                [check-found]
//                negative cycle: V1 -> V2 -> V1, weight -2                             [cycle]
//   timewalk     time 1: discover V0 (root)                                         [discover]
//                  edge V0 -> V1: tree (V1 white)                                       [edge]
//                time 4: finish V2                                                    [finish]
//
// netdump writes the numbers of a refused edge as they were given when one is out of range (they
// name no vertex), and no weight for an unweighted graph, whose weight is never asked.
// heappaths' heap line is the heap's array, top first, which is not sorted order. A neighbour
// that a step leaves alone is shown with the sum it was offered: one already taken is passed
// over whatever the sum. relaxpaths' edges are numbered from 1 in the order entered and always
// drawn with "->", since they are relaxed only in the direction entered; a lowering whose tail's
// distance comes from the marker, not from the source, says so. When the check finds no edge but
// a sum lay below the 32-bit range, the lines "check pass: no edge can lower a distance, but some
// sums lie below -2147483648" and "exact search in 64 bits: ..." [exact] follow. A negative cycle
// is named from its lowest-numbered vertex on, with its total weight in 64 bits. timewalk's
// second sight of an undirected edge reads "tree, seen again" or "back, seen again".
#pragma once

#include "BellmanFord.hpp"
#include "watch/NegativeCycle.hpp"
#include "BreadthFirstSearch.hpp"
#include "console/Console.hpp"
#include "DepthFirstSearch.hpp"
#include "Dialogue.hpp"
#include "Dijkstra.hpp"
#include "watch/StepLines.hpp"

#include <cstdint>

namespace graphs {

// netdump: every edge the dialogue is given.
class DialogueTrace {
public:
    explicit DialogueTrace(StepWriter& Io) : Io_(Io) {}
    void operator()(const EdgeAccepted& E);
    void operator()(const EdgeRefused& E);

private:
    StepWriter& Io_;
};

// heappaths: the heap at the start and after every round, each vertex taken and each neighbour
// it lowered or left alone.
class HeapTrace {
public:
    HeapTrace(StepWriter& Io, const Graph&) : Io_(Io) {}
    void operator()(const HeapBuilt& E);
    void operator()(const TakenFromHeap& E);
    void operator()(const DistanceLowered& E);
    void operator()(const NeighbourLeft& E);
    void operator()(const HeapRepaired& E);

private:
    StepWriter& Io_;
    std::int32_t Step_ = 0;
};

// levelwalk: the start, then each vertex taken, the vertices it reached and the queue afterwards.
class QueueTrace {
public:
    QueueTrace(StepWriter& Io, const Graph&) : Io_(Io) {}
    void operator()(const SearchStarted& E);
    void operator()(const TakenFromQueue& E);
    void operator()(const VertexReached& E);
    void operator()(const StepFinished& E);

private:
    StepWriter& Io_;
    std::int32_t Step_ = 0;
};

// relaxpaths: each pass and the edges that lowered a distance in it, the check pass, and the
// negative cycle.
class RelaxationTrace {
public:
    RelaxationTrace(StepWriter& Io, const Graph& G) : Io_(Io), G_(G), Record_(G) {}
    void operator()(const RelaxationStarted& E);
    void operator()(const PassBegun& E);
    void operator()(const EdgeLowered& E);
    void operator()(const PassEnded& E);
    void operator()(const CheckFoundEdge& E);
    void operator()(const CheckFoundNone& E);
    void operator()(const ExactSearchDone& E);

private:
    void WriteCycle();

    StepWriter& Io_;
    const Graph& G_;
    RelaxationRecord Record_;
    std::int64_t Lowered_ = 0; // in the pass under way
};

// timewalk: each discovery and finish with its time, each edge with its class.
class ClockTrace {
public:
    ClockTrace(StepWriter& Io, const Graph& G) : Io_(Io), G_(G) {}
    void operator()(const VertexDiscovered& E);
    void operator()(const EdgeExamined& E);
    void operator()(const VertexFinished& E);

private:
    StepWriter& Io_;
    const Graph& G_;
};

} // namespace graphs
