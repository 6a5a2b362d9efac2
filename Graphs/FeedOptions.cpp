#include "FeedOptions.hpp"

#include "FeedText.hpp"

#include <getopt.h>
#include <vector>

namespace graphs::feed {

namespace {

const char* const UsageText =
    "Usage: graphfeed [OPTION]... [FILE]\n"
    "Reads a graph file and writes the answers of the graph dialogue for it, so that\n"
    "  graphfeed road.gr --source 1 | heappaths -q\n"
    "runs the graph through a program. FILE - or none reads standard input.\n"
    "\n"
    "Formats, from the file name's ending or --format:\n"
    "  edges   one edge a line, 'u v' or 'u v w'; # and % start comment lines\n"
    "  dimacs  .gr: 'c' comments, one 'p sp N M', arcs 'a U V W' numbered from 1\n"
    "  mtx     .mtx: Matrix Market coordinate matrix (integer, pattern or real\n"
    "          values; general or symmetric), numbered from 1\n"
    "\n"
    "Options:\n"
    "      --format edges|dimacs|mtx  the file's format\n"
    "      --directed, --undirected   the kind of graph (default: the format's own:\n"
    "                                 directed for an edge list and a .gr file,\n"
    "                                 undirected for a symmetric matrix)\n"
    "      --weighted                 every edge must have a weight\n"
    "      --unweighted               weights are left out\n"
    "      --source N                 add the source answer: vertex N, file numbering\n"
    "      --base 0|1                 an edge list's first vertex number (default 0)\n"
    "      --relabel                  number the vertices 0, 1, ... as they appear\n"
    "      --map=FILE                 with --relabel: write the ids' numbers to FILE\n"
    "                                 (after '=' only; emptied when the run starts)\n"
    "  -h, --help                     show this help and exit\n"
    "      --version                  show the version and exit\n"
    "\n"
    "Repeated edges, and in an undirected graph reverse edges and self-loops, are\n"
    "left out and counted on standard error. Exit status: 0 when the answers are\n"
    "written; 1 when a line cannot be read (FILE:LINE: on standard error, nothing on\n"
    "standard output), --source is not a vertex, memory runs out or an output cannot\n"
    "be written whole; 2 for a bad option, a file that cannot be opened or read, or\n"
    "a --map file that cannot be created or that is the input, or the file of\n"
    "standard output or standard error.\n";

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
    // Optional to getopt, so that "--map FILE" is refused instead of taking FILE as the map.
    {"map", optional_argument, nullptr, OptMap},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, OptVersion},
    {nullptr, 0, nullptr, 0},
};

std::string OptionName(int Code)
{
    // The long name is looked up first, so the code 'h' gives "--help"; only a code absent from
    // the table becomes a dash and its character.
    for (const option* O = LongOptions; O->name; ++O)
        if (O->val == Code) return std::string("--") + O->name;
    return std::string{'-', static_cast<char>(Code)};
}

// An option that getopt_long did not take: "--name[=value]" unknown or ambiguous.
std::string UnknownOption(std::string_view Arg)
{
    if (!Arg.starts_with("--")) return "unrecognized option '" + std::string(Arg) + "'";
    // In "--dire=3" the '=' is at 6, so 4 characters are taken: "dire". Without '=', npos - 2 is
    // still larger than any word and substr stops at the end.
    const std::string_view Name = Arg.substr(2, Arg.find('=') - 2);
    std::string Matches;
    int Count = 0;
    // Gathers the names that begin with what was typed: "--we" yields "--weighted, --weight-attr",
    // a count of 2, and so the ambiguous message.
    for (const option* O = LongOptions; O->name; ++O)
        if (std::string_view(O->name).starts_with(Name)) {
            Matches += (Count++ == 0 ? "--" : ", --") + std::string(O->name);
        }
    if (Count > 1) return "ambiguous option '" + std::string(Arg) + "' (" + Matches + ")";
    return "unrecognized option '" + std::string(Arg) + "'";
}

