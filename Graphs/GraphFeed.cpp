#include "GraphFeed.hpp"

#include "FeedOptions.hpp"
#include "FeedText.hpp"
#include "GraphStorage.hpp"
#include "RunFiles.hpp"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <new>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#ifndef GRAPHS_VERSION
// Must be a string literal, because GraphfeedMain joins it to the literals beside it in the
// --version text.
#define GRAPHS_VERSION "unknown"
#endif

namespace graphs {

using namespace feed;

namespace {

// ---- the ids of --relabel ------------------------------------------------------------------------

// Ids in order of first appearance, and the number of each: open addressing over 4-byte slots
// that hold a number plus one (0 is empty), at most half full.
class IdTable {
public:
    // The number of Id; a new id gets the next one, unless Most ids are held already (false).
    // Throws std::bad_alloc when the table cannot grow.
    bool Number(std::uint64_t Id, std::size_t Most, std::int32_t& Number)
    {
        if ((Ids.size() + 1) * 2 > Capacity_) Grow();
        std::size_t Slot = Home(Id);
        for (; Slots_[Slot] != 0; Slot = (Slot + 1) & (Capacity_ - 1))
            if (Ids[Slots_[Slot] - 1] == Id) {
                Number = static_cast<std::int32_t>(Slots_[Slot] - 1);
                return true;
            }
        if (Ids.size() >= Most) return false;
        Ids.push_back(Id);
        Slots_[Slot] = static_cast<std::uint32_t>(Ids.size());
        Number = static_cast<std::int32_t>(Ids.size() - 1);
        return true;
    }

    bool Find(std::uint64_t Id, std::int32_t& Number) const
    {
        if (Capacity_ == 0) return false;
        for (std::size_t Slot = Home(Id); Slots_[Slot] != 0; Slot = (Slot + 1) & (Capacity_ - 1))
            if (Ids[Slots_[Slot] - 1] == Id) {
                Number = static_cast<std::int32_t>(Slots_[Slot] - 1);
                return true;
            }
        return false;
    }

    std::vector<std::uint64_t> Ids; // position n holds the id numbered n

private:
    std::size_t Home(std::uint64_t Id) const
    {
        return static_cast<std::size_t>((Id * 0x9E3779B97F4A7C15u) >> Shift_);
    }

    void Grow()
    {
        const std::size_t NewCapacity = Capacity_ == 0 ? 1024 : Capacity_ * 2;
        auto NewSlots = std::make_unique<std::uint32_t[]>(NewCapacity); // zeroed: all empty
        Slots_ = std::move(NewSlots);
        Capacity_ = NewCapacity;
        Shift_ = 64 - static_cast<unsigned>(std::countr_zero(Capacity_));
        for (std::size_t N = 0; N < Ids.size(); ++N) {
            std::size_t Slot = Home(Ids[N]);
            while (Slots_[Slot] != 0) Slot = (Slot + 1) & (Capacity_ - 1);
            Slots_[Slot] = static_cast<std::uint32_t>(N + 1);
        }
    }

    std::unique_ptr<std::uint32_t[]> Slots_;
    std::size_t Capacity_ = 0; // a power of two, or 0
    unsigned Shift_ = 64;
};

// ---- the conversion ----------------------------------------------------------------------------

constexpr std::uint64_t LargestVertex = 2147483646; // the vertex count, one more, is 32-bit
constexpr std::size_t MostEdges = 2147483647;
constexpr std::size_t MostVertices = 2147483647;

struct FeedEdge {
    std::int32_t S;
    std::int32_t Des;
    std::int32_t W;
};

// The edges to write, in order, in blocks of Block edges: a block once filled never moves, so
// the store never holds two copies of its edges as a growing array would.
class EdgeStore {
public:
    static constexpr std::size_t Block = std::size_t{1} << 16;

    // Throws std::bad_alloc.
    void Add(const FeedEdge& E)
    {
        if (Size_ % Block == 0) Blocks_.push_back(std::make_unique_for_overwrite<FeedEdge[]>(Block));
        Blocks_.back()[Size_ % Block] = E;
        ++Size_;
    }

    std::size_t Size() const { return Size_; }

