#include "speed/ListPrefetch.hpp"

#include "speed/Techniques.hpp"
#include "storage/GraphStorage.hpp"

namespace graphs {

void ListPrefetcher::Before(std::int32_t I) const
{
    if (!technique::ListPrefetch) return;
    constexpr int Runs = GraphStorage::ListRunsPrefetched;
    for (int R = 0; R < Runs; ++R) {
        std::int64_t J = std::int64_t{I} + (Runs - R) * Spacing;
        if (J < G_.NoOfV) G_.Storage->PrefetchListRun(static_cast<std::int32_t>(J), R);
    }
}

} // namespace graphs
