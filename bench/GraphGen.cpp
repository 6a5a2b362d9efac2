// graphgen: writes the answers of the graph dialogue for a benchmark graph to standard output.
//
// The answers come in the order the dialogue asks them: vertex count, edge count, directed flag,
// weighted flag, then one line per edge ("S Des" or "S Des W"), then the source index when one is
// asked for (--source). Every edge is one the dialogue accepts: both ends in range, never a
// duplicate (in an undirected graph neither orientation of a pair twice) and never a self-loop,
// so the dialogue reads exactly the numbers written here and asks nothing again.
//
// Shapes:
//   random  M distinct pairs drawn uniformly, in the order drawn (a hash set refuses repeats);
//           at most half of all pairs, so that drawing stays quick.
//   dense   every pair listed and shuffled, the first M taken: any M up to all pairs, in random
//           order; the list costs 8 bytes a pair, and at most 2^27 pairs are listed.
//   chain   the N - 1 edges i -> i+1.
//   star    the N - 1 edges 0 -> i (N - 1 leaves around vertex 0).
//   grid    a square of N = S x S vertices numbered row by row, each joined to the next in its row
//           and to the one below it: the 2 S (S - 1) edges, vertex by vertex, right then down.
// For chain and star, --order forward (the default) lists the edges by rising i, reverse by
// falling i (for a chain that is the worst order for relaxing the edges in list order), shuffle
// in random order.
//
// Output is deterministic: the same arguments give the same bytes on every machine (one 64-bit
// generator of our own, no library distribution). Memory: the edge list (8 bytes an edge) and, for
// random, the hash set (16 to 32 bytes an edge). Counts are 32-bit as the dialogue reads them.
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// splitmix64: small, fast and the same everywhere.
class Random {
public:
    explicit Random(std::uint64_t Seed) : State_(Seed) {}