    template <typename Visit> void ForEach(const Visit& Each) const
    {
        for (std::size_t I = 0; I < Size_; I += Block) {
            const FeedEdge* const First = Blocks_[I / Block].get();
            const FeedEdge* const Last = First + std::min(Block, Size_ - I);
            for (const FeedEdge* E = First; E != Last; ++E) Each(*E);
        }
    }

private:
    std::vector<std::unique_ptr<FeedEdge[]>> Blocks_;
    std::size_t Size_ = 0;
};

std::string Plural(std::uint64_t Count, std::string_view One, std::string_view Many)
{
    return std::to_string(Count) + " " + std::string(Count == 1 ? One : Many);
}

bool SameWord(std::string_view A, std::string_view B)
{
    return A.size() == B.size() &&
           std::equal(A.begin(), A.end(), B.begin(), [](char X, char Y) {
               return std::tolower(static_cast<unsigned char>(X)) == std::tolower(static_cast<unsigned char>(Y));
           });
}

// Reads the lines of one file into the edges to write. Line and End return false with Error set
// when the file cannot be converted, and ErrorLine the line to name.
//
// An edge waits in a short queue (Ahead edges) before its pair is looked up in the set of pairs
// seen, and the lookup's slot is asked for when it joins the queue: the set is far larger than
// the caches, so each lookup would otherwise wait for memory on its own.
class Converter {
public:
    explicit Converter(const Options& Opt) : Opt_(Opt)
    {
        Directed = Opt.Directed != Choice::No;
        Weighted = Opt.Kind == Format::Dimacs ? Opt.Weighted != Choice::No : Opt.Weighted == Choice::Yes;
        Base_ = Opt.Kind == Format::Edges ? Opt.Base : 1;
    }

    bool Line(std::string_view Text, std::uint64_t Number)
    {
        Line_ = Number;
        // A carriage return ends a line only before its line feed; with anything after it, the
        // file's lines end in carriage returns alone, and reading on would run them together.
        if (const std::size_t Return = Text.find('\r');
            Return != std::string_view::npos && Text.find_first_not_of(" \t\r\v\f", Return) != std::string_view::npos)
            return Fail("a carriage return inside the line: lines must end with a line feed");
        switch (Opt_.Kind) {
        case Format::Edges: return EdgeListLine(Text, Number);
        case Format::Dimacs: return DimacsLine(Text, Number);
        case Format::Mtx: return MtxLine(Text, Number);
        }
        return false;
    }

    // After the last line, numbered LastLine.
    bool End(std::uint64_t LastLine)
    {
        Line_ = LastLine;
        while (Waiting_ > 0)
            if (!Settle()) return false;
        if (Opt_.Kind == Format::Edges) return true;
        if (Opt_.Kind == Format::Dimacs && HeaderLine_ == 0) return Fail("no problem line 'p sp N M'");
        if (Opt_.Kind == Format::Mtx && !BannerRead_) return Fail(std::string(BannerForm));
        if (Opt_.Kind == Format::Mtx && HeaderLine_ == 0) return Fail("no size line 'ROWS COLUMNS ENTRIES'");
        if (Items_ < DeclaredItems_)
            return Fail(Plural(DeclaredItems_, ItemName(), ItemsName()) + " declared on line " +
                        std::to_string(HeaderLine_) + ", " + std::to_string(Items_) + " found");
        return true;
    }

    // Whether a line that begins with Start is a comment (asked of lines too long to hold).
    bool IsComment(std::string_view Start, std::uint64_t Number) const
    {
        const std::size_t First = Start.find_first_not_of(" \t\r\v\f");
        if (First == std::string_view::npos) return false;
        const char C = Start[First];
        switch (Opt_.Kind) {
        case Format::Edges: return C == '#' || C == '%';
        case Format::Dimacs: return C == 'c';
        case Format::Mtx: return C == '%' && Number != 1;
        }
        return false;
    }

    std::uint64_t VertexCount() const
    {
        if (Opt_.Relabel) return Ids_.Ids.size();
        if (Opt_.Kind == Format::Edges) return static_cast<std::uint64_t>(Largest_ + 1);
        return Declared_;
    }

