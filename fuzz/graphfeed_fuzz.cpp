// Fuzz target for graphfeed: the fuzzer's bytes as a graph file, every run checked.
//
// The first byte picks the format and the options, the rest is the file, read from standard
// input: bits 0-1 the format (0 edges, 1 dimacs, 2 mtx, 3 edges with --base 1), bit 2
// --undirected, bit 3 --directed (unless bit 2), bit 4 --unweighted, bit 5 --weighted (unless bit
// 4), bit 6 --relabel, bit 7 --source 1.
//
// Every run must end in one of two ways:
// - status 0, and standard output holds a dialogue that the programs accept in full: the vertex
//   count, the edge count, the two flags (0 or 1), exactly that many edges ("S Des", or "S Des W"
//   when weighted) with both ends below the vertex count and none that the dialogue refuses (a
//   repeat; in an undirected graph a self-loop or the reverse of an edge written), the source
//   when asked for, and nothing more, every number written as the dialogue reads it; on the
//   error stream nothing, or the one summary line. When the graph has at most VertexCap vertices
//   netdump runs on the dialogue in-process and must accept it all (status 0, no message, one
//   block per edge), and so must levelwalk when a source is written.
// - status 1, nothing on standard output, and one line on the error stream that names a line
//   of the file, or says that the source is not a vertex of the graph.
// The file handed out a byte at a time must give the same run.
#include "FuzzRun.hpp"
#include "GraphFeed.hpp"
#include "Programs.hpp"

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    if (Size == 0) return 0;
    const std::uint8_t Pick = Data[0];
    const std::string_view File(reinterpret_cast<const char*>(Data + 1), Size - 1);

    static constexpr std::string_view Formats[] = {"edges", "dimacs", "mtx", "edges"};
    std::vector<std::string_view> Args{"--format", Formats[Pick & 3]};
    if ((Pick & 3) == 3) Args.insert(Args.end(), {"--base", "1"});
    if (Pick & 4) Args.push_back("--undirected");
    else if (Pick & 8) Args.push_back("--directed");
    if (Pick & 16) Args.push_back("--unweighted");
    else if (Pick & 32) Args.push_back("--weighted");
    if (Pick & 64) Args.push_back("--relabel");
    const bool WithSource = (Pick & 128) != 0;
    if (WithSource) Args.insert(Args.end(), {"--source", "1"});

    const FeedRun Run = Feed(Args, File, SIZE_MAX);
    if (Feed(Args, File, 1) != Run) Fault("read a byte at a time, the run differs", Run);

    if (Run.Status == 1) {
        if (!Run.Out.empty()) Fault("output after an error", Run);
        if (Count(Run.Err, "\n") != 1 || !Run.Err.ends_with("\n")) Fault("not one line of error", Run);
        const std::size_t FileLines = std::max<std::size_t>(1, Count(File, "\n") + 1);
        if (!NamesALine(Run.Err, FileLines) && !(WithSource && Run.Err.starts_with("graphfeed: --source 1 is not a vertex of the graph")))
            Fault("the error names no line of the file", Run);
        return 0;
    }
    if (Run.Status != 0) Fault("a status other than 0 or 1", Run);
    if (!Run.Err.empty() && (!Run.Err.starts_with("graphfeed: left out ") || Count(Run.Err, "\n") != 1 || !Run.Err.ends_with("\n")))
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
