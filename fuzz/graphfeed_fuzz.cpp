// Fuzz target for graphfeed: the fuzzer's bytes as a graph file, every run checked.
//
// The first byte picks the format and how the file is handed over, the second the options, the
// rest is the file, read from standard input. First byte, its low four bits: 0 edges, 1 dimacs,
// 2 mtx, 3 edges with --base 1, 4 course, 5 dot, 6 graphml, 7 gml, 8 pajek, 9 edges with
// --scale=100, 10 course with --scale=1000, 11 dot with --weight-attr=w, 12 gml with
// --weight-attr=value, 13 dimacs with --scale=3, 14 mtx with --scale=7, 15 graphml with
// --scale=10; bit 4: no --format (the content decides, and an option that the format takes not
// is refused with status 2); bit 5: a UTF-8 byte-order mark before the file; bit 6: the file
// gzip-compressed (after the mark). Second byte: bit 0 --undirected, bit 1 --directed (unless bit
// 0), bit 2 --unweighted, bit 3 --weighted (unless bit 2), bit 4 --relabel, bit 5 --source 1, bit
// 6 --both-ways (unless bit 0), bit 7 --source a.
//
// Every run must end in one of two ways:
// - status 0, and standard output holds a dialogue that the programs accept in full: the vertex
//   count, the edge count, the two flags (0 or 1), exactly that many edges ("S Des", or "S Des W"
//   when weighted) with both ends below the vertex count and none that the dialogue refuses (a
//   repeat; in an undirected graph a self-loop or the reverse of an edge written), the source
//   when asked for, and nothing more, every number written as the dialogue reads it; on the
//   error stream nothing but notes on the file ("(standard input):LINE: note: ..."), the note
//   that the vertices are numbered anew ("graphfeed: note: ...") and the one summary line. When
//   the graph has at most VertexCap vertices netdump
//   runs on the dialogue in-process and must accept it all (status 0, no message, one block per
//   edge), and so must levelwalk when a source is written.
// - status 1, nothing on standard output, and one line on the error stream that names a line
//   of the file (or, for a file that a library reads or one that is not text, the file alone),
//   or says that the source is not a vertex of the graph; before it, from a library, notes as
//   above.
// - status 2 only for a format that this graphfeed was built without, or, with the format from
//   the content, an option that the format does not take.
// No message of a library comes through raw: every line on the error stream is graphfeed's.
// The file handed out a byte at a time must give the same run.
#include "FuzzRun.hpp"
#include "feed/GraphFeed.hpp"
#include "Programs.hpp"

#if GRAPHS_HAVE_ZLIB
#include <zlib.h>
#endif

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

using namespace graphs;

struct FeedRun {
    std::string Out;
    std::string Err;
    int Status = -1;
    bool operator==(const FeedRun&) const = default;
};

FeedRun Feed(const std::vector<std::string_view>& Args, std::string_view File, std::size_t Chunk)
{
    StringSource In(File, Chunk);
    StringSink Out;
    StringSink Err;
    FeedRun Run;
    Run.Status = GraphfeedMain(Args, In, Out, Err);
    Run.Out = std::move(Out.Text);
    Run.Err = std::move(Err.Text);
    return Run;
}

[[noreturn]] void Fault(const std::string& What, const FeedRun& Run)
{
    std::fprintf(stderr, "\ngraphfeed: %s\nstatus %d\n--- stdout\n%.2000s\n--- stderr\n%.2000s\n", What.c_str(),
                 Run.Status, Run.Out.c_str(), Run.Err.c_str());
    std::abort();
}

// Cuts the dialogue into its lines; false when it does not end with a line feed.
bool Lines(std::string_view Text, std::vector<std::string_view>& Result)
{
    while (!Text.empty()) {
        const std::size_t Feed = Text.find('\n');
        if (Feed == std::string_view::npos) return false;
        Result.push_back(Text.substr(0, Feed));
        Text.remove_prefix(Feed + 1);
    }
    return true;
}

// A number as the dialogue reads it and as graphfeed writes it: decimal, 32-bit, no leading
// zeros, no plus sign.
bool Number(std::string_view Text, std::int32_t& Value)
{
    const auto [End, Ec] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    if (Ec != std::errc{} || End != Text.data() + Text.size()) return false;
    char Back[16];
    const auto [BackEnd, BackEc] = std::to_chars(Back, Back + sizeof Back, Value);
    return BackEc == std::errc{} && std::string_view(Back, static_cast<std::size_t>(BackEnd - Back)) == Text;
}

