// bglcsrfull: the fair yardstick of the benchmark: each program's whole run written with the Boost
// Graph Library on a compressed_sparse_row_graph, doing the same work as the program: the same
// dialogue (every prompt and message, byte for byte), the same duplicate test answered as each
// edge is entered, the BGL algorithm of the program, and the same listing.
// Time: one look an input byte, one expected probe of a hash set an edge, one counting sort of the
// arcs by source, the BGL algorithm, one copy of each output byte.
// Memory: the arcs as entered (12 bytes each), the edges as accepted (12 bytes each, shared with
// the arcs in a directed graph), the set of pairs (8-byte slots, at most 7/10 full), the graph (4
// bytes a vertex, 8 an arc), the result.
//
// Usage: bglcsrfull netdump|heappaths|levelwalk|relaxpaths|timewalk < ANSWERS
// It reads the dialogue's answers as the program does (counts, flags, the edges, the source) and
// writes what the program writes on both streams for every input whose tokens are numbers and
// whose path sums stay within 32 bits (graphgen's inputs; CheckFull.sh compares them byte for
// byte). An edge with an end out of range, or one whose list already holds the neighbour, is
// refused with the program's message and asked again; an undirected edge whose second end is
// refused leaves its first arc behind, as in the programs. The set of pairs is sized for the edge
// count given, as a careful user sizes it. The graph, the sort and the algorithms are BGL's: the
// graph is compressed_sparse_row_graph<directedS> with 32-bit numbers and the weight as its
// bundled property, made with edges_are_unsorted_multi_pass (a stable sort by source, so each list
// keeps its entry order; an undirected graph holds each edge both ways). Dijkstra is
// dijkstra_shortest_paths_no_color_map, Bellman-Ford bellman_ford_shortest_paths, the searches
// breadth_first_search and depth_first_search. Numbers are written with std::to_chars.
#include <boost/graph/bellman_ford_shortest_paths.hpp>
#include <boost/graph/breadth_first_search.hpp>
#include <boost/graph/compressed_sparse_row_graph.hpp>
#include <boost/graph/depth_first_search.hpp>
#include <boost/graph/dijkstra_shortest_paths_no_color_map.hpp>

#include "BglInput.hpp"
#include "FullRun.hpp"

namespace {

using namespace bgl;

struct Arc {
    Arc() = default;
    Arc(int W) : Weight(W) {}
    int Weight = 0;
};

using Csr = boost::compressed_sparse_row_graph<boost::directedS, boost::no_property, Arc, boost::no_property,
    std::uint32_t, std::uint32_t>;

constexpr int Marker = 2000000000;

// Discovery and finish times on one clock.
struct Clock : boost::default_dfs_visitor {
    std::vector<int>* Discovered;
    std::vector<int>* Finished;
    int* Time;
    template <typename V, typename G> void discover_vertex(V U, const G&) { (*Discovered)[U] = ++*Time; }
    template <typename V, typename G> void finish_vertex(V U, const G&) { (*Finished)[U] = ++*Time; }
};

// Bellman-Ford over the edges of an undirected graph each only in its entered direction, as
// relaxpaths takes them: on a directed graph of those edges alone.
bool RelaxEntered(const Dialogue& In, Results& R)
{
    std::vector<std::pair<std::uint32_t, std::uint32_t>> Ends;
    std::vector<int> Weights;
    Ends.reserve(In.Edges.size());
    Weights.reserve(In.Edges.size());
    for (const auto& E : In.Edges) {
        Ends.push_back({static_cast<std::uint32_t>(E[0]), static_cast<std::uint32_t>(E[1])});
        Weights.push_back(E[2]);
    }
    const Csr Entered(boost::edges_are_unsorted_multi_pass, Ends.begin(), Ends.end(), Weights.begin(), In.Vertices);
    const auto Dist = boost::make_iterator_property_map(R.D.begin(), boost::get(boost::vertex_index, Entered));
    return boost::bellman_ford_shortest_paths(Entered, In.Vertices,
        boost::weight_map(boost::get(&Arc::Weight, Entered)).distance_map(Dist).distance_inf(Marker));
}

// The program's algorithm on the graph: D and the colour of every vertex (and the finish times
// of timewalk); false for relaxpaths' negative cycle.
bool Compute(Program P, const Csr& G, const Dialogue& In, Results& R)
{
    const std::size_t N = In.Vertices;
    R.D.assign(N, P == Program::Netdump ? 0 : Marker);
    R.Colour.assign(N, P == Program::Heappaths || P == Program::Timewalk ? 'B' : 'W');
    const auto Index = boost::get(boost::vertex_index, G);
    const auto Dist = boost::make_iterator_property_map(R.D.begin(), Index);
    switch (P) {
    case Program::Netdump: break;
    case Program::Heappaths:
        R.D[In.Source] = 0;
        boost::dijkstra_shortest_paths_no_color_map(G, In.Source,
            boost::weight_map(boost::get(&Arc::Weight, G)).distance_map(Dist).distance_inf(Marker));
        break;
    case Program::Levelwalk:
        R.D[In.Source] = 0;
        boost::breadth_first_search(G, In.Source,
            boost::visitor(boost::make_bfs_visitor(boost::record_distances(Dist, boost::on_tree_edge()))));
        for (std::size_t V = 0; V < N; ++V) R.Colour[V] = R.D[V] != Marker ? 'B' : 'W';
        break;
    case Program::Relaxpaths:
        R.D[In.Source] = 0;
        if (!In.Directed) return RelaxEntered(In, R);
        return boost::bellman_ford_shortest_paths(G, static_cast<std::uint32_t>(N),
            boost::weight_map(boost::get(&Arc::Weight, G)).distance_map(Dist).distance_inf(Marker));
    case Program::Timewalk: {
        int Time = 0;
        R.Finished.assign(N, 0);
        Clock Visitor;
        Visitor.Discovered = &R.D;
        Visitor.Finished = &R.Finished;
        Visitor.Time = &Time;
        boost::depth_first_search(G, boost::visitor(Visitor));
        break;
    }
    }
    return true;
}

int Run(Program P)
{
    Out Screen(1);
    Out Messages(2);
    Dialogue In;
    if (!ReadDialogue(P, In, Screen, Messages)) return Finish(Screen, Messages, 1);
    const Csr G(boost::edges_are_unsorted_multi_pass, In.Arcs.begin(), In.Arcs.end(), In.ArcWeights.begin(),
        In.Vertices);
    Results R;
    if (!Compute(P, G, In, R)) {
        Messages.Text("\nNegative cycle in the graph!");
        return Finish(Screen, Messages, 0);
    }
    WriteListing(P, G, In, R, Screen);
    return Finish(Screen, Messages, 0);
}

} // namespace

int main(int Argc, char** Argv)
{
    bgl::ProgramName = "bglcsrfull";
    const std::optional<Program> P = Argc == 2 ? ProgramNamed(Argv[1]) : std::nullopt;
    if (!P) {
        std::fprintf(stderr, "usage: bglcsrfull netdump|heappaths|levelwalk|relaxpaths|timewalk < ANSWERS\n");
        return 2;
    }
    try {
        return Run(*P);
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "bglcsrfull: not enough memory for this graph\n");
        return 1;
    }
}
