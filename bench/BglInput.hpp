// The input and output of the BGL yardsticks: the dialogue's answers read into an edge list, lines
// of numbers written in blocks, and the end of the process without taking the graph apart.
// Time: one look at each input byte; one copy of each output byte.
// Memory: the edge list (8 bytes an edge for its ends, 4 for its weight), two 1 MiB blocks.
//
// The answers are as graphgen writes them: vertex count, edge count, directed flag, weighted flag
// (nonzero means yes), then each edge as "S Des" or "S Des W", then the source index if there is
// one (vertex 0 when the input ends first). Limits: counts and weights are 32-bit; a number out
// of range, an end out of range or an end of input before the last edge is reported with
// status 1, and so is a vertex count beyond the machine's memory (std::bad_alloc).
#pragma once

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <string_view>
#include <utility>
#include <vector>
#include <unistd.h>

namespace bgl {

inline constexpr std::size_t Block = std::size_t{1} << 20;

// The name that starts every message: the yardstick's own.
inline const char* ProgramName = "bgl";

inline bool Fail(const char* Text)
{
    std::fprintf(stderr, "%s: %s\n", ProgramName, Text);
    return false;
}

// Whole numbers from standard input: an optional '-' and decimal digits; any other byte
// separates them. A number may straddle two blocks. The byte after the block's end is a 0, so
// that the loops over digits and separators stop there without a bounds test of their own.
class Reader {
public:
    Reader() : Buffer_(std::make_unique<char[]>(Block + 1)) { Buffer_[0] = 0; }

    // The next number; false at the end of the input, on a read error (Failed()) or for a
    // number outside 32 bits.
    bool Next(std::int32_t& Value)
    {
        for (;;) { // to the first byte of a number
            const char C = Buffer_[Pos_];
            if (C == '-' || IsDigit(C)) break;
            if (Pos_ != End_) ++Pos_;
            else if (!Refill()) return false;
        }
        const bool Negative = Buffer_[Pos_] == '-';
        if (Negative) ++Pos_;
        // Saturates instead of wrapping, so that an overlong number stays out of range.
        constexpr std::uint64_t Cap = std::uint64_t{1} << 40;
        std::uint64_t Magnitude = 0;
        bool Digits = false;
        for (;;) {
            for (unsigned D; (D = Digit(Buffer_[Pos_])) < 10; ++Pos_) {
                Magnitude = Magnitude < Cap ? Magnitude * 10 + D : Cap;
                Digits = true;
            }
            if (Pos_ != End_ || !Refill()) break;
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
    // The digit's value, or 10 and more for any other byte.
    static unsigned Digit(char C) { return static_cast<unsigned char>(C) - unsigned{'0'}; }
    static bool IsDigit(char C) { return Digit(C) < 10; }

    // The next block, with Pos_ at its start; false at the end of the input or on an error.
    bool Refill()
    {
        for (;;) {
            const ssize_t Got = read(0, Buffer_.get(), Block);
            if (Got < 0 && errno == EINTR) continue;
            if (Got < 0) Failed_ = true;
            Pos_ = 0;
            End_ = Got > 0 ? static_cast<std::size_t>(Got) : 0;
            Buffer_[End_] = 0;
            return Got > 0;
        }
    }

    std::unique_ptr<char[]> Buffer_;
    std::size_t Pos_ = 0;
    std::size_t End_ = 0;
    bool Failed_ = false;
};

// The graph as entered: the edges' ends and weights in entry order (weight 0 in an unweighted
// graph), and the source.
struct EdgeList {
    std::uint32_t Vertices = 0;
    bool Directed = true;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> Ends;
    std::vector<int> Weights;
    std::uint32_t Source = 0;
};

// Reads the whole input into List; false, with a message, for an input that is not a graph.
inline bool ReadEdgeList(EdgeList& List)
{
    Reader In;
    std::int32_t Vertices = 0, Edges = 0, Directed = 0, Weighted = 0;
    if (!In.Next(Vertices) || !In.Next(Edges) || !In.Next(Directed) || !In.Next(Weighted))
        return Fail(In.Failed() ? "cannot read the input" : "the input ends before the edges");
    if (Vertices < 1 || Edges < 0) return Fail("the vertex or edge count is out of range");
    // Every mode holds some 32 bytes a vertex or more, in arrays that are filled at once: a count
    // beyond the machine's memory is refused here, before the system would end the process.
    const auto Memory = static_cast<std::uint64_t>(sysconf(_SC_PHYS_PAGES)) *
                        static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
    if (static_cast<std::uint64_t>(Vertices) * 32 > Memory) throw std::bad_alloc();
    List.Vertices = static_cast<std::uint32_t>(Vertices);
    List.Directed = Directed != 0;
    // Room for the count given, up to 2^24 edges: a count beyond the edges that follow must not
    // take memory the input never fills.
    const auto Room = std::min<std::size_t>(static_cast<std::size_t>(Edges), std::size_t{1} << 24);
    List.Ends.reserve(Room);
    List.Weights.reserve(Room);
    for (std::int32_t I = 0; I < Edges; ++I) {
        std::int32_t S = 0, Des = 0, W = 0;
        if (!In.Next(S) || !In.Next(Des) || (Weighted != 0 && !In.Next(W)))
            return Fail("the input ends, or holds a number beyond 32 bits, before the last edge");
        if (S < 0 || S >= Vertices || Des < 0 || Des >= Vertices)
            return Fail("an edge has an end out of range");
        List.Ends.emplace_back(static_cast<std::uint32_t>(S), static_cast<std::uint32_t>(Des));
        List.Weights.push_back(W);
    }
    std::int32_t Source = 0;
    if (!In.Next(Source)) Source = 0;
    if (In.Failed()) return Fail("cannot read the input");
    if (Source < 0 || Source >= Vertices) return Fail("the source index is out of range");
    List.Source = static_cast<std::uint32_t>(Source);
    return true;
}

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

// Writes what is held and ends the process with its status, before any destructor runs: the
// operating system takes the memory back at once, while freeing a graph piece by piece would add
// to the time of a large one. The programs compared with the yardsticks end so too.
[[noreturn]] inline void Finish(Writer& Out)
{
    if (!Out.Flush()) {
        std::fprintf(stderr, "%s: cannot write: %s\n", ProgramName, std::strerror(Out.Error()));
        std::_Exit(1);
    }
    std::_Exit(0);
}

} // namespace bgl
