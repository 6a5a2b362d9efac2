// QueueLookAhead: the breadth-first search's queue that, at each Dequeue, starts bringing into
// the cache the records of the vertices that leave the queue a few turns later.
// Time: three places of the queue read and up to HintedNeighbours + 2 prefetch hints a Dequeue.
// Memory: none beside the queue's array.
//
// A vertex's turn comes long after it was queued, when its record and its list have left the
// cache; its list leads to records anywhere in the vertex block. So at each Dequeue, in three
// steps: the record of the vertex RecordDistance places on is asked for; that of the vertex
// ListDistance places on, asked for two turns earlier, has come in, and its list's first node is
// asked for; the vertex NeighboursDistance places on has its first nodes in by then, and the
// records of its first HintedNeighbours neighbours are asked for. Only the live part of the
// queue is read, and only the fields that the search itself will read; a hint changes nothing,
// so the search is the same step for step as with PlainQueue (BreadthFirstSearchTest compares
// the two).
#pragma once

#include "Queue.hpp"

#include <cstdint>

namespace graphs {

class LookAheadQueue : public PlainQueue {
public:
    static constexpr std::int32_t RecordDistance = 8;
    static constexpr std::int32_t ListDistance = 4;
    static constexpr std::int32_t NeighboursDistance = 2;
    static constexpr int HintedNeighbours = 4;

    Vertex* Dequeue()
    {
        Hint();
        return PlainQueue::Dequeue();
    }

private:
    void Hint() const;
};

} // namespace graphs
