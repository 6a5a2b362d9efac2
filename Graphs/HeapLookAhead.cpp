#include "HeapLookAhead.hpp"

namespace graphs {

void HintNextTops(Vertex* const* Q)
{
    for (std::int32_t I = 1; I <= SlotsAhead && I < HeapSize; ++I) __builtin_prefetch(Q[I]);
    for (std::int32_t I = 1; I <= ListsAhead && I < HeapSize; ++I) __builtin_prefetch(Q[I]->Adj);
}

} // namespace graphs