// What is wrong with a written dialogue, or empty.
std::string CheckDialogue(std::string_view Text, bool WithSource, std::int32_t& Vertices, std::int32_t& Edges)
{
    std::vector<std::string_view> L;
    if (!Lines(Text, L)) return "the output does not end with a line feed";
    if (L.size() < 4) return "fewer than four lines";
    std::int32_t Directed = 0;
    std::int32_t Weighted = 0;
    if (!Number(L[0], Vertices) || Vertices < 0) return "bad vertex count";
    if (!Number(L[1], Edges) || Edges < 0) return "bad edge count";
    if (!Number(L[2], Directed) || (Directed != 0 && Directed != 1)) return "bad directed flag";
    if (!Number(L[3], Weighted) || (Weighted != 0 && Weighted != 1)) return "bad weighted flag";
    const std::size_t Want = 4 + static_cast<std::size_t>(Edges) + (WithSource ? 1 : 0);
    if (L.size() != Want) return "the line count is not that of the counts";
    std::unordered_set<std::uint64_t> Seen;
    for (std::size_t I = 4; I < 4 + static_cast<std::size_t>(Edges); ++I) {
        std::string_view Line = L[I];
        std::int32_t Field[3] = {0, 0, 0};
        const std::size_t Fields = Weighted ? 3 : 2;
        for (std::size_t F = 0; F < Fields; ++F) {
            const std::size_t Blank = F + 1 < Fields ? Line.find(' ') : Line.size();
            if (Blank == std::string_view::npos || !Number(Line.substr(0, Blank), Field[F]))
                return "bad edge line " + std::to_string(I + 1);
            Line.remove_prefix(Blank == Line.size() ? Blank : Blank + 1);
        }
        const std::int32_t S = Field[0];
        const std::int32_t Des = Field[1];
        if (S < 0 || S >= Vertices || Des < 0 || Des >= Vertices) return "an edge end out of range on line " + std::to_string(I + 1);
        if (!Directed && S == Des) return "an undirected self-loop on line " + std::to_string(I + 1);
        const std::uint32_t A = static_cast<std::uint32_t>(Directed ? S : std::min(S, Des));
        const std::uint32_t B = static_cast<std::uint32_t>(Directed ? Des : std::max(S, Des));
        if (!Seen.insert((std::uint64_t{A} << 32) | B).second) return "a refused repeat on line " + std::to_string(I + 1);
    }
    std::int32_t Source = 0;
    if (WithSource && (!Number(L.back(), Source) || Source < 0 || Source >= Vertices)) return "bad source";
    return {};
}

bool NamesALine(std::string_view Err, std::size_t Lines)
{
    constexpr std::string_view Name = "(standard input):";
    if (!Err.starts_with(Name)) return false;
    Err.remove_prefix(Name.size());
    std::size_t Line = 0;
    const auto [End, Ec] = std::from_chars(Err.data(), Err.data() + Err.size(), Line);
    return Ec == std::errc{} && Line >= 1 && Line <= Lines && Err.substr(static_cast<std::size_t>(End - Err.data())).starts_with(": ");
}

std::size_t Count(std::string_view Text, std::string_view Piece)
{
    std::size_t N = 0;
    for (std::size_t At = Text.find(Piece); At != std::string_view::npos; At = Text.find(Piece, At + 1)) ++N;
    return N;
}

// The lines of Err; false when it does not end with a line feed.
bool ErrorLines(std::string_view Err, std::vector<std::string_view>& Result)
{
    return Lines(Err, Result);
}

// A note on the file: "(standard input): note: " or with a line of the file, or graphfeed's that
// the vertices are numbered anew.
bool IsNote(std::string_view Line, std::size_t FileLines)
{
    if (Line.starts_with("(standard input): note: ") || Line.starts_with("graphfeed: note: the vertices are numbered 0 to ")) return true;
    // "(standard input):N: note: ...": the mark right after the line's number, not a ": note: "
    // that a message quotes from the file.
    if (!NamesALine(Line, FileLines)) return false;
    const std::size_t AfterNumber = Line.find(':', std::string_view("(standard input):").size());
    return Line.substr(AfterNumber).starts_with(": note: ");
}

