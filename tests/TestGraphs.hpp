// Small graphs built without the dialogue, for unit tests of the algorithms.
#pragma once

#include "GraphLibrary.hpp"

#include <memory>
#include <string>
#include <vector>

namespace graphs::test {

struct TestEdge {
    std::int32_t S;
    std::int32_t Des;
    std::int32_t W = 0;
};

// A graph of Count vertices whose edges are inserted as the dialogue inserts them (both ends of
// an undirected edge); edges that the dialogue would refuse are left out.
std::unique_ptr<Graph> BuildGraph(std::int32_t Count, const std::vector<TestEdge>& Edges, bool Directed = true);

// The numbers of the vertices in V's adjacency list, in list order.
std::vector<std::int32_t> Neighbours(const Vertex& V);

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
