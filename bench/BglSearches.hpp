// The BGL yardsticks' computations on any BGL graph: each mode's algorithm from the source, its
// result written one line per vertex, and the frame of a yardstick's main.
// Time: that of the BGL algorithm, plus one line a vertex. Memory: one int or two int64 a vertex.
//
// Modes:
//   bfs           breadth_first_search from the source: the depth of every vertex;
//   dfs           depth_first_search over the whole graph (no source): discovery and finish time;
//   dijkstra      dijkstra_shortest_paths_no_color_map from the source (a vertex is new while its
//                 distance is infinite; a color map costs a look more an arc, some 5 % of the
//                 time on a compressed_sparse_row_graph): the distance of every vertex;
//   bellman-ford  bellman_ford_shortest_paths from the source (BGL relaxes the edges in the order
//                 of edges(g), vertex by vertex, and stops after a pass that changes nothing): the
//                 distance of every vertex, or "negative cycle".
// An unreached vertex shows 2147483647, BGL's infinity. Distances are BGL's int sums: weights
// whose path sums pass 2^31 - 1 are beyond the yardsticks (the benchmark's are at most 1000).
#pragma once

#include <cstdint>
#include <cstdio>
#include <limits>
#include <new>
#include <string_view>
#include <vector>

#include <boost/graph/bellman_ford_shortest_paths.hpp>
#include <boost/graph/breadth_first_search.hpp>
#include <boost/graph/depth_first_search.hpp>
#include <boost/graph/dijkstra_shortest_paths_no_color_map.hpp>
#include <boost/graph/exception.hpp>

#include "BglInput.hpp"

namespace bgl {

enum class Mode { Bfs, Dfs, Dijkstra, BellmanFord };

// Discovery and finish times on one clock that ticks at every event, starting at 1.
struct TimeStamps : boost::default_dfs_visitor {
    std::int64_t* Clock;
    std::int64_t* Discovered;
    std::int64_t* Finished;

    template <typename V, typename G> void discover_vertex(V U, const G&)
    {
        Discovered[U] = ++*Clock;
    }
    template <typename V, typename G> void finish_vertex(V U, const G&) { Finished[U] = ++*Clock; }
};

template <typename G> [[noreturn]] void WriteTimes(const G& Graph, std::size_t N, Writer& Out)
{
    std::int64_t Clock = 0;
    std::vector<std::int64_t> Discovered(N), Finished(N);
    TimeStamps Visitor;
    Visitor.Clock = &Clock;
    Visitor.Discovered = Discovered.data();
    Visitor.Finished = Finished.data();
    boost::depth_first_search(Graph, boost::visitor(Visitor));
    for (std::size_t V = 0; V < N; ++V) {
        Out.Number(Discovered[V], ' ');
        Out.Number(Finished[V], '\n');
    }
    Finish(Out);
}

// Runs the mode's algorithm on Graph, whose vertices are 0 to N - 1 (their own index) and whose
// edge weights Weight gives, and writes its result, ending the process in Finish; returns only
// when dijkstra meets a negative weight, with the message written.
template <typename G, typename WeightMap>
void Search(const G& Graph, WeightMap Weight, std::size_t N, std::size_t Source, Mode M,
    Writer& Out)
{
    if (M == Mode::Dfs) WriteTimes(Graph, N, Out);
    std::vector<int> Dist(N, std::numeric_limits<int>::max());
    const auto DistMap =
        boost::make_iterator_property_map(Dist.begin(), boost::get(boost::vertex_index, Graph));
    switch (M) {
    case Mode::Bfs:
        Dist[Source] = 0;
        boost::breadth_first_search(Graph, Source, boost::visitor(boost::make_bfs_visitor(
            boost::record_distances(DistMap, boost::on_tree_edge()))));
        break;
    case Mode::Dijkstra:
        try {
            boost::dijkstra_shortest_paths_no_color_map(Graph, Source,
                boost::weight_map(Weight).distance_map(DistMap));
        } catch (const boost::negative_edge&) {
            Fail("dijkstra takes no negative weight");
            return;
        }
        break;
    case Mode::BellmanFord:
        if (!boost::bellman_ford_shortest_paths(Graph, N,
                boost::root_vertex(Source).weight_map(Weight).distance_map(DistMap))) {
            Out.Text("negative cycle\n");
            Finish(Out);
        }
        break;
    case Mode::Dfs: break;
    }
    for (const int D : Dist) Out.Number(D, '\n');
    Finish(Out);
}

// Builds the yardstick's graph from the list and runs Search on it; returns only when the input
// is refused, with the message written.
using Builder = void (*)(const EdgeList& List, Mode M, Writer& Out);

// A yardstick's main: the mode from the one argument, the edge list from standard input, then
// Build. After a result the process ends in Finish; the status returned is that of a refusal.
inline int Main(const char* Name, int Argc, char** Argv, Builder Build)
{
    ProgramName = Name;
    const std::string_view Word = Argc == 2 ? Argv[1] : "";
    Mode M = Mode::Bfs;
    if (Word == "bfs") M = Mode::Bfs;
    else if (Word == "dfs") M = Mode::Dfs;
    else if (Word == "dijkstra") M = Mode::Dijkstra;
    else if (Word == "bellman-ford") M = Mode::BellmanFord;
    else {
        std::fprintf(stderr, "usage: %s bfs|dfs|dijkstra|bellman-ford < ANSWERS\n", Name);
        return 2;
    }
    try {
        EdgeList List;
        if (!ReadEdgeList(List)) return 1;
        Writer Out;
        Build(List, M, Out);
        return 1;
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "%s: not enough memory for this graph\n", Name);
        return 1;
    }
}

} // namespace bgl
