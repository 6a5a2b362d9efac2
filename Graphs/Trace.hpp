// Trace: the steps of each program, one line a step, written to the run's trace as they happen.
//
// Each class below is the observer (Observer.hpp) of one program's algorithm and turns its events
// into lines on the console's trace (Console::TraceLine). Every line ends with a line feed; the
// lines that belong to a step are indented by two blanks under it. Numbers are written as the
// listing writes them (the unreached marker as 2000000000), vertices as "V%d", edges of a
// directed graph as "V0 -> V1" and of an undirected one as "V0 - V1". A heap or a queue shows at
// most its first 32 entries, then "and N more". The lines, on the worked examples:
//
//   netdump      edge 1 accepted: V0 -> V1 (W = 4)
//                edge 2 refused: 0 -> 7, vertex 7 is out of range 0 to 3
//                edge 2 refused: V0 -> V1 (W = 5), V1 is already in the list of V0
//   heappaths    start: source V0, D 0
//                  heap: V0 (0), V1 (2000000000), V2 (2000000000)
//                step 1: take V0, D 0
//                  lower V1 from 2000000000 to 4 (W = 4)
//                  heap: V2 (1), V1 (4)
//   levelwalk    start: source V0, D 0, P none
//                  queue: V0 (Front 0, Rear 0)
//                step 1: take V0
//                  reach V1: D 1, P V0
//                  queue: V1, V2 (Front 0, Rear 1)
//   relaxpaths   start: source V0, D 0, every other D 2000000000; at most 3 passes over 4 edges
//                pass 1
//                  edge 2 (V1 -> V2, W = -2) lowers V2 from 2000000000 to 1999999998
//                pass 1 lowered 3           (or: pass 3 lowered nothing, where the passes stop)
//                check pass: no edge can lower a distance
//                check pass: edge 2 (V1 -> V2, W = -3) can still lower V2 from -4 to -6
//                negative cycle: V1 -> V2 -> V1, weight -2
//   timewalk     time 1: discover V0 (root)
//                  edge V0 -> V1: tree (V1 white)
//                time 4: finish V2
//
// netdump writes the numbers of a refused edge as they were given when one is out of range (they
// name no vertex), and no weight for an unweighted graph, whose weight is never asked.
// relaxpaths' edges are numbered from 1 in the order entered and always drawn with "->", since
// they are relaxed only in the direction entered. When the check finds no edge but a sum lay
// below the 32-bit range, the lines "check pass: no edge can lower a distance, but some sums lie
// below -2147483648" and "exact search in 64 bits: ..." follow. A negative cycle is named from its
// lowest-numbered vertex on, with its total weight in 64 bits. timewalk's second sight of an
// undirected edge reads "tree, seen again" or "back, seen again".
//
// Costs: each line is a copy of its bytes into the trace's block; a heap or queue line at most
// 32 entries, so a step costs in proportion to what it changed. RelaxationTrace keeps 4 bytes a
// vertex (RelaxationRecord), taken at construction; nothing else is allocated.
#pragma once

#include "BellmanFord.hpp"
#include "NegativeCycle.hpp"
#include "BreadthFirstSearch.hpp"
#include "Console.hpp"
#include "DepthFirstSearch.hpp"
#include "Dialogue.hpp"
#include "Dijkstra.hpp"

#include <cstdint>

namespace graphs {

// netdump: every edge the dialogue is given.
class DialogueTrace {
public:
    explicit DialogueTrace(Console& Io) : Io_(Io) {}
    void operator()(const EdgeAccepted& E);
    void operator()(const EdgeRefused& E);

private:
    Console& Io_;
};

// heappaths: the heap at the start and after every round, each vertex taken and each distance
// lowered.
class HeapTrace {
public:
    HeapTrace(Console& Io, const Graph&) : Io_(Io) {}
    void operator()(const HeapBuilt& E);
    void operator()(const TakenFromHeap& E);
    void operator()(const DistanceLowered& E);
    void operator()(const NeighbourLeft&) {}
    void operator()(const HeapRepaired& E);

private:
    Console& Io_;
    std::int32_t Step_ = 0;
};

// levelwalk: the start, then each vertex taken, the vertices it reached and the queue afterwards.
class QueueTrace {
public:
    QueueTrace(Console& Io, const Graph&) : Io_(Io) {}
    void operator()(const SearchStarted& E);
    void operator()(const TakenFromQueue& E);
    void operator()(const VertexReached& E);
    void operator()(const StepFinished& E);

private:
    Console& Io_;
    std::int32_t Step_ = 0;
};

// relaxpaths: each pass and the edges that lowered a distance in it, the check pass, and the
// negative cycle.
class RelaxationTrace {
public:
    RelaxationTrace(Console& Io, const Graph& G) : Io_(Io), G_(G), Record_(G) {}
    void operator()(const RelaxationStarted& E);
    void operator()(const PassBegun& E);
    void operator()(const EdgeLowered& E);
    void operator()(const PassEnded& E);
    void operator()(const CheckFoundEdge& E);
    void operator()(const CheckFoundNone& E);
    void operator()(const ExactSearchDone& E);

private:
    void WriteCycle();

    Console& Io_;
    const Graph& G_;
    RelaxationRecord Record_;
    std::int64_t Lowered_ = 0; // in the pass under way
};

// timewalk: each discovery and finish with its time, each edge with its class.
class ClockTrace {
public:
    ClockTrace(Console& Io, const Graph& G) : Io_(Io), G_(G) {}
    void operator()(const VertexDiscovered& E);
    void operator()(const EdgeExamined& E);
    void operator()(const VertexFinished& E);

private:
    Console& Io_;
    const Graph& G_;
};

} // namespace graphs