    // The vertex number of an id in the file's numbering, when it is a vertex of the graph.
    bool VertexOf(std::uint64_t Id, std::int32_t& V) const
    {
        if (Opt_.Relabel) return Ids_.Find(Id, V);
        if (Id < Base_ || Id - Base_ >= VertexCount()) return false;
        V = static_cast<std::int32_t>(Id - Base_);
        return true;
    }

    std::uint64_t Base() const { return Base_; }
    const std::vector<std::uint64_t>& Ids() const { return Ids_.Ids; }

    bool Directed;
    bool Weighted;
    EdgeStore Edges;
    std::uint64_t Repeats = 0; // left out: a pair already written (either way round if undirected)
    std::uint64_t Loops = 0;   // left out: undirected self-loops
    std::string Error;
    std::uint64_t ErrorLine = 0;

private:
    static constexpr std::string_view BannerForm =
        "the first line must be '%%MatrixMarket matrix coordinate FIELD SYMMETRY'";

    bool Fail(std::string Message)
    {
        Error = std::move(Message);
        ErrorLine = Line_;
        return false;
    }

    std::string_view ItemName() const { return Opt_.Kind == Format::Dimacs ? "arc" : "entry"; }
    std::string_view ItemsName() const { return Opt_.Kind == Format::Dimacs ? "arcs" : "entries"; }

    // A vertex field of an edge list: from --base up, at most LargestVertex above it unless the
    // ids are relabelled.
    bool EdgeListId(std::string_view Field, std::uint64_t& Id)
    {
        if (!ReadId(Field, "vertex", Id)) return false;
        if (Id < Base_) return Fail("vertex 0 in a file numbered from 1 (--base 1)");
        if (!Opt_.Relabel && Id - Base_ > LargestVertex)
            return Fail("vertex " + Shown(Field) + " is too large: the largest is " +
                        std::to_string(LargestVertex + Base_) + " (--relabel takes any id)");
        return true;
    }

    // A vertex field of a file that declares its size: from 1 to the size declared.
    bool DeclaredId(std::string_view Field, std::string_view One, std::string_view Many, std::uint64_t& Id)
    {
        if (!ReadId(Field, One, Id)) return false;
        if (Id == 0) return Fail(std::string(One) + " 0: " + std::string(Many) + " are numbered from 1");
        if (Id > Declared_)
            return Fail(std::string(One) + " " + Shown(Field) + " is beyond the " + Plural(Declared_, One, Many) +
                        " declared on line " + std::to_string(HeaderLine_));
        return true;
    }

    bool ReadId(std::string_view Field, std::string_view Label, std::uint64_t& Id)
    {
        WholeNumber N;
        if (!ReadWhole(Field, N)) return Fail(std::string(Label) + " '" + Shown(Field) + "' is not a whole number");
        if (N.Negative && (N.Magnitude != 0 || N.Beyond)) return Fail(std::string(Label) + " " + Shown(Field) + " is negative");
        if (N.Beyond) return Fail(std::string(Label) + " " + Shown(Field) + " does not fit in 64 bits");
        Id = N.Magnitude;
        return true;
    }

    bool ReadWeight(std::string_view Field, std::string_view Label, std::int32_t& W)
    {
        WholeNumber N;
        if (!ReadWhole(Field, N)) return Fail(std::string(Label) + " '" + Shown(Field) + "' is not a whole number");
        if (!ToWeight(N, W)) return Fail(std::string(Label) + " " + Shown(Field) + " does not fit in 32 bits");
        return true;
    }

    bool ReadRealWeight(std::string_view Field, std::int32_t& W)
    {
        switch (ReadReal(Field, W)) {
        case RealValue::Whole: return true;
        case RealValue::NotNumber: return Fail("value '" + Shown(Field) + "' is not a number");
        case RealValue::NotWhole: return Fail("value " + Shown(Field) + " is not a whole number");
        case RealValue::Beyond: return Fail("value " + Shown(Field) + " does not fit in 32 bits");
        }
        return false;
    }

