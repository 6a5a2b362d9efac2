// What the unit tests share: small graphs built without the dialogue, and the views of a graph's
// results that the tests compare.
#pragma once

#include "GraphLibrary.hpp"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <random>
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

// Weights in a small range, so that equal distances (ties) are common, negative ones and zero
// cycles included.
extern const Numbers SmallWeights;
// Weights at both ends of the range and around the marker, so that sums leave the range and
// cycles sink to the least value.
extern const Numbers ExtremeWeights;

// Tries edges of a graph of Count (> 0) vertices: both ends drawn at random (so self-loops and
// repeated pairs occur; a graph keeps the first of a pair), the weight drawn from Weights. The
// random graphs of every test are drawn so.
std::vector<TestEdge> RandomEdges(std::mt19937& Random, std::int32_t Count, std::size_t Tries, const Numbers& Weights);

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

// Run over in-memory streams: Input is the whole standard input, handed out at most Chunk bytes
// a read; the transcript holds what was written and what Run gave.
Transcript RunOnText(const std::function<int(Console&)>& Run, std::string_view Input, std::size_t Chunk = SIZE_MAX);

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