// Whether a Pajek file declares more vertices than the fuzzer's memory allows for: igraph makes
// room for every vertex declared ("*Vertices 34623462" takes gigabytes), as it should for a real
// file, so such inputs are passed over here, as the other targets cap their vertex counts.
bool DeclaresTooManyVertices(std::string_view File)
{
    constexpr std::string_view Header = "*vertices";
    for (std::size_t At = 0; At + Header.size() <= File.size(); ++At) {
        bool Same = true;
        for (std::size_t K = 0; K < Header.size() && Same; ++K)
            Same = std::tolower(static_cast<unsigned char>(File[At + K])) == Header[K];
        if (!Same) continue;
        std::size_t Digit = At + Header.size();
        while (Digit < File.size() && (File[Digit] == ' ' || File[Digit] == '\t')) ++Digit;
        std::size_t Count = 0;
        for (; Digit < File.size() && File[Digit] >= '0' && File[Digit] <= '9' && Count <= 1000000; ++Digit)
            Count = Count * 10 + static_cast<std::size_t>(File[Digit] - '0');
        if (Count > 100000) return true;
    }
    return false;
}

struct Picked {
    std::vector<std::string_view> Args;
    bool ByLibrary = false;  // the file may be read by a library
    bool WithSource = false;
    bool FromContent = false; // no --format
};

Picked Pick(std::uint8_t Format, std::uint8_t Flags)
{
    struct Row {
        std::string_view Format;
        std::string_view Extra[2];
    };
    static constexpr Row Rows[16] = {
        {"edges", {}},   {"dimacs", {}},  {"mtx", {}},     {"edges", {"--base", "1"}},
        {"course", {}},  {"dot", {}},     {"graphml", {}}, {"gml", {}},
        {"pajek", {}},   {"edges", {"--scale=100"}}, {"course", {"--scale=1000"}}, {"dot", {"--weight-attr=w"}},
        {"gml", {"--weight-attr=value"}}, {"dimacs", {"--scale=3"}}, {"mtx", {"--scale=7"}}, {"graphml", {"--scale=10"}},
    };
    const Row& R = Rows[Format & 15];
    Picked P;
    P.FromContent = (Format & 16) != 0;
    if (!P.FromContent) P.Args = {"--format", R.Format};
    for (const std::string_view Extra : R.Extra)
        if (!Extra.empty()) P.Args.push_back(Extra);
    P.ByLibrary = P.FromContent || R.Format == "dot" || R.Format == "graphml" || R.Format == "gml" || R.Format == "pajek";
    if (Flags & 1) P.Args.push_back("--undirected");
    else if (Flags & 2) P.Args.push_back("--directed");
    if (!(Flags & 1) && (Flags & 64)) P.Args.push_back("--both-ways");
    if (Flags & 4) P.Args.push_back("--unweighted");
    else if (Flags & 8) P.Args.push_back("--weighted");
    if (Flags & 16) P.Args.push_back("--relabel");
    P.WithSource = (Flags & (32 | 128)) != 0;
    // Only an edge list and the libraries' formats take a name.
    const bool Named = (Flags & 128) && (R.Format == "edges" || P.ByLibrary);
    if (P.WithSource) P.Args.insert(P.Args.end(), {"--source", Named ? "a" : "1"});
    return P;
}

// The file as the first byte hands it over: after a byte-order mark, gzip-compressed.
std::string HandedOver(std::uint8_t Format, std::string_view File)
{
    std::string Text = (Format & 32) ? "\xef\xbb\xbf" + std::string(File) : std::string(File);
#if GRAPHS_HAVE_ZLIB
    if (Format & 64) {
        z_stream Z{};
        if (deflateInit2(&Z, 6, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) std::abort();
        std::string Packed(deflateBound(&Z, Text.size()), '\0');
        Z.next_in = reinterpret_cast<Bytef*>(Text.data());
        Z.avail_in = static_cast<uInt>(Text.size());
        Z.next_out = reinterpret_cast<Bytef*>(Packed.data());
        Z.avail_out = static_cast<uInt>(Packed.size());
        if (deflate(&Z, Z_FINISH) != Z_STREAM_END) std::abort();
        Packed.resize(Z.total_out);
        deflateEnd(&Z);
        return Packed;
    }
#endif
    return Text;
}

// The count of lines of the text that graphfeed reads in Input: of Input, or of what its gzip
// members unpack to, whichever has more (a file that only looks compressed is read as it is).
std::size_t TextLines(const std::string& Input)
{
    std::size_t Lines = Count(Input, "\n") + 1;
#if GRAPHS_HAVE_ZLIB
    if (!Input.starts_with("\x1f\x8b")) return Lines;
    z_stream Z{};
    if (inflateInit2(&Z, 16 + MAX_WBITS) != Z_OK) std::abort();
    Z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Input.data()));
    Z.avail_in = static_cast<uInt>(Input.size());
    std::size_t Unpacked = 1;
    char Block[4096];
    for (int Status = Z_OK; Status == Z_OK || (Status == Z_STREAM_END && Z.avail_in > 0 && inflateReset(&Z) == Z_OK);) {
        Z.next_out = reinterpret_cast<Bytef*>(Block);
        Z.avail_out = sizeof Block;
        Status = inflate(&Z, Z_NO_FLUSH);
        Unpacked += Count(std::string_view(Block, sizeof Block - Z.avail_out), "\n");
        if (Status == Z_BUF_ERROR && Z.avail_out != 0) break;
    }
    inflateEnd(&Z);
    Lines = std::max(Lines, Unpacked);
