// bglbaseline: the benchmark's second yardstick. Each program's computation, written the way a
// C++ user of the Boost Graph Library would write it, with no dialogue and no listing.
//
// Usage: bglbaseline bfs|dfs|dijkstra|bellman-ford < ANSWERS
// It reads the dialogue's answers as graphgen writes them: vertex count, edge count, directed
// flag, weighted flag (nonzero means yes), then each edge as "S Des" or "S Des W", then the
// source index if there is one (vertex 0 when the input ends first; dfs ignores it). The graph is
// a boost::adjacency_list<vecS, vecS, directedS or undirectedS> with an int edge weight (0 in an
// unweighted graph), the edges added in entry order with add_edge and never checked for
// duplicates, since graphgen writes only edges the dialogue accepts. Then, by the mode:
//   bfs           breadth_first_search from the source: the depth of every vertex;
//   dfs           depth_first_search over the whole graph: discovery and finish time;
//   dijkstra      dijkstra_shortest_paths from the source: the distance of every vertex;
//   bellman-ford  bellman_ford_shortest_paths from the source (BGL relaxes the edges in vertex
//                 order, each edge both ways in an undirected graph, and stops after a pass that
//                 changes nothing): the distance of every vertex, or "negative cycle".
// One line per vertex goes to standard output; an unreached vertex shows 2147483647, BGL's
// infinity. Input is read with read(2) in blocks of 1 MiB and parsed by hand, output written in
// blocks of 1 MiB, and the process ends right after it without taking the graph apart.
//
// Costs: those of the BGL algorithms, plus one look at each input byte. Memory: the
// adjacency_list (a vector entry per out-edge, and for each edge its weight on the heap), one int
// or two int64 per vertex for the result, two 1 MiB blocks. Limits: counts and weights are
// 32-bit; a malformed input (a number out of range, an end before the last edge) is reported with
// status 1. Distances are BGL's int sums: weights whose path sums pass 2^31 - 1 are beyond this
// program (the benchmark's are at most 1000 an edge).
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <string_view>
#include <vector>
#include <unistd.h>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/bellman_ford_shortest_paths.hpp>
#include <boost/graph/breadth_first_search.hpp>
#include <boost/graph/depth_first_search.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>
#include <boost/graph/exception.hpp>

namespace {

constexpr std::size_t Block = std::size_t{1} << 20;

// Whole numbers from standard input: an optional '-' and decimal digits; any other byte
// separates them. A number may straddle two blocks.
class Reader {
public:
    Reader() : Buffer_(std::make_unique<char[]>(Block)) {}

    // The next number; false at the end of the input, on a read error (Failed()) or for a
    // number outside 32 bits.
    bool Next(std::int32_t& Value)
    {
        for (;;) { // to the first byte of a number
            if (Pos_ == End_ && !Refill()) return false;
            const char C = Buffer_[Pos_];
            if (C == '-' || (C >= '0' && C <= '9')) break;
            ++Pos_;
        }
        const bool Negative = Buffer_[Pos_] == '-';
        if (Negative) ++Pos_;
        // Saturates instead of wrapping, so that an overlong number stays out of range.
        constexpr std::uint64_t Cap = std::uint64_t{1} << 40;
        std::uint64_t Magnitude = 0;
        bool Digits = false;
        for (;;) {
            while (Pos_ < End_ && Buffer_[Pos_] >= '0' && Buffer_[Pos_] <= '9') {
                const auto Digit = static_cast<std::uint64_t>(Buffer_[Pos_] - '0');
                Magnitude = Magnitude < Cap ? Magnitude * 10 + Digit : Cap;
                Digits = true;
                ++Pos_;
            }
            if (Pos_ < End_ || !Refill()) break;
        }
        const std::int64_t Signed =
            Negative ? -static_cast<std::int64_t>(Magnitude) : static_cast<std::int64_t>(Magnitude);
        if (!Digits || Signed < std::numeric_limits<std::int32_t>::min() ||
            Signed > std::numeric_limits<std::int32_t>::max())
            return false;
        Value = static_cast<std::int32_t>(Signed);
        return true;
    }

