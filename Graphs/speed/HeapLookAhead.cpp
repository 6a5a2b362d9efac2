#include "speed/HeapLookAhead.hpp"

namespace graphs {

void HintNextTops(Vertex* const* Q)
{
    for (std::int32_t I = 1; I <= HintedTops && I < HeapSize; ++I) __builtin_prefetch(Q[I]);
    for (std::int32_t I = 1; I <= HintedTopLists && I < HeapSize; ++I) {
        __builtin_prefetch(Q[I]->Adj);
        // Hinted at the extraction before, most often: the first nodes are in by now.
        const AdjNode* Node = Q[I]->Adj;
        for (int K = 0; K < HintedTopNeighbours && Node != nullptr; ++K, Node = Node->Next) __builtin_prefetch(Node->V);
    }
}

} // namespace graphs