    bool VertexNumber(std::uint64_t Id, std::int32_t& V)
    {
        if (Opt_.Relabel) return Ids_.Number(Id, MostVertices, V) || Fail("more than 2147483647 vertices");
        V = static_cast<std::int32_t>(Id - Base_); // in range: the format has checked the id
        Largest_ = std::max<std::int64_t>(Largest_, V);
        return true;
    }

    // One edge as the file gives it, ids in the file's numbering and checked.
    bool Add(std::uint64_t S, std::uint64_t Des, std::int32_t W)
    {
        std::int32_t A = 0;
        std::int32_t B = 0;
        if (!VertexNumber(S, A) || !VertexNumber(Des, B)) return false;
        if (!Directed && A == B) {
            ++Loops;
            return true;
        }
        if (Waiting_ == Ahead && !Settle()) return false;
        const FeedEdge E{A, B, W};
        const auto [Low, High] = PairOf(E);
        Seen_.Prefetch(Low, High);
        Queue_[(First_ + Waiting_++) % Ahead] = {E, Line_};
        return true;
    }

    // The key of an edge in the set of pairs seen: an undirected pair low end first.
    std::pair<std::int32_t, std::int32_t> PairOf(const FeedEdge& E) const
    {
        if (Directed) return {E.S, E.Des};
        return {std::min(E.S, E.Des), std::max(E.S, E.Des)};
    }

    // The first edge of the queue: written, or counted as a repeat.
    bool Settle()
    {
        const Waiting& Next = Queue_[First_];
        First_ = (First_ + 1) % Ahead;
        --Waiting_;
        const auto [Low, High] = PairOf(Next.E);
        if (!Seen_.Add(Low, High)) {
            ++Repeats;
            return true;
        }
        if (Edges.Size() == MostEdges) {
            Line_ = Next.Line;
            return Fail("more than 2147483647 edges");
        }
        Edges.Add(Next.E);
        return true;
    }

    bool EdgeListLine(std::string_view Text, std::uint64_t Number)
    {
        std::string_view F[3];
        const std::size_t Count = SplitFields(Text, F, 3);
        if (Count == 0 || F[0][0] == '#' || F[0][0] == '%') return true;
        if (Count == 1) return Fail("an edge needs two vertex numbers: 'u v' or 'u v w'");
        if (Count > 3) return Fail("more than three fields: an edge is 'u v' or 'u v w'");
        std::uint64_t S = 0;
        std::uint64_t Des = 0;
        if (!EdgeListId(F[0], S) || !EdgeListId(F[1], Des)) return false;
        const bool HasWeight = Count == 3;
        std::int32_t W = 0;
        if (Opt_.Weighted != Choice::No) {
            if (Opt_.Weighted == Choice::Yes && !HasWeight)
                return Fail("no weight, and --weighted asks for one on every edge");
            if (Opt_.Weighted == Choice::Default && FirstEdgeLine_ == 0) {
                FirstEdgeLine_ = Number;
                Weighted = HasWeight;
            } else if (HasWeight != Weighted) {
                return Fail(std::string(HasWeight ? "a weight, but the edge on line " : "no weight, but the edge on line ") +
                            std::to_string(FirstEdgeLine_) + (HasWeight ? " has none" : " has one"));
            }
            if (HasWeight && !ReadWeight(F[2], "weight", W)) return false;
        }
        return Add(S, Des, W);
    }

    bool DimacsLine(std::string_view Text, std::uint64_t Number)
    {
        std::string_view F[4];
        const std::size_t Count = SplitFields(Text, F, 4);
        if (Count == 0 || F[0][0] == 'c') return true;
        if (F[0] == "p") {
            if (HeaderLine_ != 0)
                return Fail("a second problem line (the first is line " + std::to_string(HeaderLine_) + ")");
            if (Count != 4 || F[1] != "sp") return Fail("the problem line must be 'p sp N M'");
            if (!ReadCount(F[2], MostVertices, Declared_))
                return Fail("the vertex count '" + Shown(F[2]) + "' is not a whole number from 0 to 2147483647");
            if (!ReadCount(F[3], UINT64_MAX, DeclaredItems_))
                return Fail("the arc count '" + Shown(F[3]) + "' is not a count from 0 to 18446744073709551615");
            HeaderLine_ = Number;
            return true;
        }
        if (F[0] != "a") return Fail("a line must start with 'c', 'p' or 'a', not '" + Shown(F[0]) + "'");
        if (HeaderLine_ == 0) return Fail("an arc before the problem line 'p sp N M'");
        if (Count != 4) return Fail("an arc line must be 'a U V W'");
        return Entry(F[1], F[2], F[3], "vertex", "vertices", "vertex", "vertices");
    }

