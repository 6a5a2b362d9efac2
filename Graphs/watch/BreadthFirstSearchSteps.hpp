// BreadthFirstSearchSteps: what a run of BFS tells its observer (Observer.hpp), step by step.
// Time and Memory: each event is a few references and a view of the queue, made only when
// someone watches.
//
// The order: SearchStarted once the source is queued (or refused, with a null array); then, for
// every vertex taken from the queue, TakenFromQueue once it has left the queue, for each node of
// its list in order VertexReached (a white neighbour, once it is grey with its D and P and
// queued) or NeighbourSeen (one already reached), and StepFinished once the vertex is 'B'. The
// queue's view (Queue.hpp) is the queue as it then stands.
#pragma once

#include "Graph.hpp"
#include "Queue.hpp"

namespace graphs {

struct SearchStarted {
    const Vertex& Source;
    QueueView Queue;
};

// U has just left the queue's front; Queue is what is left.
struct TakenFromQueue {
    const Vertex& U;
    QueueView Queue;
};

// V, a white neighbour of U, is now grey with depth V.D and predecessor U, at the queue's rear.
struct VertexReached {
    const Vertex& U;
    const Vertex& V;
    QueueView Queue;
};

// V, a neighbour of U, was reached before (grey or black): nothing changes.
struct NeighbourSeen {
    const Vertex& U;
    const Vertex& V;
};

// U is 'B'; Queue is what the search goes on with.
struct StepFinished {
    const Vertex& U;
    QueueView Queue;
};

} // namespace graphs
