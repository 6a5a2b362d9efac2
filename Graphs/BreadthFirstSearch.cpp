#include "BreadthFirstSearch.hpp"

#include <algorithm>
#include <new>

namespace graphs {

std::unique_ptr<Vertex*[]> AllocateQueue(std::int32_t Slots)
{
    return std::unique_ptr<Vertex*[]>(new (std::nothrow) Vertex*[static_cast<std::size_t>(std::max(Slots, std::int32_t{0}))]);
}

void BFS(Console& Io, Graph& G, Vertex* S)
{
    BFS(Io, G, S, NullObserver{});
}

} // namespace graphs