    bool MtxBanner(const std::string_view* F, std::size_t Count)
    {
        if (Count != 5 || !SameWord(F[0], "%%MatrixMarket") || !SameWord(F[1], "matrix"))
            return Fail(std::string(BannerForm));
        if (!SameWord(F[2], "coordinate"))
            return Fail("only coordinate matrices are read, not '" + Shown(F[2]) + "'");
        if (SameWord(F[3], "pattern")) Pattern_ = true;
        else if (SameWord(F[3], "real")) Real_ = true;
        else if (!SameWord(F[3], "integer"))
            return Fail("the field '" + Shown(F[3]) + "' is not read: integer, pattern or real");
        if (SameWord(F[4], "symmetric")) Symmetric_ = true;
        else if (!SameWord(F[4], "general"))
            return Fail("the symmetry '" + Shown(F[4]) + "' is not read: general or symmetric");
        if (Pattern_ && Opt_.Weighted == Choice::Yes)
            return Fail("a pattern matrix has no values to weigh the edges with (--weighted)");
        Weighted = !Pattern_ && Opt_.Weighted != Choice::No;
        Directed = Opt_.Directed == Choice::Default ? !Symmetric_ : Opt_.Directed == Choice::Yes;
        BannerRead_ = true;
        return true;
    }

    bool MtxLine(std::string_view Text, std::uint64_t Number)
    {
        std::string_view F[5];
        const std::size_t Count = SplitFields(Text, F, 5);
        if (Number == 1) return MtxBanner(F, Count);
        if (Count == 0 || F[0][0] == '%') return true;
        if (HeaderLine_ == 0) {
            std::uint64_t Columns = 0;
            if (Count != 3) return Fail("the size line must be 'ROWS COLUMNS ENTRIES'");
            if (!ReadCount(F[0], MostVertices, Declared_))
                return Fail("the row count '" + Shown(F[0]) + "' is not a whole number from 0 to 2147483647");
            if (!ReadCount(F[1], MostVertices, Columns))
                return Fail("the column count '" + Shown(F[1]) + "' is not a whole number from 0 to 2147483647");
            if (!ReadCount(F[2], UINT64_MAX, DeclaredItems_))
                return Fail("the entry count '" + Shown(F[2]) + "' is not a count from 0 to 18446744073709551615");
            if (Columns != Declared_)
                return Fail("a " + std::to_string(Declared_) + " by " + std::to_string(Columns) +
                            " matrix is not a graph: rows and columns must be as many");
            HeaderLine_ = Number;
            return true;
        }
        if (Count != (Pattern_ ? 2u : 3u))
            return Fail(Pattern_ ? "an entry of a pattern matrix is 'I J'" : "an entry is 'I J VALUE'");
        return Entry(F[0], F[1], Pattern_ ? std::string_view() : F[2], "row", "rows", "column", "columns");
    }

    // One arc or matrix entry of a file that declares its size and its count of entries.
    bool Entry(std::string_view From, std::string_view To, std::string_view Value, std::string_view FromOne,
               std::string_view FromMany, std::string_view ToOne, std::string_view ToMany)
    {
        if (++Items_ > DeclaredItems_)
            return Fail("more " + std::string(ItemsName()) + " than the " + std::to_string(DeclaredItems_) +
                        " declared on line " + std::to_string(HeaderLine_));
        std::uint64_t S = 0;
        std::uint64_t Des = 0;
        if (!DeclaredId(From, FromOne, FromMany, S) || !DeclaredId(To, ToOne, ToMany, Des)) return false;
        std::int32_t W = 0;
        if (Weighted && !(Real_ ? ReadRealWeight(Value, W)
                                : ReadWeight(Value, Opt_.Kind == Format::Dimacs ? "weight" : "value", W)))
            return false;
        if (!Add(S, Des, W)) return false;
        // A symmetric matrix read as a directed graph holds both arcs of each entry off the diagonal.
        if (Symmetric_ && Directed && S != Des) return Add(Des, S, W);
        return true;
    }