    std::uint64_t Next()
    {
        State_ += 0x9E3779B97F4A7C15ULL;
        std::uint64_t Z = State_;
        Z = (Z ^ (Z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        Z = (Z ^ (Z >> 27)) * 0x94D049BB133111EBULL;
        return Z ^ (Z >> 31);
    }

    // Uniform in [0, Bound), Bound > 0: rejection keeps it unbiased.
    std::uint64_t Below(std::uint64_t Bound)
    {
        const std::uint64_t Threshold = (0 - Bound) % Bound;
        for (;;) {
            const std::uint64_t R = Next();
            if (R >= Threshold) return R % Bound;
        }
    }

private:
    std::uint64_t State_;
};

enum class Shape { Random, Dense, Chain, Star, Grid };
enum class Order { Forward, Reverse, Shuffle };

struct Options {
    Shape Kind = Shape::Random;
    std::int64_t Vertices = -1;
    std::int64_t Edges = -1;
    bool Directed = true;
    bool Weighted = false;
    std::int64_t WeightLow = 0;
    std::int64_t WeightHigh = 0;
    Order EdgeOrder = Order::Forward;
    std::uint64_t Seed = 1;
    std::int64_t Source = -1; // -1: no source index
};

const char* const Usage =
    "usage: graphgen random|dense|chain|star|grid --vertices N [--edges M] [--undirected]\n"
    "                [--weights LOW:HIGH] [--order forward|reverse|shuffle] [--seed K]\n"
    "                [--source S]\n"
    "       graphgen --help\n";

// --help: the usage and what each part of it means, on standard output.
const char* const Help =
    "Writes the answers of the graph dialogue for a benchmark graph to standard output: the\n"
    "vertex count, the edge count, the directed and weighted flags, one line per edge, and the\n"
    "source index with --source. Every edge is one the dialogue accepts; the same arguments\n"
    "always give the same bytes.\n"
    "\n"
    "shapes:\n"
    "  random   --edges M distinct pairs drawn uniformly (at most half of all pairs)\n"
    "  dense    --edges M of all pairs, in random order (at most 2^27 pairs)\n"
    "  chain    the edges i -> i+1\n"
    "  star     the edges 0 -> i\n"
    "  grid     N = S x S vertices in rows, each to its right and lower neighbour\n"
    "options:\n"
    "  --vertices N        vertex count, 1 to 2^31-1\n"
    "  --edges M           edge count (random and dense; a chain or star has N - 1)\n"
    "  --undirected        an undirected graph (--directed, the default, a directed one)\n"
    "  --weights LOW:HIGH  a weighted graph, weights drawn uniformly from LOW to HIGH\n"
    "  --order ORDER       chain and star: forward (default), reverse or shuffle\n"
    "  --seed K            seed of the generator (1)\n"
    "  --source S          end with the source index S\n"
    "  -h, --help          this text\n";

bool Fail(const std::string& Text)
{
    std::fprintf(stderr, "graphgen: %s\n%s", Text.c_str(), Usage);
    return false;
}

template <typename T> bool ParseNumber(std::string_view Text, T& Value)
{
    const char* End = Text.data() + Text.size();
    auto [Ptr, Ec] = std::from_chars(Text.data(), End, Value);
    return Ec == std::errc{} && Ptr == End && !Text.empty();
}

// The side S of a grid of N vertices: the largest S with S x S <= N.
std::int64_t GridSide(std::int64_t N)
{
    std::int64_t Side = 0;
    while ((Side + 1) * (Side + 1) <= N) ++Side;
    return Side;
}

bool ParseOptions(int Argc, char** Argv, Options& Opt)
{
    if (Argc < 2) return Fail("no shape given");
    const std::string_view Name = Argv[1];
    if (Name == "random") Opt.Kind = Shape::Random;
    else if (Name == "dense") Opt.Kind = Shape::Dense;
    else if (Name == "chain") Opt.Kind = Shape::Chain;
    else if (Name == "star") Opt.Kind = Shape::Star;
    else if (Name == "grid") Opt.Kind = Shape::Grid;
    else return Fail("unknown shape '" + std::string(Name) + "'");

    for (int I = 2; I < Argc; ++I) {
        const std::string_view Arg = Argv[I];
        if (Arg == "--undirected") {
            Opt.Directed = false;
            continue;
        }
        if (Arg == "--directed") {
            Opt.Directed = true;
            continue;
        }
        if (I + 1 >= Argc) return Fail("missing value after " + std::string(Arg));
        const std::string_view Value = Argv[++I];
        bool Good = true;
        if (Arg == "--vertices") Good = ParseNumber(Value, Opt.Vertices);
        else if (Arg == "--edges") Good = ParseNumber(Value, Opt.Edges);
        else if (Arg == "--seed") Good = ParseNumber(Value, Opt.Seed);
        else if (Arg == "--source") Good = ParseNumber(Value, Opt.Source) && Opt.Source >= 0;
        else if (Arg == "--weights") {
            const std::size_t Colon = Value.find(':');
            Opt.Weighted = true;
            Good = Colon != std::string_view::npos &&
                   ParseNumber(Value.substr(0, Colon), Opt.WeightLow) &&
                   ParseNumber(Value.substr(Colon + 1), Opt.WeightHigh) &&
                   Opt.WeightLow <= Opt.WeightHigh && Opt.WeightLow >= INT32_MIN &&
                   Opt.WeightHigh <= INT32_MAX;
        } else if (Arg == "--order") {
            if (Value == "forward") Opt.EdgeOrder = Order::Forward;
            else if (Value == "reverse") Opt.EdgeOrder = Order::Reverse;
            else if (Value == "shuffle") Opt.EdgeOrder = Order::Shuffle;
            else Good = false;
        } else return Fail("unknown option " + std::string(Arg));
        if (!Good) return Fail("bad value '" + std::string(Value) + "' for " + std::string(Arg));
    }

    if (Opt.Vertices < 1 || Opt.Vertices > INT32_MAX) return Fail("--vertices must be 1 to 2^31-1");
    if (Opt.Source >= Opt.Vertices) return Fail("--source must be below the vertex count");
    const auto N = static_cast<std::uint64_t>(Opt.Vertices);
    const std::uint64_t Pairs = Opt.Directed ? N * (N - 1) : N * (N - 1) / 2;
    if (Opt.Kind == Shape::Chain || Opt.Kind == Shape::Star) {
        if (Opt.Edges >= 0 && Opt.Edges != Opt.Vertices - 1)
            return Fail("a chain or a star has vertices - 1 edges");
        Opt.Edges = Opt.Vertices - 1;
        return true;
    }
    if (Opt.Kind == Shape::Grid) {
        const auto Side = GridSide(Opt.Vertices);
        if (Side * Side != Opt.Vertices) return Fail("a grid has a square number of vertices");
        if (Opt.Edges >= 0 && Opt.Edges != 2 * Side * (Side - 1)) return Fail("a grid of S x S vertices has 2 S (S - 1) edges");
        if (Opt.EdgeOrder != Order::Forward) return Fail("--order applies to chain and star only");
        Opt.Edges = 2 * Side * (Side - 1);
        return true;
    }
    if (Opt.EdgeOrder != Order::Forward) return Fail("--order applies to chain and star only");
    if (Opt.Edges < 0 || Opt.Edges > INT32_MAX) return Fail("--edges must be 0 to 2^31-1");
    const auto M = static_cast<std::uint64_t>(Opt.Edges);
    if (Opt.Kind == Shape::Random && M > Pairs / 2)
        return Fail("random takes at most half of all pairs; use dense");
    if (Opt.Kind == Shape::Dense && M > Pairs) return Fail("more edges than pairs of vertices");
    if (Opt.Kind == Shape::Dense && Pairs > (std::uint64_t{1} << 27))
        return Fail("dense lists every pair: at most 2^27 pairs");
    return true;
}

// A pair is stored as From * N + To.
using Pair = std::uint64_t;

// Open addressing over pair keys plus one (0 marks an empty slot); never more than half full.
class PairSet {
public:
    explicit PairSet(std::uint64_t Expected)
    {
        while (Capacity_ < 2 * Expected + 2) Capacity_ *= 2;
        Slots_ = std::make_unique<std::uint64_t[]>(Capacity_);
    }

    bool Add(Pair Key)
    {
        const std::uint64_t Stored = Key + 1;
        std::uint64_t Slot = (Stored * 0x9E3779B97F4A7C15ULL) & (Capacity_ - 1);
        while (Slots_[Slot] != 0) {
            if (Slots_[Slot] == Stored) return false;
            Slot = (Slot + 1) & (Capacity_ - 1);
        }
        Slots_[Slot] = Stored;
        return true;
    }

private:
    std::uint64_t Capacity_ = 16;
    std::unique_ptr<std::uint64_t[]> Slots_;
};

void Shuffle(std::vector<Pair>& Edges, Random& Rng)
{
    for (std::size_t I = Edges.size(); I > 1; --I)
        std::swap(Edges[I - 1], Edges[Rng.Below(I)]);
}

std::vector<Pair> RandomEdges(const Options& Opt, Random& Rng)
{
    const auto N = static_cast<std::uint64_t>(Opt.Vertices);
    const auto M = static_cast<std::size_t>(Opt.Edges);
    std::vector<Pair> Edges;
    Edges.reserve(M);
    PairSet Seen(M);
    while (Edges.size() < M) {
        const std::uint64_t From = Rng.Below(N);
        std::uint64_t To = Rng.Below(N - 1);
        if (To >= From) ++To; // never a self-loop
        const Pair Key = Opt.Directed ? From * N + To : std::min(From, To) * N + std::max(From, To);
        if (Seen.Add(Key)) Edges.push_back(From * N + To);
    }
    return Edges;
}

std::vector<Pair> DenseEdges(const Options& Opt, Random& Rng)
{
    const auto N = static_cast<std::uint64_t>(Opt.Vertices);
    std::vector<Pair> All;
    for (std::uint64_t From = 0; From < N; ++From)
        for (std::uint64_t To = Opt.Directed ? 0 : From + 1; To < N; ++To)
            if (To != From) All.push_back(From * N + To);
    // A partial shuffle: position I gets a uniform pick of what is left.
    const auto M = static_cast<std::size_t>(Opt.Edges);
    for (std::size_t I = 0; I < M; ++I)
        std::swap(All[I], All[I + Rng.Below(All.size() - I)]);
    All.resize(M);
    if (!Opt.Directed) // each undirected pair entered either way round
        for (Pair& P : All)
            if (Rng.Below(2) == 1) P = (P % N) * N + P / N;
    return All;
}

std::vector<Pair> GridEdges(const Options& Opt)
{
    const auto N = static_cast<std::uint64_t>(Opt.Vertices);
    const auto Side = static_cast<std::uint64_t>(GridSide(Opt.Vertices));
    std::vector<Pair> Edges;
    Edges.reserve(static_cast<std::size_t>(2 * Side * (Side - 1)));
    for (std::uint64_t V = 0; V < N; ++V) {
        if (V % Side + 1 < Side) Edges.push_back(V * N + V + 1);
        if (V / Side + 1 < Side) Edges.push_back(V * N + V + Side);
    }
    return Edges;
}

std::vector<Pair> PatternEdges(const Options& Opt, Random& Rng)
{
    const auto N = static_cast<std::uint64_t>(Opt.Vertices);
    std::vector<Pair> Edges;
    Edges.reserve(static_cast<std::size_t>(N - 1));
    for (std::uint64_t I = 1; I < N; ++I)
        Edges.push_back(Opt.Kind == Shape::Chain ? (I - 1) * N + I : I);
    if (Opt.EdgeOrder == Order::Reverse) std::reverse(Edges.begin(), Edges.end());
    if (Opt.EdgeOrder == Order::Shuffle) Shuffle(Edges, Rng);
    return Edges;
}

// Buffered writer on a FILE with a large block; remembers a failed write.
class Writer {
public:
    Writer() : Buffer_(std::make_unique<char[]>(Capacity)) {}

    void Number(std::int64_t Value, char After)
    {
        if (Capacity - Used_ < 24) Flush();
        auto [Ptr, Ec] = std::to_chars(Buffer_.get() + Used_, Buffer_.get() + Capacity, Value);
        (void)Ec; // 24 bytes always hold a 64-bit number and its separator
        *Ptr++ = After;
        Used_ = static_cast<std::size_t>(Ptr - Buffer_.get());
    }

    bool Flush()
    {
        if (Used_ > 0 && std::fwrite(Buffer_.get(), 1, Used_, stdout) != Used_) Failed_ = true;
        Used_ = 0;
        return !Failed_;
    }

    bool Finish() { return Flush() && std::fflush(stdout) == 0 && !Failed_; }

private:
    static constexpr std::size_t Capacity = std::size_t{1} << 20;
    std::unique_ptr<char[]> Buffer_;
    std::size_t Used_ = 0;
    bool Failed_ = false;
};

int Generate(const Options& Opt)
{
    Random Rng(Opt.Seed);
    std::vector<Pair> Edges;
    switch (Opt.Kind) {
    case Shape::Random: Edges = RandomEdges(Opt, Rng); break;
    case Shape::Dense: Edges = DenseEdges(Opt, Rng); break;
    case Shape::Chain:
    case Shape::Star: Edges = PatternEdges(Opt, Rng); break;
    case Shape::Grid: Edges = GridEdges(Opt); break;
    }

    const auto N = static_cast<std::uint64_t>(Opt.Vertices);
    const auto Span = static_cast<std::uint64_t>(Opt.WeightHigh - Opt.WeightLow) + 1;
    Writer Out;
    Out.Number(Opt.Vertices, '\n');
    Out.Number(static_cast<std::int64_t>(Edges.size()), '\n');
    Out.Number(Opt.Directed ? 1 : 0, '\n');
    Out.Number(Opt.Weighted ? 1 : 0, '\n');
    for (const Pair P : Edges) {
        Out.Number(static_cast<std::int64_t>(P / N), ' ');
        if (!Opt.Weighted) {
            Out.Number(static_cast<std::int64_t>(P % N), '\n');
            continue;
        }
        Out.Number(static_cast<std::int64_t>(P % N), ' ');
        Out.Number(Opt.WeightLow + static_cast<std::int64_t>(Rng.Below(Span)), '\n');
    }
    if (Opt.Source >= 0) Out.Number(Opt.Source, '\n');
    if (!Out.Finish()) {
        std::fprintf(stderr, "graphgen: cannot write the output: %s\n", std::strerror(errno));
        return 1;
    }
    return 0;
}

} // namespace

int main(int Argc, char** Argv)
{
    // --help or -h anywhere asks for help: neither is a value that any option takes.
    for (int I = 1; I < Argc; ++I) {
        const std::string_view Arg = Argv[I];
        if (Arg == "--help" || Arg == "-h") {
            std::fputs(Usage, stdout);
            std::fputs("\n", stdout);
            std::fputs(Help, stdout);
            if (std::fflush(stdout) != 0) {
                std::fprintf(stderr, "graphgen: cannot write the help: %s\n", std::strerror(errno));
                return 1;
            }
            return 0;
        }
    }
    Options Opt;
    if (!ParseOptions(Argc, Argv, Opt)) return 2;
    try {
        return Generate(Opt);
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "graphgen: not enough memory for this graph\n");
        return 1;
    }
}
