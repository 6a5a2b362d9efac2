// bglcsr: a yardstick of the benchmark, each program's computation on a BGL
// compressed_sparse_row_graph, the form a careful C++ user takes for a graph that does not change.
// Time: one counting sort of the edges by source, the BGL algorithm, one look an input byte.
// Memory: the edge list as read (12 bytes an edge; 24 in an undirected graph, whose list holds
// each edge both ways), the graph (4 bytes a vertex, 8 an arc: target and weight), the result.
//
// Usage: bglcsr bfs|dfs|dijkstra|bellman-ford < ANSWERS (BglInput.hpp reads the answers,
// BglSearches.hpp says what each mode computes). The graph is a
// compressed_sparse_row_graph<directedS> with 32-bit vertex and edge numbers and the weight as
// its bundled edge property, made from the edge list as entered (edges_are_unsorted_multi_pass):
// the sort is stable, so each vertex's arcs keep their entry order. BGL has no undirected CSR
// graph: an undirected edge S - Des is the two arcs S -> Des and Des -> S, one after the other in
// the list, which gives every vertex its neighbours in the order of an undirected
// adjacency_list. Bellman-Ford on it relaxes each arc once a pass, both ways of an edge as
// adjacency_list does.
#include <boost/graph/compressed_sparse_row_graph.hpp>

#include "BglSearches.hpp"

namespace {

// The edge property; made from the weights as read.
struct Arc {
    Arc() = default;
    Arc(int W) : Weight(W) {} // not explicit: the sort assigns the ints of the list
    int Weight = 0;
};

using Csr = boost::compressed_sparse_row_graph<boost::directedS, boost::no_property, Arc,
    boost::no_property, std::uint32_t, std::uint32_t>;

// The list with each edge followed by its reverse, for an undirected graph.
void AddReverses(bgl::EdgeList& Both, const bgl::EdgeList& List)
{
    Both.Ends.reserve(2 * List.Ends.size());
    Both.Weights.reserve(2 * List.Ends.size());
    for (std::size_t I = 0; I < List.Ends.size(); ++I) {
        const auto [S, Des] = List.Ends[I];
        Both.Ends.push_back({S, Des});
        Both.Ends.push_back({Des, S});
        Both.Weights.push_back(List.Weights[I]);
        Both.Weights.push_back(List.Weights[I]);
    }
}

void Build(const bgl::EdgeList& List, bgl::Mode M, bgl::Writer& Out)
{
    bgl::EdgeList Both;
    if (!List.Directed) AddReverses(Both, List);
    const bgl::EdgeList& Arcs = List.Directed ? List : Both;
    const Csr Graph(boost::edges_are_unsorted_multi_pass, Arcs.Ends.begin(), Arcs.Ends.end(),
        Arcs.Weights.begin(), List.Vertices);
    bgl::Search(Graph, boost::get(&Arc::Weight, Graph), List.Vertices, List.Source, M, Out);
}

} // namespace

int main(int Argc, char** Argv) { return bgl::Main("bglcsr", Argc, Argv, Build); }