    static constexpr std::size_t Ahead = 16;
    struct Waiting {
        FeedEdge E;
        std::uint64_t Line;
    };

    const Options& Opt_;
    std::uint64_t Base_;
    std::uint64_t Line_ = 0;        // the line being read
    Waiting Queue_[Ahead];          // edges not yet looked up, from First_ on
    std::size_t First_ = 0;
    std::size_t Waiting_ = 0;
    LinkSet Seen_;                  // the pairs met so far: a directed arc, or an undirected pair low-high
    IdTable Ids_;                   // with --relabel
    std::int64_t Largest_ = -1;     // the largest vertex number met, without --relabel
    std::uint64_t FirstEdgeLine_ = 0; // an edge list's first edge, which decides whether it is weighted
    std::uint64_t HeaderLine_ = 0;  // the DIMACS problem line or the Matrix Market size line
    std::uint64_t Declared_ = 0;    // the vertex count that the header declares
    std::uint64_t DeclaredItems_ = 0;
    std::uint64_t Items_ = 0;       // arcs or entries read
    bool BannerRead_ = false;
    bool Pattern_ = false;
    bool Real_ = false;
    bool Symmetric_ = false;
};

// ---- the run -----------------------------------------------------------------------------------

void Say(ByteSink& Err, const std::string& Text)
{
    Err.Write(Text.data(), Text.size());
}

int LineError(ByteSink& Err, const std::string& Name, std::uint64_t Line, const std::string& What)
{
    Say(Err, Name + ":" + std::to_string(Line) + ": " + What + "\n");
    return 1;
}

// Writes the --map file (output 0 of Files, open since the start): "id number" a line. 0, or 1
// when it could not be written whole (reported).
int WriteMap(const Options& Opt, const Converter& C, RunFiles& Files, ByteSink& Err)
{
    FdSink Out(Files.OutputFd(0));
    {
        Writer W(Out);
        const std::vector<std::uint64_t>& Ids = C.Ids();
        for (std::size_t N = 0; N < Ids.size(); ++N) {
            W.Number(Ids[N], ' ');
            W.Number(N, '\n');
        }
    }
    const int Closed = Files.CloseOutput(0);
    const int Failure = Out.Error() != 0 ? Out.Error() : Closed;
    if (Failure == 0) return 0;
    Say(Err, WriteErrorLine("graphfeed", Opt.Map, Failure));
    return 1;
}

// With both counts 0 the line would name nothing, so Convert calls this only when at least one is
// above 0.
std::string LeftOut(std::uint64_t Repeats, std::uint64_t Loops)
{
    std::string Text = "graphfeed: left out ";
    if (Repeats > 0) Text += Plural(Repeats, "repeated edge", "repeated edges");
    if (Repeats > 0 && Loops > 0) Text += " and ";
    if (Loops > 0) Text += Plural(Loops, "undirected self-loop", "undirected self-loops");
    return Text + "\n";
}

// Writes the dialogue's answers: the counts, the two flags, the edges and the source when there
// is one. 0, or 1 when they could not be written whole (reported).
int WriteAnswers(const Converter& C, bool HasSource, std::int32_t Source, ByteSink& Out, ByteSink& Err)
{
    {
        Writer W(Out);
        W.Number(C.VertexCount(), '\n');
        W.Number(C.Edges.Size(), '\n');
        W.Number(C.Directed ? 1 : 0, '\n');
        W.Number(C.Weighted ? 1 : 0, '\n');
        if (C.Weighted) {
            C.Edges.ForEach([&W](const FeedEdge& E) {
                W.Number(E.S, ' ');
                W.Number(E.Des, ' ');
                W.Number(E.W, '\n');
            });
        } else {
            C.Edges.ForEach([&W](const FeedEdge& E) {
                W.Number(E.S, ' ');
                W.Number(E.Des, '\n');
            });
        }
        if (HasSource) W.Number(Source, '\n');
    }
    if (Out.Error() == 0) return 0;
    Say(Err, WriteErrorLine("graphfeed", "", Out.Error()));
    return 1;
}

int Convert(const Options& Opt, const std::string& Name, RunFiles& Files, ByteSource& In, ByteSink& Out, ByteSink& Err)
{
    Converter C(Opt);
    {
        LineReader Lines(In);
        const auto IsComment = [&C](std::string_view Start, std::uint64_t Number) { return C.IsComment(Start, Number); };
        for (;;) {
            std::string_view Text;
            const LineReader::Result Got = Lines.Next(Text, IsComment);
            if (Got == LineReader::Result::End) break;
            if (Got == LineReader::Result::Failed) {
                Say(Err, "graphfeed: " + Name + ": " + std::strerror(In.Error()) + "\n");
                return 2;
            }
            if (Got == LineReader::Result::TooLong)
                return LineError(Err, Name, Lines.Number(), "the line is longer than " + std::to_string(ReadBlock - 1) + " bytes");
            if (!C.Line(Text, Lines.Number())) return LineError(Err, Name, C.ErrorLine, C.Error);
        }
        if (!C.End(std::max<std::uint64_t>(Lines.Number(), 1))) return LineError(Err, Name, C.ErrorLine, C.Error);
    }

    const std::uint64_t Vertices = C.VertexCount();
    std::int32_t Source = 0;
    if (Opt.HasSource && !C.VertexOf(Opt.Source, Source)) {
        std::string Text = "graphfeed: --source " + std::to_string(Opt.Source) + " is not a vertex of the graph";
        if (Vertices == 0) Text += ", which has none";
        else if (Opt.Relabel) Text += ": no edge has it";
        else Text += ": its vertices are " + std::to_string(C.Base()) + " to " + std::to_string(C.Base() + Vertices - 1);
        Say(Err, Text + "\n");
        return 1;
    }
    if (!Opt.Map.empty())
        if (const int Status = WriteMap(Opt, C, Files, Err); Status != 0) return Status;

    if (const int Status = WriteAnswers(C, Opt.HasSource, Source, Out, Err); Status != 0) return Status;
    if (C.Repeats > 0 || C.Loops > 0) Say(Err, LeftOut(C.Repeats, C.Loops));
    return 0;
}

// --help or --version: the text on standard output, and a write error reported.
int Answer(std::string_view Text, ByteSink& Out, ByteSink& Err)
{
    Out.Write(Text.data(), Text.size());
    if (Out.Error() == 0) return 0;
    Say(Err, WriteErrorLine("graphfeed", "", Out.Error()));
    return 1;
}

} // namespace

int GraphfeedMain(std::span<const std::string_view> Args, ByteSource& Stdin, ByteSink& Out, ByteSink& Err, StandardFds Fds)
{
    Options Opt;
    std::string Problem;
    switch (ParseOptions(Args, Opt, Problem)) {
    case Request::Help: return Answer(Usage(), Out, Err);
    case Request::Version: return Answer("graphfeed (Graph walks) " GRAPHS_VERSION "\n", Out, Err);
    case Request::Bad: Say(Err, "graphfeed: " + Problem + "\nTry 'graphfeed --help'.\n"); return 2;
    case Request::Convert: break;
    }

    // The input and the map are checked before the map is created or emptied (RunFiles.hpp).
    const bool FromStdin = Opt.File == "-";
    const std::string Name = FromStdin ? "(standard input)" : Opt.File;
    RunFiles Files("graphfeed", Fds);
    std::vector<OutputFile> Outputs;
    if (!Opt.Map.empty()) Outputs.push_back({"the map's file", Opt.Map});
    if (const std::string Refused = Files.Open(FromStdin ? "" : Opt.File, Outputs); !Refused.empty()) {
        Say(Err, Refused);
        return 2;
    }
    FdSource FileInput(Files.InputFd());
    try {
        return Convert(Opt, Name, Files, FromStdin ? Stdin : FileInput, Out, Err);
    } catch (const std::bad_alloc&) {
        Say(Err, "graphfeed: not enough memory to convert " + Name + "\n");
        return 1;
    }
}

} // namespace graphs
