#include "speed/QueueLookAhead.hpp"

namespace graphs {

void LookAheadQueue::Hint() const
{
    QueueView Queue = View();
    std::int32_t Count = Queue.Count();
    if (Count > RecordDistance) __builtin_prefetch(Queue.At(RecordDistance));
    if (Count > ListDistance) __builtin_prefetch(Queue.At(ListDistance)->Adj);
    if (Count > NeighboursDistance) {
        const AdjNode* Node = Queue.At(NeighboursDistance)->Adj;
        for (int K = 0; K < HintedNeighbours && Node != nullptr; ++K, Node = Node->Next) __builtin_prefetch(Node->V);
    }
}

} // namespace graphs
