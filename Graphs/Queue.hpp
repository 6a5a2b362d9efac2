// Queue: the first-in, first-out queue of vertices that the breadth-first search works from.
// Time: every operation, the view included, O(1).  Memory: none of its own: the caller's array.
//
// A circular queue over a vertex reference array that the caller allocates and hands to every
// Enqueue and Dequeue; the queue itself is the three process-wide integers Front, Rear and
// MaxSize (one queue per process, one thread). It refers to vertices and owns neither them nor
// the array. The queue holds all MaxSize slots: emptiness is told by Front = -1, never by where
// Front and Rear lie, and a queue that runs empty starts again at slot 0. PlainQueue, at the end,
// is the queue with its array (8 bytes a vertex) in the form the breadth-first search takes.
//
// Limits: MaxSize is a 32-bit signed count and the array must have at least MaxSize slots. The
// next slot is found without forming Rear + 1 beyond MaxSize - 1, so no sum overflows whatever
// the capacity. A queue of fewer than one slot (before InitializeQ, or after InitializeQ(0))
// counts as full: IsFullQ gives 1 and Enqueue refuses with the full message instead of dividing
// by zero. A null array is refused by Enqueue (with a message) and by Dequeue (null, nothing
// changes).
#pragma once

#include "console/Console.hpp"
#include "Graph.hpp"

#include <cstdint>
#include <memory>

namespace graphs {

extern std::int32_t Front;   // slot of the vertex that leaves next; -1 when empty
extern std::int32_t Rear;    // slot of the vertex that entered last; -1 when empty
extern std::int32_t MaxSize; // number of slots, set by InitializeQ

// Empties the queue and sets its capacity to Max slots; the array is not touched.
void InitializeQ(std::int32_t Max);

// 1 when the queue is empty, else 0.
std::int32_t IsEmptyQ();

// 1 when the queue holds MaxSize vertices (or has no slot at all), else 0.
std::int32_t IsFullQ();

// Adds V at the rear. A null Q writes "\nNULL Queue was passed." and a full queue writes
// "\nQueue space cannot exceed than number of vertices!." to the error stream; in both cases
// nothing changes.
void Enqueue(Console& Io, Vertex** Q, Vertex* V);

// Removes and gives the vertex at the front; null when the queue is empty (or Q is null), in
// which case nothing changes.
Vertex* Dequeue(Vertex** Q);

// What the queue over the array Q holds, as an observer may read it between two steps of a
// search: Count() vertices, At(0) the front and At(Count() - 1) the rear, with Front and Rear as
// they stand.
struct QueueView {
    Vertex* const* Q;
    std::int32_t Front;
    std::int32_t Rear;
    std::int32_t MaxSize;

    std::int32_t Count() const;
    Vertex* At(std::int32_t I) const; // 0 <= I < Count()
};

// The queue Q as it stands; inline, so that a search whose observer ignores it builds nothing.
inline QueueView ViewQueue(Vertex* const* Q)
{
    return QueueView{Q, Front, Rear, MaxSize};
}

// A queue array of Slots references, from the free store without throwing: null when it cannot
// be had.
std::unique_ptr<Vertex*[]> AllocateQueue(std::int32_t Slots);

// The queue as the breadth-first search uses it: an array of NoOfV slots (or none, when it
// cannot be had: Enqueue then reports the null array), and Enqueue and Dequeue on it as they
// stand. The caller calls InitializeQ.
class PlainQueue {
public:
    void Allocate(const Graph& G) { Q_ = AllocateQueue(G.NoOfV); }
    void Enqueue(Console& Io, Vertex* V) { graphs::Enqueue(Io, Q_.get(), V); }
    Vertex* Dequeue() { return graphs::Dequeue(Q_.get()); }
    QueueView View() const { return ViewQueue(Q_.get()); }

protected:
    std::unique_ptr<Vertex*[]> Q_;
};

} // namespace graphs
