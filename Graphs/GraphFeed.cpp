#include "GraphFeed.hpp"

#include "GraphLibrary.hpp"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <getopt.h>
#include <memory>
#include <new>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#ifndef GRAPHS_VERSION
#define GRAPHS_VERSION "unknown"
#endif

namespace graphs {

// ---- streams -----------------------------------------------------------------------------------

std::size_t FdFeedInput::Read(char* Buffer, std::size_t Capacity)
{
    for (;;) {
        const ssize_t Got = ::read(Fd_, Buffer, Capacity);
        if (Got >= 0) return static_cast<std::size_t>(Got);
        if (errno != EINTR) {
            Failure = errno;
            return 0;
        }
    }
}

void FdFeedOutput::Write(const char* Data, std::size_t Size)
{
    while (Size > 0 && Failure == 0) {
        const ssize_t Put = ::write(Fd_, Data, Size);
        if (Put < 0) {
            if (errno != EINTR) Failure = errno;
            continue;
        }
        Data += Put;
        Size -= static_cast<std::size_t>(Put);
    }
}

namespace {

// ---- options -----------------------------------------------------------------------------------

enum class Format { Edges, Dimacs, Mtx };
enum class Choice { Default, Yes, No };

struct Options {
    Format Kind = Format::Edges;
    bool KindGiven = false;
    Choice Directed = Choice::Default;
    Choice Weighted = Choice::Default; // Yes: every edge must have a weight; No: weights dropped
    bool HasSource = false;
    std::uint64_t Source = 0;
    std::uint64_t Base = 0;
    bool BaseGiven = false;
    bool Relabel = false;
    std::string Map; // empty: no map file
    std::string File = "-";
};

const char* const Usage =
    "Usage: graphfeed [OPTION]... [FILE]\n"
    "Reads a graph file and writes the answers of the graph dialogue for it, so that\n"
    "  graphfeed road.gr --source 1 | heappaths\n"
    "runs the graph through a program. FILE - or none reads standard input.\n"
    "\n"
    "Formats, from the file name's ending or --format:\n"
    "  edges   one edge a line, 'u v' or 'u v w'; lines starting with # or % are comments\n"
    "  dimacs  .gr: 'c' comments, one 'p sp N M', arcs 'a U V W' numbered from 1\n"
    "  mtx     .mtx: Matrix Market coordinate matrix (integer, pattern or real values;\n"
    "          general or symmetric), numbered from 1\n"
    "\n"
    "Options:\n"
    "      --format edges|dimacs|mtx  the file's format\n"
    "      --directed, --undirected   the kind of graph (default: the format's own;\n"
    "                                 directed for an edge list and a .gr file, undirected\n"
    "                                 for a symmetric matrix)\n"
    "      --weighted                 every edge must have a weight\n"
    "      --unweighted               weights are left out\n"
    "      --source N                 add the source answer: vertex N in the file's numbering\n"
    "      --base 0|1                 the number of an edge list's first vertex (default 0)\n"
    "      --relabel                  number the vertices 0, 1, ... in order of first appearance\n"
    "      --map FILE                 with --relabel: write 'id number' a line to FILE\n"
    "  -h, --help                     show this help and exit\n"
    "      --version                  show the version and exit\n"
    "\n"
    "Repeated edges, and in an undirected graph reverse edges and self-loops, are left out\n"
    "and counted on standard error. Exit status: 0 when the answers are written; 1 when a\n"
    "line cannot be read (FILE:LINE: on standard error, nothing on standard output) or\n"
    "--source is not a vertex; 2 for a bad option or a file that cannot be opened.\n";

enum OptionCode : int {
    OptFormat = 256,
    OptDirected,
    OptUndirected,
    OptWeighted,
    OptUnweighted,
    OptSource,
    OptBase,
    OptRelabel,
    OptMap,
    OptVersion,
};

const option LongOptions[] = {
    {"format", required_argument, nullptr, OptFormat},
    {"directed", no_argument, nullptr, OptDirected},
    {"undirected", no_argument, nullptr, OptUndirected},
    {"weighted", no_argument, nullptr, OptWeighted},
    {"unweighted", no_argument, nullptr, OptUnweighted},
    {"source", required_argument, nullptr, OptSource},
    {"base", required_argument, nullptr, OptBase},
    {"relabel", no_argument, nullptr, OptRelabel},
    {"map", required_argument, nullptr, OptMap},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, OptVersion},
    {nullptr, 0, nullptr, 0},
};

std::string OptionName(int Code)
{
    for (const option* O = LongOptions; O->name; ++O)
        if (O->val == Code) return std::string("--") + O->name;
    return "-" + std::string(1, static_cast<char>(Code));
}

// An option that getopt_long did not take: "--name[=value]" unknown or ambiguous.
std::string UnknownOption(std::string_view Arg)
{
    if (!Arg.starts_with("--")) return "unknown option '" + std::string(Arg) + "'";
    const std::string_view Name = Arg.substr(2, Arg.find('=') - 2);
    std::string Matches;
    int Count = 0;
    for (const option* O = LongOptions; O->name; ++O)
        if (std::string_view(O->name).starts_with(Name)) {
            Matches += (Count++ == 0 ? "--" : ", --") + std::string(O->name);
        }
    if (Count > 1) return "ambiguous option '" + std::string(Arg) + "' (" + Matches + ")";
    return "unknown option '" + std::string(Arg) + "'";
}

// ---- numbers -----------------------------------------------------------------------------------

constexpr bool IsBlank(char C)
{
    return C == ' ' || C == '\t' || C == '\r' || C == '\v' || C == '\f';
}

// Cuts Line into fields at blanks: the first Max are stored, and the count of all is returned.
std::size_t SplitFields(std::string_view Line, std::string_view* Fields, std::size_t Max)
{
    std::size_t Count = 0;
    std::size_t Pos = 0;
    const std::size_t Size = Line.size();
    for (;;) {
        while (Pos < Size && IsBlank(Line[Pos])) ++Pos;
        if (Pos == Size) return Count;
        const std::size_t Start = Pos;
        while (Pos < Size && !IsBlank(Line[Pos])) ++Pos;
        if (Count < Max) Fields[Count] = Line.substr(Start, Pos - Start);
        ++Count;
    }
}

// A piece of the file as a message shows it: at most 40 bytes, those outside printable ASCII as
// \xNN, so that a message is always one line of text.
std::string Shown(std::string_view Field)
{
    constexpr std::size_t Most = 40;
    std::string Text;
    for (std::size_t I = 0; I < Field.size() && I < Most; ++I) {
        const auto C = static_cast<unsigned char>(Field[I]);
        if (C >= 0x20 && C < 0x7f) {
            Text += static_cast<char>(C);
            continue;
        }
        char Escape[5];
        std::snprintf(Escape, sizeof Escape, "\\x%02x", C);
        Text += Escape;
    }
    if (Field.size() > Most) Text += "...";
    return Text;
}

struct WholeNumber {
    bool Negative = false;
    std::uint64_t Magnitude = 0; // exact unless Beyond
    bool Beyond = false;         // the magnitude is above 2^64 - 1
};

// An optional sign and at least one decimal digit, leading zeros allowed; any length is safe.
bool ReadWhole(std::string_view Field, WholeNumber& N)
{
    std::size_t I = 0;
    if (!Field.empty() && (Field[0] == '-' || Field[0] == '+')) {
        N.Negative = Field[0] == '-';
        I = 1;
    }
    if (I == Field.size()) return false;
    for (; I < Field.size(); ++I) {
        const char C = Field[I];
        if (C < '0' || C > '9') return false;
        const auto Digit = static_cast<std::uint64_t>(C - '0');
        if (N.Beyond) continue;
        if (N.Magnitude > (UINT64_MAX - Digit) / 10) N.Beyond = true;
        else N.Magnitude = N.Magnitude * 10 + Digit;
    }
    return true;
}

// A count of a header: a whole number from 0 to Most, no sign.
bool ReadCount(std::string_view Field, std::uint64_t Most, std::uint64_t& Count)
{
    WholeNumber N;
    if (Field.empty() || Field[0] == '+' || !ReadWhole(Field, N) || N.Negative || N.Beyond || N.Magnitude > Most)
        return false;
    Count = N.Magnitude;
    return true;
}

// The 32-bit value of N, or false when it lies outside.
bool ToWeight(const WholeNumber& N, std::int32_t& W)
{
    const std::uint64_t Limit = N.Negative ? std::uint64_t{2147483648} : std::uint64_t{2147483647};
    if (N.Beyond || N.Magnitude > Limit) return false;
    W = static_cast<std::int32_t>(N.Negative ? -static_cast<std::int64_t>(N.Magnitude)
                                             : static_cast<std::int64_t>(N.Magnitude));
    return true;
}

// A real value as Matrix Market writes one: an optional sign, digits with an optional decimal
// point (a digit on at least one side of it), an optional exponent (e or E, an optional sign,
// digits). It is taken exactly, as its significant digits times a power of ten, without
// floating point: the value is whole when no significant digit stands after the point.
enum class RealValue { Whole, NotNumber, NotWhole, Beyond };
RealValue ReadReal(std::string_view Field, std::int32_t& W)
{
    std::size_t I = 0;
    const std::size_t Size = Field.size();
    bool Negative = false;
    if (I < Size && (Field[I] == '-' || Field[I] == '+')) Negative = Field[I++] == '-';

    std::uint64_t Leading = 0;     // the first ten significant digits, as a number
    std::int64_t Significant = 0;  // digits from the first nonzero one
    std::int64_t UpToLast = 0;     // of those, up to the last nonzero one
    std::int64_t Fraction = 0;     // digits after the point
    bool Digits = false;
    bool Point = false;
    for (; I < Size; ++I) {
        const char C = Field[I];
        if (C == '.' && !Point) {
            Point = true;
            continue;
        }
        if (C < '0' || C > '9') break;
        Digits = true;
        if (Point) ++Fraction;
        if (C == '0' && Significant == 0) continue;
        ++Significant;
        if (C != '0') UpToLast = Significant;
        if (Significant <= 10) Leading = Leading * 10 + static_cast<std::uint64_t>(C - '0');
    }
    if (!Digits) return RealValue::NotNumber;

    std::int64_t Exponent = 0;
    if (I < Size && (Field[I] == 'e' || Field[I] == 'E')) {
        ++I;
        bool ExponentNegative = false;
        if (I < Size && (Field[I] == '-' || Field[I] == '+')) ExponentNegative = Field[I++] == '-';
        if (I == Size) return RealValue::NotNumber;
        for (; I < Size; ++I) {
            if (Field[I] < '0' || Field[I] > '9') return RealValue::NotNumber;
            if (Exponent < 1'000'000'000'000) Exponent = Exponent * 10 + (Field[I] - '0');
        }
        if (ExponentNegative) Exponent = -Exponent;
    }
    if (I != Size) return RealValue::NotNumber;

    if (UpToLast == 0) { // zero, however written
        W = 0;
        return RealValue::Whole;
    }
    // Value = (the first UpToLast significant digits) * 10^Power.
    const std::int64_t Power = Exponent - Fraction + (Significant - UpToLast);
    if (Power < 0) return RealValue::NotWhole;
    if (UpToLast + Power > 10) return RealValue::Beyond; // 10^10 and more
    std::uint64_t Magnitude = Leading;
    for (std::int64_t K = UpToLast; K < std::min<std::int64_t>(Significant, 10); ++K) Magnitude /= 10;
    for (std::int64_t K = 0; K < Power; ++K) Magnitude *= 10;
    WholeNumber N;
    N.Negative = Negative;
    N.Magnitude = Magnitude;
    return ToWeight(N, W) ? RealValue::Whole : RealValue::Beyond;
}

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

// ---- output ------------------------------------------------------------------------------------

// Numbers gathered in a block of WriteBlock bytes and handed to the sink a block at a time.
class Writer {
public:
    explicit Writer(ByteSink& Sink) : Sink_(Sink), Buffer_(std::make_unique_for_overwrite<char[]>(WriteBlock)) {}
    ~Writer() { Flush(); }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    template <typename T> void Number(T Value, char After)
    {
        if (WriteBlock - Used_ < 24) Flush();
        char* const Begin = Buffer_.get() + Used_;
        auto [End, Ec] = std::to_chars(Begin, Buffer_.get() + WriteBlock, Value);
        (void)Ec; // 24 bytes always hold a 64-bit number and its separator
        *End++ = After;
        Used_ = static_cast<std::size_t>(End - Buffer_.get());
    }

