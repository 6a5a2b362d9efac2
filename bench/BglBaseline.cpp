// bglbaseline: a yardstick of the benchmark, each program's computation on a BGL adjacency_list,
// the form a C++ user of the Boost Graph Library takes for a graph that may still change.
// Time: building the adjacency_list (one add_edge an edge), the BGL algorithm, a look a byte read.
// Memory: the edge list as read (12 bytes an edge), the adjacency_list (a vector entry per
// out-edge, and for each edge its weight in a heap block of its own), and the result.
//
// Usage: bglbaseline bfs|dfs|dijkstra|bellman-ford < ANSWERS (BglInput.hpp reads the answers,
// BglSearches.hpp says what each mode computes). The graph is a boost::adjacency_list<vecS, vecS,
// directedS or undirectedS> with an int edge weight (0 in an unweighted graph), made by its
// constructor from the edge list in entry order, which adds the edges one by one with add_edge;
// duplicates are never looked for, since graphgen writes only edges the dialogue accepts. The
// whole list is read before the first edge is added: the loop of add_edge then runs on its own,
// and the processor overlaps the cache misses of several edges, which parsing in between keeps
// it from (a fifth of the time of a random graph of a million edges).
#include <boost/graph/adjacency_list.hpp>

#include "BglSearches.hpp"

namespace {

using EdgeWeight = boost::property<boost::edge_weight_t, int>;
template <typename Direction>
using AdjacencyList =
    boost::adjacency_list<boost::vecS, boost::vecS, Direction, boost::no_property, EdgeWeight>;

template <typename G> void Solve(const bgl::EdgeList& List, bgl::Mode M, bgl::Writer& Out)
{
    const G Graph(List.Ends.begin(), List.Ends.end(), List.Weights.begin(), List.Vertices);
    bgl::Search(Graph, boost::get(boost::edge_weight, Graph), List.Vertices, List.Source, M, Out);
}

void Build(const bgl::EdgeList& List, bgl::Mode M, bgl::Writer& Out)
{
    if (List.Directed) Solve<AdjacencyList<boost::directedS>>(List, M, Out);
    else Solve<AdjacencyList<boost::undirectedS>>(List, M, Out);
}

} // namespace

int main(int Argc, char** Argv) { return bgl::Main("bglbaseline", Argc, Argv, Build); }