    bool Failed() const { return Failed_; }

private:
    bool Refill()
    {
        for (;;) {
            const ssize_t Got = read(0, Buffer_.get(), Block);
            if (Got < 0 && errno == EINTR) continue;
            if (Got < 0) Failed_ = true;
            if (Got <= 0) return false;
            Pos_ = 0;
            End_ = static_cast<std::size_t>(Got);
            return true;
        }
    }

    std::unique_ptr<char[]> Buffer_;
    std::size_t Pos_ = 0;
    std::size_t End_ = 0;
    bool Failed_ = false;
};

// Lines of numbers to standard output through one block; remembers a failed write.
class Writer {
public:
    Writer() : Buffer_(std::make_unique<char[]>(Block)) {}

    void Number(std::int64_t Value, char After)
    {
        if (Block - Used_ < 24) Flush();
        char* At = Buffer_.get() + Used_;
        At = std::to_chars(At, Buffer_.get() + Block, Value).ptr; // 24 bytes always hold it
        *At++ = After;
        Used_ = static_cast<std::size_t>(At - Buffer_.get());
    }

    void Text(std::string_view Line)
    {
        for (const char C : Line) {
            if (Used_ == Block) Flush();
            Buffer_[Used_++] = C;
        }
    }

    // Writes what is held; false if this or any earlier write failed.
    bool Flush()
    {
        std::size_t Done = 0;
        while (!Failed_ && Done < Used_) {
            const ssize_t Put = write(1, Buffer_.get() + Done, Used_ - Done);
            if (Put < 0 && errno == EINTR) continue;
            if (Put < 0) {
                Failed_ = true;
                Error_ = errno;
            } else {
                Done += static_cast<std::size_t>(Put);
            }
        }
        Used_ = 0;
        return !Failed_;
    }

    int Error() const { return Error_; } // errno of the failed write

private:
    std::unique_ptr<char[]> Buffer_;
    std::size_t Used_ = 0;
    bool Failed_ = false;
    int Error_ = 0;
};

enum class Mode { Bfs, Dfs, Dijkstra, BellmanFord };

struct Header {
    std::int32_t Vertices = 0;
    std::int32_t Edges = 0;
    bool Directed = true;
    bool Weighted = false;
};

using EdgeWeight = boost::property<boost::edge_weight_t, int>;
template <typename Direction>
using Graph = boost::adjacency_list<boost::vecS, boost::vecS, Direction, boost::no_property, EdgeWeight>;

// Discovery and finish times on one clock that ticks at every event, starting at 1.
struct TimeStamps : boost::default_dfs_visitor {
    std::int64_t* Clock;
    std::vector<std::int64_t>* Discovered;
    std::vector<std::int64_t>* Finished;

