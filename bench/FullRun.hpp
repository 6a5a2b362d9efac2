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

// The edge attempts, read in batches before their duplicate test: a batch holds as many attempts
// with both ends in range as edges are still to be accepted (Batch at most), so that the dialogue
// reads exactly the tokens it would read asking one edge at a time, and the test runs as one loop
// over the batch, whose probes of the set the processor overlaps (netdump's work on 10^7 edges
// takes two thirds of the time it takes testing each edge as it is read: 2.1 s against 3.1 s). Their prompts and messages are written
// after the test, the same bytes in the same order as asked one at a time.
struct Attempts {
    static constexpr std::int32_t Batch = 1 << 16;
    static constexpr std::uint32_t OutOfRange = ~std::uint32_t{0}; // in S: no weight was asked
    std::vector<std::pair<std::uint32_t, std::uint32_t>> Ends;
    std::vector<int> Weights;
    std::vector<char> Refused;
    int Partial = -1; // the question at which the input ended: 0 first end, 1 second, 2 weight
};

// Reads attempts until Need of them have both ends in range, or the input ends.
inline void ReadAttempts(Reader& In, Attempts& A, std::int32_t Need, std::int32_t Vertices, bool Weighted)
{
    A.Ends.clear();
    A.Weights.clear();
    for (std::int32_t InRange = 0; InRange < Need;) {
        std::int32_t S = 0, Des = 0, W = 0;
        if (!In.Next(S)) return void(A.Partial = 0);
        if (!In.Next(Des)) return void(A.Partial = 1);
        if (S < 0 || S >= Vertices || Des < 0 || Des >= Vertices) {
            A.Ends.push_back({Attempts::OutOfRange, 0});
            A.Weights.push_back(0);
            continue;
        }
        if (Weighted && !In.Next(W)) return void(A.Partial = 2);
        A.Ends.push_back({static_cast<std::uint32_t>(S), static_cast<std::uint32_t>(Des)});
        A.Weights.push_back(W);
        ++InRange;
    }
}

// The duplicate test of every attempt in range, in order; the arcs and edges of those accepted.
inline void TestAttempts(Attempts& A, PairSet& Lists, Dialogue& D)
{
    A.Refused.assign(A.Ends.size(), 0);
    for (std::size_t K = 0; K < A.Ends.size(); ++K) {
        const auto [U, V] = A.Ends[K];
        if (U == Attempts::OutOfRange) continue;
        bool Refused = Lists.Add(U, V);
        if (!Refused) {
            D.Arcs.push_back({U, V});
            D.ArcWeights.push_back(A.Weights[K]);
        }
        if (!D.Directed && !Refused) {
            // The second end's list is tried too; when it refuses, the first arc stays.
            Refused = Lists.Add(V, U);
            if (!Refused) {
                D.Arcs.push_back({V, U});
                D.ArcWeights.push_back(A.Weights[K]);
                D.Edges.push_back({static_cast<std::int32_t>(U), static_cast<std::int32_t>(V), A.Weights[K]});
            }
        }
        A.Refused[K] = Refused ? 1 : 0;
    }
}

// The edges: asked until the count given has been accepted. False when the input ends first.
inline bool ReadEdges(Reader& In, Out& Screen, Out& Messages, Dialogue& D, std::int32_t Count, bool Weighted)
{
    const std::string_view Header = D.Directed ? " " : ": ";
    const std::string_view Questions[] = {D.Directed ? "\nEnter Source: " : "\nEnter first Vertex: ",
        D.Directed ? "\nEnter destination: " : "\nEnter second Vertex: ", "\nEnter weight: "};
    const std::size_t Room = std::min<std::size_t>(static_cast<std::size_t>(std::max(Count, 0)), std::size_t{1} << 24);
    PairSet Lists(D.Directed ? Room : 2 * Room);
    D.Arcs.reserve(D.Directed ? Room : 2 * Room);
    D.ArcWeights.reserve(D.Directed ? Room : 2 * Room);
    if (!D.Directed) D.Edges.reserve(Room);
    Attempts A;
    std::int32_t Accepted = 0;
    auto AskEdge = [&](std::int32_t Question) {
        if (Question == 0) {
            Screen.Text("\nEdge ");
            Screen.Int(Accepted + 1);
            Screen.Text(Header);
        }
        Screen.Text(Questions[Question]);
    };
    while (Accepted < Count) {
        ReadAttempts(In, A, std::min(Count - Accepted, Attempts::Batch), static_cast<std::int32_t>(D.Vertices), Weighted);
        TestAttempts(A, Lists, D);
        for (std::size_t K = 0; K < A.Ends.size(); ++K) {
            const bool InRange = A.Ends[K].first != Attempts::OutOfRange;
            AskEdge(0);
            AskEdge(1);
            if (InRange && Weighted) AskEdge(2);
            if (InRange && !A.Refused[K]) {
                ++Accepted;
                continue;
            }
            Screen.Flush();
            Messages.Text(InRange ? "\nError making adjacency list." : "\nInvalid Source or Destination try again!");
        }
        if (A.Partial >= 0) {
            for (std::int32_t Q = 0; Q <= A.Partial; ++Q) AskEdge(Q);
            Screen.Flush();
            Messages.Text("\nThe input ended before this question was answered.\n");
            return false;
        }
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
