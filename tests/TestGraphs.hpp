// What the unit tests share: small graphs built without the dialogue, and the views of a graph's
// results that the tests compare.
#pragma once

#include "GraphLibrary.hpp"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace graphs::test {

using Numbers = std::vector<std::int32_t>;

constexpr std::int32_t Marker = InfinityMarker;
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();

struct TestEdge {
    std::int32_t S;
    std::int32_t Des;
    std::int32_t W = 0;
};

// A graph of Count vertices whose edges are inserted as the dialogue inserts them (both ends of
// an undirected edge); edges that the dialogue would refuse are left out.
std::unique_ptr<Graph> BuildGraph(std::int32_t Count, const std::vector<TestEdge>& Edges, bool Directed = true);

// The edges G accepted, in order.
std::vector<TestEdge> AcceptedEdges(const Graph& G);

// The numbers of the vertices in V's adjacency list, in list order.
Numbers Neighbours(const Vertex& V);

// Every vertex's D, and every vertex's colour, in index order.
Numbers Distances(const Graph& G);
std::string Colours(const Graph& G);

// The vertex numbers of Q[0 .. Count - 1].
Numbers Order(Vertex* const* Q, std::int32_t Count);

// What a printer writes, captured.
template <typename Print>
std::string Printed(Print&& P)
{
    StringSource In("");
    StringSink Out;
    StringSink Err;
    {
        auto Io = std::make_unique<Console>(In, Out, Err);
        P(*Io);
    }
    return Out.Text;
}

} // namespace graphs::test