    void Flush()
    {
        if (Used_ > 0) Sink_.Write(Buffer_.get(), Used_);
        Used_ = 0;
    }

private:
    ByteSink& Sink_;
    std::unique_ptr<char[]> Buffer_;
    std::size_t Used_ = 0;
};

// ---- input -------------------------------------------------------------------------------------

// Cuts the input into lines, handed out without their line feed and valid until the next call.
// A line too long for the block is passed to IsComment(start of the line, its number): when that
// says yes, the rest of the line is skipped unread; otherwise the result is TooLong.
class LineReader {
public:
    enum class Result { Line, TooLong, End, Failed };

    explicit LineReader(FeedInput& In) : In_(In), Buffer_(std::make_unique_for_overwrite<char[]>(ReadBlock)) {}

    template <typename CommentTest> Result Next(std::string_view& Line, const CommentTest& IsComment)
    {
        for (;;) {
            char* const Data = Buffer_.get();
            const auto* Feed = static_cast<const char*>(std::memchr(Data + Begin_, '\n', End_ - Begin_));
            if (Skipping_) {
                if (!Feed) {
                    Begin_ = End_ = 0;
                } else {
                    Begin_ = static_cast<std::size_t>(Feed - Data) + 1;
                    Skipping_ = false;
                    continue;
                }
            } else if (Feed) {
                Line = std::string_view(Data + Begin_, static_cast<std::size_t>(Feed - Data) - Begin_);
                Begin_ = static_cast<std::size_t>(Feed - Data) + 1;
                ++Number_;
                return Result::Line;
            } else if (Ended_) {
                if (Begin_ == End_) return In_.Failure != 0 ? Result::Failed : Result::End;
                Line = std::string_view(Data + Begin_, End_ - Begin_); // the last line has no line feed
                Begin_ = End_;
                ++Number_;
                return Result::Line;
            } else {
                std::memmove(Data, Data + Begin_, End_ - Begin_);
                End_ -= Begin_;
                Begin_ = 0;
                if (End_ == ReadBlock) {
                    ++Number_;
                    if (!IsComment(std::string_view(Data, End_), Number_)) return Result::TooLong;
                    Skipping_ = true;
                    Begin_ = End_ = 0;
                }
            }
            if (Ended_) return In_.Failure != 0 ? Result::Failed : Result::End;
            const std::size_t Got = In_.Read(Data + End_, ReadBlock - End_);
            if (Got == 0) Ended_ = true;
            End_ += Got;
        }
    }