#endif
    return Lines;
}

// A message that names the file alone for what the file is, whatever its format: compressed
// data that cannot be unpacked, another compression, UTF-16.
bool IsAboutTheBytes(std::string_view Line)
{
    return Line.starts_with("(standard input): the compressed data ") || Line.starts_with("(standard input): bytes after the end") ||
           Line.starts_with("(standard input): the file is compressed with ") ||
           Line.starts_with("(standard input): the file inside the gzip compression") ||
           Line.starts_with("(standard input): the file is UTF-16 text");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    if (Size < 2) return 0;
    const Picked P = Pick(Data[0], Data[1]);
    const std::string_view File(reinterpret_cast<const char*>(Data + 2), Size - 2);
    if ((P.FromContent || P.Args[1] == "pajek") && DeclaresTooManyVertices(File)) return 0;
    const bool WithSource = P.WithSource;
    const std::string Input = HandedOver(Data[0], File);

    const FeedRun Run = Feed(P.Args, Input, SIZE_MAX);
    if (Feed(P.Args, Input, 1) != Run) Fault("read a byte at a time, the run differs", Run);

    std::vector<std::string_view> Said;
    if (!ErrorLines(Run.Err, Said)) Fault("the error stream does not end with a line feed", Run);
    const std::size_t FileLines = std::max(Count(File, "\n") + 1, TextLines(Input));
    std::size_t Notes = 0;
    while (Notes < Said.size() && IsNote(Said[Notes], FileLines) &&
           (P.ByLibrary || Said[Notes].starts_with("graphfeed: note: ")))
        ++Notes;
    const std::vector<std::string_view> Rest(Said.begin() + static_cast<std::ptrdiff_t>(Notes), Said.end());

    if (Run.Status == 2 && Rest.size() == 1 && Rest[0].starts_with("graphfeed: this graphfeed was built without ")) return 0;
    if (Run.Status == 2 && P.FromContent && Rest.size() == 2 && Rest[1] == "Try 'graphfeed --help'.") return 0;
    if (Run.Status == 1) {
        if (!Run.Out.empty()) Fault("output after an error", Run);
        if (Rest.size() != 1) Fault("not one line of error", Run);
        const bool NamesTheFile = (P.ByLibrary && Rest[0].starts_with("(standard input): ")) || IsAboutTheBytes(Rest[0]);
        if (!NamesALine(Rest[0], FileLines) && !NamesTheFile && !(WithSource && Rest[0].starts_with("graphfeed: --source ")))
            Fault("the error names no line of the file", Run);
        return 0;
    }
    if (Run.Status != 0) Fault("a status other than 0 or 1", Run);
    if (Rest.size() > 1 || (Rest.size() == 1 && !Rest[0].starts_with("graphfeed: left out ")))
        Fault("a message other than the summary", Run);
    std::int32_t Vertices = 0;
    std::int32_t Edges = 0;
    if (const std::string Wrong = CheckDialogue(Run.Out, WithSource, Vertices, Edges); !Wrong.empty()) Fault(Wrong, Run);
    if (Vertices > oracle::VertexCap) return 0; // a graph this large costs the programs too much here

    const Transcript Built = RunOnText(Netdump, Run.Out);
    if (Built.Status != 0 || !Built.Err.empty()) Fault("netdump refused some of it: " + Built.Err.substr(0, 200), Run);
    if (Count(Built.Out, "\nSource : V") != static_cast<std::size_t>(Edges)) Fault("netdump lists another edge count", Run);
    if (WithSource) {
        const Transcript Walked = RunOnText(Levelwalk, Run.Out);
        if (Walked.Status != 0 || !Walked.Err.empty()) Fault("levelwalk refused some of it: " + Walked.Err.substr(0, 200), Run);
    }
    return 0;
}
