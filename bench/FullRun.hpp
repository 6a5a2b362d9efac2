// What bglcsrfull shares with any graph it might be written for: the dialogue as the programs run
// it (prompts, messages, the duplicate test by a set of pairs), the listing of each program, and
// a buffered writer of text and numbers.
// Time: one look at each input byte, an expected probe of the set an edge, one copy of each output
// byte.  Memory: the arcs and edges as entered, the set of pairs, two 1 MiB blocks.
#pragma once

#include "BglInput.hpp"

#include <boost/range/iterator_range.hpp>

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

namespace bgl {

enum class Program { Netdump, Heappaths, Levelwalk, Relaxpaths, Timewalk };

inline std::optional<Program> ProgramNamed(std::string_view Name)
{
    constexpr std::array<std::string_view, 5> Names{"netdump", "heappaths", "levelwalk", "relaxpaths", "timewalk"};
    for (std::size_t I = 0; I < Names.size(); ++I)
        if (Name == Names[I]) return static_cast<Program>(I);
    return std::nullopt;
}

// Text and numbers to one descriptor through a block of 1 MiB.
class Out {
public:
    explicit Out(int Fd) : Fd_(Fd), Buffer_(std::make_unique<char[]>(Block)) {}
    void Text(std::string_view T)
    {
        if (Block - Used_ < T.size()) Flush();
        if (T.size() > Block) return Put(T.data(), T.size());
        std::memcpy(Buffer_.get() + Used_, T.data(), T.size());
        Used_ += T.size();
    }
    void Int(std::int64_t V)
    {
        if (Block - Used_ < 24) Flush();
        Used_ = static_cast<std::size_t>(std::to_chars(Buffer_.get() + Used_, Buffer_.get() + Block, V).ptr - Buffer_.get());
    }
    void Char(char C)
    {
        if (Used_ == Block) Flush();
        Buffer_[Used_++] = C;
    }
    bool Flush()
    {
        Put(Buffer_.get(), Used_);
        Used_ = 0;
        return !Failed_;
    }

private:
    void Put(const char* P, std::size_t Size)
    {
        while (!Failed_ && Size > 0) {
            const ssize_t Done = write(Fd_, P, Size);
            if (Done < 0 && errno == EINTR) continue;
            if (Done < 0) Failed_ = true;
            else P += Done, Size -= static_cast<std::size_t>(Done);
        }
    }
    int Fd_;
    std::unique_ptr<char[]> Buffer_;
    std::size_t Used_ = 0;
    bool Failed_ = false;
};

// The set of (source, neighbour) pairs already in a list: linear probing from the slot that
// Fibonacci hashing gives, at most 7/10 full.
class PairSet {
public:
    explicit PairSet(std::size_t Expected) { Resize(Expected * 10 / 7 + 1); }
    // Whether the pair is there; adds it when it is not.
    bool Add(std::uint32_t S, std::uint32_t Des)
    {
        const std::uint64_t Key = (std::uint64_t{S} << 32) | Des;
        std::size_t At = Home(Key);
        while (Slots_[At] != Empty) {
            if (Slots_[At] == Key) return true;
            At = (At + 1) & (Slots_.size() - 1);
        }
        if ((Count_ + 1) * 10 > Slots_.size() * 7) {
            Resize(Slots_.size() * 2);
            return Add(S, Des);
        }
        Slots_[At] = Key;
        ++Count_;
        return false;
    }
    bool Contains(std::uint32_t S, std::uint32_t Des) const
    {
        const std::uint64_t Key = (std::uint64_t{S} << 32) | Des;
        for (std::size_t At = Home(Key); Slots_[At] != Empty; At = (At + 1) & (Slots_.size() - 1))
            if (Slots_[At] == Key) return true;
        return false;
    }

private:
    static constexpr std::uint64_t Empty = ~std::uint64_t{0};
    std::size_t Home(std::uint64_t Key) const { return static_cast<std::size_t>((Key * 0x9E3779B97F4A7C15u) >> Shift_); }
    void Resize(std::size_t AtLeast)
    {
        std::size_t Size = 1024;
        while (Size < AtLeast) Size *= 2;
        std::vector<std::uint64_t> Old(Size, Empty);
        Old.swap(Slots_);
        Shift_ = 64 - static_cast<unsigned>(__builtin_ctzll(Size));
        for (const std::uint64_t Key : Old) {
            if (Key == Empty) continue;
            std::size_t At = Home(Key);
            while (Slots_[At] != Empty) At = (At + 1) & (Size - 1);
            Slots_[At] = Key;
        }
    }
    std::vector<std::uint64_t> Slots_;
    std::size_t Count_ = 0;
    unsigned Shift_ = 54;
};

// The graph as the dialogue took it: the arcs of every list in the order they joined it, and the
// edges accepted (the arcs themselves in a directed graph).
struct Dialogue {
    std::uint32_t Vertices = 0;
    bool Directed = true;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> Arcs;
    std::vector<int> ArcWeights;
    std::vector<std::array<std::int32_t, 3>> Edges; // undirected only: S, Des, W
    std::uint32_t Source = 0;
};

// Asks one question: false, with the programs' message, at the end of the input.
inline bool Ask(Reader& In, Out& Screen, Out& Messages, std::string_view Question, std::int32_t& Value)
{
    Screen.Text(Question);
    if (In.Next(Value)) return true;
    Screen.Flush();
    Messages.Text("\nThe input ended before this question was answered.\n");
    return false;
}

// The edges: asked until the count given has been accepted. False when the input ends first.
inline bool ReadEdges(Reader& In, Out& Screen, Out& Messages, Dialogue& D, std::int32_t Count, bool Weighted)
{
    const std::string_view Header = D.Directed ? " " : ": ";
    const std::string_view First = D.Directed ? "\nEnter Source: " : "\nEnter first Vertex: ";
    const std::string_view Second = D.Directed ? "\nEnter destination: " : "\nEnter second Vertex: ";
    const auto N = static_cast<std::int32_t>(D.Vertices);
    const std::size_t Room = std::min<std::size_t>(static_cast<std::size_t>(std::max(Count, 0)), std::size_t{1} << 24);
    PairSet Lists(D.Directed ? Room : 2 * Room);
    D.Arcs.reserve(D.Directed ? Room : 2 * Room);
    D.ArcWeights.reserve(D.Directed ? Room : 2 * Room);
    if (!D.Directed) D.Edges.reserve(Room);
    for (std::int32_t I = 0; I < Count;) {
        std::int32_t S = 0, Des = 0, W = 0;
        Screen.Text("\nEdge ");
        Screen.Int(I + 1);
        Screen.Text(Header);
        if (!Ask(In, Screen, Messages, First, S) || !Ask(In, Screen, Messages, Second, Des)) return false;
        if (S < 0 || S >= N || Des < 0 || Des >= N) {
            Screen.Flush();
            Messages.Text("\nInvalid Source or Destination try again!");
            continue;
        }
        if (Weighted && !Ask(In, Screen, Messages, "\nEnter weight: ", W)) return false;
        const auto U = static_cast<std::uint32_t>(S), V = static_cast<std::uint32_t>(Des);
        bool Refused = Lists.Add(U, V);
        if (!Refused) {
            D.Arcs.push_back({U, V});
            D.ArcWeights.push_back(W);
        }
        if (!D.Directed && !Refused) {
            // The second end's list is tried too; when it refuses, the first arc stays.
            Refused = Lists.Add(V, U);
            if (!Refused) {
                D.Arcs.push_back({V, U});
                D.ArcWeights.push_back(W);
            }
        }
        if (Refused) {
            Screen.Flush();
            Messages.Text("\nError making adjacency list.");
            continue;
        }
        if (!D.Directed) D.Edges.push_back({S, Des, W});
        ++I;
    }
    return true;
}

// The whole dialogue and the source question of the programs that ask one. False when the run
// ends there (the input ended, or the source is out of range).
inline bool ReadDialogue(Program P, Dialogue& D, Out& Screen, Out& Messages)
{
    Reader In;
    std::int32_t Count = 0, Edges = 0, Directed = 0, Weighted = 0;
    if (!Ask(In, Screen, Messages, "How many vertices: ", Count)) return false;
    if (Count < 1) return false;
    D.Vertices = static_cast<std::uint32_t>(Count);
    Screen.Text("Automatic numbering - ");
    for (std::int32_t I = 0; I < Count; ++I) {
        Screen.Int(I);
        Screen.Char(' ');
    }
    if (!Ask(In, Screen, Messages, "How many edges: ", Edges) || !Ask(In, Screen, Messages, "Directed(1) or Undirected(0): ", Directed)
        || !Ask(In, Screen, Messages, "Weighted(1) or Unweighted(0): ", Weighted))
        return false;
    D.Directed = Directed != 0;
    if (!ReadEdges(In, Screen, Messages, D, Edges, Weighted != 0)) return false;
    if (P == Program::Netdump || P == Program::Timewalk) return true;
    std::int32_t Source = 0;
    if (!Ask(In, Screen, Messages, "Enter the source node index: ", Source)) return false;
    if (Source < 0 || Source >= Count) return false;
    D.Source = static_cast<std::uint32_t>(Source);
    return true;
}

// What the algorithm left in each vertex.
struct Results {
    std::vector<int> D;        // distance, depth or discovery time
    std::vector<int> Finished; // timewalk's finish times
    std::vector<char> Colour;
};

// The block of vertex V as the program's printer writes it.
template <typename Graph>
void WriteVertex(Program P, const Graph& G, std::uint32_t V, const Results& R, Out& Screen)
{
    Screen.Text("\nV");
    Screen.Int(V);
    Screen.Text("\nD(V");
    Screen.Int(V);
    Screen.Text(") = ");
    Screen.Int(R.D[V]);
    if (P == Program::Timewalk) {
        Screen.Text("\nF(V");
        Screen.Int(V);
        Screen.Text(") = ");
        Screen.Int(R.Finished[V]);
    }
    if (P != Program::Netdump) {
        Screen.Text("\nColor = '");
        Screen.Char(R.Colour[V]);
        Screen.Char('\'');
    }
    Screen.Text("\nAdj(V");
    Screen.Int(V);
    Screen.Text(") = ");
    const bool Weights = P == Program::Heappaths || P == Program::Relaxpaths;
    for (const auto E : boost::make_iterator_range(boost::out_edges(V, G))) {
        Screen.Text(" V");
        Screen.Int(boost::target(E, G));
        Screen.Char(' ');
        if (Weights) {
            Screen.Text("(W = ");
            Screen.Int(G[E].Weight);
            Screen.Char(')');
        }
    }
    Screen.Char('\n');
}

inline void WriteEdge(std::int64_t S, std::int64_t Des, std::int64_t W, Out& Screen)
{
    Screen.Text("\nSource : V");
    Screen.Int(S);
    Screen.Text("\nDestination : V");
    Screen.Int(Des);
    Screen.Text("\nWeight : ");
    Screen.Int(W);
    Screen.Char('\n');
}

// The header and the listing of the program.
template <typename Graph>
void WriteListing(Program P, const Graph& G, const Dialogue& D, const Results& R, Out& Screen)
{
    Screen.Text(P == Program::Timewalk ? "\nAll dataas follows: \n" : "All data are as follows: \n");
    for (std::uint32_t V = 0; V < D.Vertices; ++V) WriteVertex(P, G, V, R, Screen);
    if (P != Program::Netdump && P != Program::Levelwalk) return;
    if (D.Directed) {
        for (std::size_t K = 0; K < D.Arcs.size(); ++K) WriteEdge(D.Arcs[K].first, D.Arcs[K].second, D.ArcWeights[K], Screen);
    } else {
        for (const auto& E : D.Edges) WriteEdge(E[0], E[1], E[2], Screen);
    }
}

// Writes what both blocks hold and ends the process with Status, before any destructor runs, as
// the programs end.
[[noreturn]] inline int Finish(Out& Screen, Out& Messages, int Status)
{
    const bool Written = Screen.Flush();
    Messages.Flush();
    std::_Exit(Written ? Status : 1);
}

} // namespace bgl
