#include "speed/QueueLookAhead.hpp"

namespace graphs {

void LookAheadQueue::Hint() const
{
    QueueView Queue = View();
    std::int32_t Count = Queue.Count();
    if (Count > SlotAhead) __builtin_prefetch(Queue.At(SlotAhead));
    if (Count > ListAhead) __builtin_prefetch(Queue.At(ListAhead)->Adj);
    if (Count > NeighboursAhead) {
        const AdjNode* Node = Queue.At(NeighboursAhead)->Adj;
        for (int K = 0; K < Neighbours && Node != nullptr; ++K, Node = Node->Next) __builtin_prefetch(Node->V);
    }
}

} // namespace graphs
