// ListPrefetch: while a listing writes one vertex, the adjacency lists of the vertices a few
// places on are brought into the cache, a node run at a time.
// Time: up to ListRunsPrefetched prefetch hints a vertex.  Memory: none.
//
// Vertex I being written, run R of the list of vertex I + (Runs - R) * Spacing is asked for, so
// that by the time a run is asked for, the runs before it (through which it is found) have come
// in. A hint changes nothing: the bytes written are the same without it (GraphLibraryTest's
// Printers compare every listing of a large graph with the plain form).
#pragma once

#include "Graph.hpp"

#include <cstdint>

namespace graphs {

class ListPrefetcher {
public:
    static constexpr std::int32_t Spacing = 2;

    explicit ListPrefetcher(const Graph& G) : G_(G) {}
    // Called before vertex I is written.
    void Before(std::int32_t I) const;

private:
    const Graph& G_;
};

} // namespace graphs