// What getopt_long refused (Code ':' or '?'), in the words of the other programs (getopt's own);
// Word is the word it was reading.
std::string Refusal(int Code, std::string_view Word)
{
    if (Code == ':') return "option '" + OptionName(optopt) + "' requires an argument";
    if (optopt != 0 && Word.starts_with("--")) return "option '" + OptionName(optopt) + "' doesn't allow an argument";
    if (optopt != 0) return "invalid option -- '" + Shown(std::string(1, static_cast<char>(optopt))) + "'";
    // getopt_long leaves optopt at 0 for a long name it does not know or finds ambiguous, so the
    // name has to be worked out from the word itself.
    return UnknownOption(Shown(Word));
}

// The options that only together say what they mean.
struct Given {
    std::vector<std::string> Files;
    // Kept as separate flags so that both of a contradicting pair are still visible to Check, in
    // whichever order they came.
    bool Directed = false, Undirected = false, Weighted = false, Unweighted = false;
};

// Opt completed from what was given: the file, the kind of graph, the format from the file's
// name; the problem when they do not go together.
std::string Settle(const Given& G, Options& Opt)
{
    if (G.Files.size() > 1) return "one file at a time, not '" + Shown(G.Files[1]) + "' as well";
    if (G.Files.size() == 1) Opt.File = G.Files[0];
    if (G.Directed && G.Undirected) return "--directed and --undirected cannot go together";
    if (G.Weighted && G.Unweighted) return "--weighted and --unweighted cannot go together";
    if (G.Directed) Opt.Directed = Choice::Yes;
    if (G.Undirected) Opt.Directed = Choice::No;
    if (G.Weighted) Opt.Weighted = Choice::Yes;
    if (G.Unweighted) Opt.Weighted = Choice::No;
    if (!Opt.KindGiven) {
        const std::string_view File = Opt.File;
        Opt.Kind = File.ends_with(".gr") ? Format::Dimacs : File.ends_with(".mtx") ? Format::Mtx : Format::Edges;
    }
    if (Opt.BaseGiven && Opt.Kind != Format::Edges) return "--base applies to edge lists only";
    if (!Opt.Map.empty() && !Opt.Relabel) return "--map goes with --relabel";
    return {};
}

} // namespace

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
    Given G;
    optind = 0; // a full restart of getopt's state, as the program may run more than once
    opterr = 0;
    // "-": every word in order, files as code 1 (so options may follow the file); ":": a
    // missing value is told apart from an unknown option.
    for (int Code; (Code = getopt_long(Argc, Argv.data(), "-:h", LongOptions, nullptr)) != -1;) {
        const std::string_view Value = optarg ? optarg : "";
        switch (Code) {
        case 1: G.Files.emplace_back(Value); break;
        case 'h': return Request::Help;
        case OptVersion: return Request::Version;
        case OptFormat:
            Opt.KindGiven = true;
            if (Value == "edges") Opt.Kind = Format::Edges;
            else if (Value == "dimacs") Opt.Kind = Format::Dimacs;
            else if (Value == "mtx") Opt.Kind = Format::Mtx;
            else return Bad("--format takes edges, dimacs or mtx, not '" + Shown(Value) + "'");
            break;
        case OptDirected: G.Directed = true; break;
        case OptUndirected: G.Undirected = true; break;
        case OptWeighted: G.Weighted = true; break;
        case OptUnweighted: G.Unweighted = true; break;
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
            if (Value.empty()) return Bad("option '--map' needs a file name after '=': --map=FILE");
            Opt.Map = Value;
            break;
        default: return Bad(Refusal(Code, Argv[optind - 1])); // ':' or '?'
        }
    }
    for (int I = optind; I < Argc; ++I) G.Files.emplace_back(Argv[I]); // after "--"
    std::string Wrong = Settle(G, Opt);
    return Wrong.empty() ? Request::Convert : Bad(std::move(Wrong));
}

std::string_view Usage()
{
    // The view is of a string literal, so it stays valid for the whole run.
    return UsageText;
}

} // namespace graphs::feed