    template <typename V, typename G> void discover_vertex(V U, const G&) { (*Discovered)[U] = ++*Clock; }
    template <typename V, typename G> void finish_vertex(V U, const G&) { (*Finished)[U] = ++*Clock; }
};

bool Fail(const char* Text)
{
    std::fprintf(stderr, "bglbaseline: %s\n", Text);
    return false;
}

// Reads the edges into G and then the source (0 if the input ends); false, with a message, for an
// input that is not a graph.
template <typename G> bool ReadGraph(Reader& In, const Header& H, G& Graph, std::int32_t& Source)
{
    for (std::int32_t I = 0; I < H.Edges; ++I) {
        std::int32_t S = 0;
        std::int32_t Des = 0;
        std::int32_t W = 0;
        if (!In.Next(S) || !In.Next(Des) || (H.Weighted && !In.Next(W)))
            return Fail("the input ends, or holds a number beyond 32 bits, before the last edge");
        if (S < 0 || S >= H.Vertices || Des < 0 || Des >= H.Vertices)
            return Fail("an edge has an end out of range");
        boost::add_edge(static_cast<std::size_t>(S), static_cast<std::size_t>(Des), EdgeWeight(W), Graph);
    }
    if (!In.Next(Source)) Source = 0;
    if (In.Failed()) return Fail("cannot read the input");
    if (Source < 0 || Source >= H.Vertices) return Fail("the source index is out of range");
    return true;
}

// Writes what is held and ends the process with its status, before the graph's destructor
// runs: the operating system takes the memory back at once, while freeing the edges one by one
// (each weight is a heap block of its own) would add a fifth to the time of a large graph. A
// program that is timed ends so; the programs compared with this one do no such teardown either.
[[noreturn]] void Finish(Writer& Out)
{
    if (!Out.Flush()) {
        std::fprintf(stderr, "bglbaseline: cannot write: %s\n", std::strerror(Out.Error()));
        std::_Exit(1);
    }
    std::_Exit(0);
}

// Reads the graph, runs the mode's algorithm and writes its result, ending the process in Finish;
// returns only when the input is refused, with the message written.
template <typename G> void Solve(Reader& In, const Header& H, Mode M, Writer& Out)
{
    G Graph(static_cast<std::size_t>(H.Vertices));
    std::int32_t SourceIndex = 0;
    if (!ReadGraph(In, H, Graph, SourceIndex)) return;
    const auto Source = static_cast<std::size_t>(SourceIndex);
    const auto N = static_cast<std::size_t>(H.Vertices);
    const auto Index = boost::get(boost::vertex_index, Graph);

    if (M == Mode::Dfs) {
        std::int64_t Clock = 0;
        std::vector<std::int64_t> Discovered(N), Finished(N);
        TimeStamps Visitor;
        Visitor.Clock = &Clock;
        Visitor.Discovered = &Discovered;
        Visitor.Finished = &Finished;
        boost::depth_first_search(Graph, boost::visitor(Visitor));
        for (std::size_t V = 0; V < N; ++V) {
            Out.Number(Discovered[V], ' ');
            Out.Number(Finished[V], '\n');
        }
        Finish(Out);
    }

    std::vector<int> Dist(N, std::numeric_limits<int>::max());
    auto DistMap = boost::make_iterator_property_map(Dist.begin(), Index);
    switch (M) {
    case Mode::Bfs:
        Dist[Source] = 0;
        boost::breadth_first_search(Graph, Source,
            boost::visitor(boost::make_bfs_visitor(boost::record_distances(DistMap, boost::on_tree_edge()))));
        break;
    case Mode::Dijkstra:
        try {
            boost::dijkstra_shortest_paths(Graph, Source, boost::distance_map(DistMap));
        } catch (const boost::negative_edge&) {
            Fail("dijkstra takes no negative weight");
            return;
        }
        break;
    case Mode::BellmanFord: {
        const bool NoNegativeCycle =
            boost::bellman_ford_shortest_paths(Graph, boost::root_vertex(Source).distance_map(DistMap));
        if (!NoNegativeCycle) {
            Out.Text("negative cycle\n");
            Finish(Out);
        }
        break;
    }
    case Mode::Dfs: break;
    }
    for (const int D : Dist) Out.Number(D, '\n');
    Finish(Out);
}

// Returns only when the input is refused, with the message written.
void Run(Mode M)
{
    Reader In;
    Header H;
    std::int32_t Directed = 0;
    std::int32_t Weighted = 0;
    if (!In.Next(H.Vertices) || !In.Next(H.Edges) || !In.Next(Directed) || !In.Next(Weighted)) {
        Fail(In.Failed() ? "cannot read the input" : "the input ends before the edges");
        return;
    }
    if (H.Vertices < 1 || H.Edges < 0) {
        Fail("the vertex or edge count is out of range");
        return;
    }
    H.Directed = Directed != 0;
    H.Weighted = Weighted != 0;
    Writer Out;
    if (H.Directed) Solve<Graph<boost::directedS>>(In, H, M, Out);
    else Solve<Graph<boost::undirectedS>>(In, H, M, Out);
}

} // namespace

int main(int Argc, char** Argv)
{
    const std::string_view Name = Argc == 2 ? Argv[1] : "";
    Mode M = Mode::Bfs;
    if (Name == "bfs") M = Mode::Bfs;
    else if (Name == "dfs") M = Mode::Dfs;
    else if (Name == "dijkstra") M = Mode::Dijkstra;
    else if (Name == "bellman-ford") M = Mode::BellmanFord;
    else {
        std::fprintf(stderr, "usage: bglbaseline bfs|dfs|dijkstra|bellman-ford < ANSWERS\n");
        return 2;
    }
    try {
        Run(M); // after a result the process ends there
        return 1;
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "bglbaseline: not enough memory for this graph\n");
        return 1;
    }
}