    // The number of the line last handed out (from 1), or of the lines read at the end.
    std::uint64_t Number() const { return Number_; }

private:
    FeedInput& In_;
    std::unique_ptr<char[]> Buffer_;
    std::size_t Begin_ = 0; // the unread bytes are Begin_ .. End_ of the block
    std::size_t End_ = 0;
    bool Ended_ = false;
    bool Skipping_ = false; // inside a long comment line
    std::uint64_t Number_ = 0;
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
                return Fail("the arc count '" + Shown(F[3]) + "' is not a whole number");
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
                return Fail("the entry count '" + Shown(F[2]) + "' is not a whole number");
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

// The descriptor of an opened file, closed when it goes.
struct OpenFile {
    explicit OpenFile(int Fd) : Fd(Fd) {}
    ~OpenFile()
    {
        if (Fd >= 0) ::close(Fd);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int Fd;
};

// Writes the --map file: "id number" a line. 0, or the status of the failure (reported).
int WriteMap(const Options& Opt, const Converter& C, ByteSink& Err)
{
    OpenFile Map(::open(Opt.Map.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (Map.Fd < 0) {
        Say(Err, "graphfeed: " + Opt.Map + ": " + std::strerror(errno) + "\n");
        return 2;
    }
    FdFeedOutput Out(Map.Fd);
    {
        Writer W(Out);
        const std::vector<std::uint64_t>& Ids = C.Ids();
        for (std::size_t N = 0; N < Ids.size(); ++N) {
            W.Number(Ids[N], ' ');
            W.Number(N, '\n');
        }
    }
    const int Closed = ::close(Map.Fd);
    Map.Fd = -1;
    if (Out.Failure == 0 && Closed != 0) Out.Failure = errno;
    if (Out.Failure != 0) {
        Say(Err, "graphfeed: cannot write " + Opt.Map + ": " + std::strerror(Out.Failure) + "\n");
        return 1;
    }
    return 0;
}

std::string LeftOut(std::uint64_t Repeats, std::uint64_t Loops)
{
    std::string Text = "graphfeed: left out ";
    if (Repeats > 0) Text += Plural(Repeats, "repeated edge", "repeated edges");
    if (Repeats > 0 && Loops > 0) Text += " and ";
    if (Loops > 0) Text += Plural(Loops, "undirected self-loop", "undirected self-loops");
    return Text + "\n";
}

int Convert(const Options& Opt, const std::string& Name, FeedInput& In, FeedOutput& Out, ByteSink& Err)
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
                Say(Err, "graphfeed: " + Name + ": " + std::strerror(In.Failure) + "\n");
                return 2;
            }
            if (Got == LineReader::Result::TooLong)
                return LineError(Err, Name, Lines.Number(), "the line is longer than " + std::to_string(ReadBlock) + " bytes");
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
        if (const int Status = WriteMap(Opt, C, Err); Status != 0) return Status;

    {
        Writer W(Out);
        W.Number(Vertices, '\n');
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
        if (Opt.HasSource) W.Number(Source, '\n');
    }
    if (Out.Failure != 0) {
        Say(Err, std::string("graphfeed: cannot write the standard output: ") + std::strerror(Out.Failure) + "\n");
        return 1;
    }
    if (C.Repeats > 0 || C.Loops > 0) Say(Err, LeftOut(C.Repeats, C.Loops));
    return 0;
}

enum class Request { Convert, Help, Version, Bad };

Request ParseOptions(std::span<const std::string_view> Args, Options& Opt, std::string& Problem)
{
    // getopt_long wants writable strings ending in a null pointer, the program's name first.
    std::vector<std::string> Words{"graphfeed"};
    Words.insert(Words.end(), Args.begin(), Args.end());
    std::vector<char*> Argv;
    for (std::string& W : Words) Argv.push_back(W.data());
    Argv.push_back(nullptr);
    const int Argc = static_cast<int>(Words.size());

    const auto Bad = [&Problem](std::string Text) {
        Problem = std::move(Text);
        return Request::Bad;
    };
    std::vector<std::string> Files;
    bool Directed = false, Undirected = false, Weighted = false, Unweighted = false;
    optind = 0; // a full restart of getopt's state, as the program may run more than once
    opterr = 0;
    // "-": every word in order, files as code 1 (so options may follow the file); ":": a
    // missing value is told apart from an unknown option.
    for (int Code; (Code = getopt_long(Argc, Argv.data(), "-:h", LongOptions, nullptr)) != -1;) {
        const std::string_view Value = optarg ? optarg : "";
        switch (Code) {
        case 1: Files.emplace_back(Value); break;
        case 'h': return Request::Help;
        case OptVersion: return Request::Version;
        case OptFormat:
            Opt.KindGiven = true;
            if (Value == "edges") Opt.Kind = Format::Edges;
            else if (Value == "dimacs") Opt.Kind = Format::Dimacs;
            else if (Value == "mtx") Opt.Kind = Format::Mtx;
            else return Bad("--format takes edges, dimacs or mtx, not '" + Shown(Value) + "'");
            break;
        case OptDirected: Directed = true; break;
        case OptUndirected: Undirected = true; break;
        case OptWeighted: Weighted = true; break;
        case OptUnweighted: Unweighted = true; break;
        case OptSource: {
            WholeNumber N;
            if (!ReadWhole(Value, N) || N.Negative || N.Beyond)
                return Bad("--source takes a vertex number, not '" + Shown(Value) + "'");
            Opt.HasSource = true;
            Opt.Source = N.Magnitude;
            break;
        }
        case OptBase:
            if (Value != "0" && Value != "1") return Bad("--base takes 0 or 1, not '" + Shown(Value) + "'");
            Opt.Base = Value == "1" ? 1 : 0;
            Opt.BaseGiven = true;
            break;
        case OptRelabel: Opt.Relabel = true; break;
        case OptMap:
            if (Value.empty()) return Bad("--map takes a file name");
            Opt.Map = Value;
            break;
        case ':': return Bad("option '" + OptionName(optopt) + "' needs a value");
        default: { // '?'
            const std::string_view Word = Argv[optind - 1];
            if (optopt != 0 && Word.starts_with("--"))
                return Bad("option '" + OptionName(optopt) + "' takes no value");
            if (optopt != 0) return Bad("unknown option '-" + Shown(std::string(1, static_cast<char>(optopt))) + "'");
            return Bad(UnknownOption(Shown(Word)));
        }
        }
    }
    for (int I = optind; I < Argc; ++I) Files.emplace_back(Argv[I]); // after "--"

    if (Files.size() > 1) return Bad("one file at a time, not '" + Shown(Files[1]) + "' as well");
    if (Files.size() == 1) Opt.File = Files[0];
    if (Directed && Undirected) return Bad("--directed and --undirected cannot go together");
    if (Weighted && Unweighted) return Bad("--weighted and --unweighted cannot go together");
    if (Directed) Opt.Directed = Choice::Yes;
    if (Undirected) Opt.Directed = Choice::No;
    if (Weighted) Opt.Weighted = Choice::Yes;
    if (Unweighted) Opt.Weighted = Choice::No;
    if (!Opt.KindGiven) {
        const std::string_view File = Opt.File;
        Opt.Kind = File.ends_with(".gr") ? Format::Dimacs : File.ends_with(".mtx") ? Format::Mtx : Format::Edges;
    }
    if (Opt.BaseGiven && Opt.Kind != Format::Edges) return Bad("--base applies to edge lists only");
    if (!Opt.Map.empty() && !Opt.Relabel) return Bad("--map goes with --relabel");
    return Request::Convert;
}

} // namespace

int GraphfeedMain(std::span<const std::string_view> Args, FeedInput& Stdin, FeedOutput& Out, ByteSink& Err)
{
    Options Opt;
    std::string Problem;
    switch (ParseOptions(Args, Opt, Problem)) {
    case Request::Help: Out.Write(Usage, std::strlen(Usage)); return Out.Failure == 0 ? 0 : 1;
    case Request::Version: {
        const std::string Text = "graphfeed " GRAPHS_VERSION "\n";
        Out.Write(Text.data(), Text.size());
        return Out.Failure == 0 ? 0 : 1;
    }
    case Request::Bad: Say(Err, "graphfeed: " + Problem + "\nTry 'graphfeed --help'.\n"); return 2;
    case Request::Convert: break;
    }

    const bool FromStdin = Opt.File == "-";
    const std::string Name = FromStdin ? "(standard input)" : Opt.File;
    OpenFile File(FromStdin ? -1 : ::open(Opt.File.c_str(), O_RDONLY | O_CLOEXEC));
    if (!FromStdin && File.Fd < 0) {
        Say(Err, "graphfeed: " + Name + ": " + std::strerror(errno) + "\n");
        return 2;
    }
    FdFeedInput FileInput(File.Fd);
    try {
        return Convert(Opt, Name, FromStdin ? Stdin : FileInput, Out, Err);
    } catch (const std::bad_alloc&) {
        Say(Err, "graphfeed: not enough memory to convert " + Name + "\n");
        return 1;
    }
}

} // namespace graphs
