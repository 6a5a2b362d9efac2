#include "feed/FeedOptions.hpp"

#include "feed/FeedText.hpp"

#include <algorithm>
#include <cctype>
#include <getopt.h>
#include <vector>

namespace graphs::feed {

namespace {

const char* const UsageText =
    "Usage: graphfeed [OPTION]... [FILE]\n"
    "Reads a graph file and writes the answers of the graph dialogue for it, so that\n"
    "  graphfeed road.gr --source 1 | heappaths -q\n"
    "runs the graph through a program. FILE - or none reads standard input; a\n"
    "gzip-compressed file is unpacked.\n"
    "\n"
    "Formats, from the file's content, else its name's ending (in any case, before\n"
    "a .gz) or --format, which must not contradict the content:\n"
    "  edges    one edge a line, 'u v' or 'u v w'; # and % start comment lines; a\n"
    "           vertex is a number or a name (\"New York\" in double quotes)\n"
    "  course   the vertex count, the edge count, then 'v w' or 'v w weight' a\n"
    "           line, numbered from 0, as textbooks hand them out\n"
    "  dimacs   .gr: 'c' comments, one 'p sp N M', arcs 'a U V W' numbered from 1\n"
    "  mtx      .mtx: Matrix Market coordinate matrix (integer, pattern or real\n"
    "           values; general or symmetric), numbered from 1\n"
    "  dot      .dot, .gv: Graphviz's language, read with Graphviz's cgraph\n"
    "  graphml  .graphml: GraphML, read with igraph\n"
    "  gml      .gml: GML, read with igraph\n"
    "  pajek    .net: Pajek, read with igraph\n"
    "\n"
    "Options:\n"
    "      --format FORMAT            the file's format, one of the above\n"
    "      --directed, --undirected   the kind of graph (default: the file's own;\n"
    "                                 directed for an edge list, a course file\n"
    "                                 and a .gr file)\n"
    "      --both-ways                directed, each edge written as its two arcs\n"
    "      --weighted                 every edge must have a weight\n"
    "      --unweighted               weights are left out\n"
    "      --scale=K                  every weight times K, rounded to a whole\n"
    "                                 number (--scale=100: 0.35 becomes 35)\n"
    "      --weight-attr=NAME         the edge attribute that holds the weight in\n"
    "                                 DOT, GraphML, GML and Pajek (default weight)\n"
    "      --source V                 add the source answer: vertex V, by its\n"
    "                                 number in the file or its name\n"
    "      --base 0|1                 an edge list's first vertex number (default 0)\n"
    "      --relabel                  number the vertices 0, 1, ... as they appear\n"
    "                                 (always so when the file names them; a note\n"
    "                                 says so, unless --map is given)\n"
    "      --map=FILE                 write each vertex's number and id to FILE\n"
    "                                 (after '=' only; put in place when whole)\n"
    "  -h, --help                     show this help and exit\n"
    "      --version                  show the version and exit\n"
    "\n"
    "Repeated edges, and in an undirected graph reverse edges and self-loops, are\n"
    "left out and counted on standard error. Exit status: 0 when the answers are\n"
    "written; 1 when the file cannot be read as a graph (FILE:LINE: on standard\n"
    "error, nothing on standard output), --source is not a vertex, memory runs out\n"
    "or an output cannot be written whole; 2 for a bad option, a file that cannot\n"
    "be opened or read, a format this graphfeed was built without, or a --map file\n"
    "that cannot be created or that is the input, or the file of standard output\n"
    "or standard error.\n";

enum OptionCode : int {
    OptFormat = 256,
    OptDirected,
    OptUndirected,
    OptBothWays,
    OptWeighted,
    OptUnweighted,
    OptScale,
    OptWeightAttribute,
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
    {"both-ways", no_argument, nullptr, OptBothWays},
    {"weighted", no_argument, nullptr, OptWeighted},
    {"unweighted", no_argument, nullptr, OptUnweighted},
    {"scale", required_argument, nullptr, OptScale},
    {"weight-attr", required_argument, nullptr, OptWeightAttribute},
    {"source", required_argument, nullptr, OptSource},
    {"base", required_argument, nullptr, OptBase},
    {"relabel", no_argument, nullptr, OptRelabel},
    // Optional to getopt, so that "--map FILE" is refused instead of taking FILE as the map.
    {"map", optional_argument, nullptr, OptMap},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, OptVersion},
    {nullptr, 0, nullptr, 0},
};

constexpr Format Formats[] = {Format::Edges, Format::Course, Format::Dimacs, Format::Mtx,
                              Format::Dot,   Format::Graphml, Format::Gml,  Format::Pajek};

// The format that a file name's ending hints at, in any case and after a .gz: true with Kind,
// and Ending the ending as the name has it.
bool FormatOfName(std::string_view File, Format& Kind, std::string& Ending)
{
    struct Known {
        std::string_view Text;
        Format Kind;
    };
    static constexpr Known Endings[] = {
        {".gr", Format::Dimacs}, {".mtx", Format::Mtx},         {".dot", Format::Dot}, {".gv", Format::Dot},
        {".gml", Format::Gml},   {".graphml", Format::Graphml}, {".net", Format::Pajek},
    };
    const auto EndsWith = [](std::string_view Name, std::string_view End) {
        return Name.size() >= End.size() && std::equal(End.begin(), End.end(), Name.end() - static_cast<std::ptrdiff_t>(End.size()),
                                                       [](char A, char B) { return A == std::tolower(static_cast<unsigned char>(B)); });
    };
    if (EndsWith(File, ".gz")) File.remove_suffix(3);
    for (const Known& E : Endings)
        if (EndsWith(File, E.Text)) {
            Kind = E.Kind;
            Ending = File.substr(File.size() - E.Text.size());
            return true;
        }
    return false;
}

std::string OptionName(int Code)
{
    for (const option* O = LongOptions; O->name; ++O)
        if (O->val == Code) return std::string("--") + O->name;
    return std::string{'-', static_cast<char>(Code)};
}

// An option that getopt_long did not take: "--name[=value]" unknown or ambiguous.
std::string UnknownOption(std::string_view Arg)
{
    if (!Arg.starts_with("--")) return "unrecognized option '" + std::string(Arg) + "'";
    const std::string_view Name = Arg.substr(2, Arg.find('=') - 2);
    std::string Matches;
    int Count = 0;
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
    return UnknownOption(Shown(Word));
}

// What the words said, before the checks that look at all of them together.
struct Words {
    std::vector<std::string> Files;
    bool Directed = false, Undirected = false, Weighted = false, Unweighted = false;
};

// One option with its value; empty, or the problem.
std::string TakeOption(int Code, std::string_view Value, Options& Opt, Words& Said)
{
    switch (Code) {
    case OptFormat:
        Opt.KindGiven = true;
        for (const Format F : Formats)
            if (std::equal(Value.begin(), Value.end(), FormatName(F).begin(), FormatName(F).end(),
                           [](char A, char B) { return std::tolower(static_cast<unsigned char>(A)) == B; })) {
                Opt.Kind = F;
                return {};
            }
        return "--format takes edges, course, dimacs, mtx, dot, graphml, gml or pajek, not '" + Shown(Value) + "'";
    case OptDirected: Said.Directed = true; return {};
    case OptUndirected: Said.Undirected = true; return {};
    case OptBothWays: Opt.BothWays = true; return {};
    case OptWeighted: Said.Weighted = true; return {};
    case OptUnweighted: Said.Unweighted = true; return {};
    case OptScale: {
        WholeNumber N;
        if (!ReadWhole(Value, N) || Value[0] == '+' || N.Negative || N.Beyond || N.Magnitude < 1 || N.Magnitude > 2147483647)
            return "--scale takes a whole number from 1 to 2147483647, not '" + Shown(Value) + "'";
        Opt.Weights.Scale = static_cast<std::int64_t>(N.Magnitude);
        return {};
    }
    case OptWeightAttribute:
        if (Value.empty()) return "--weight-attr takes the name of an edge attribute";
        Opt.WeightAttribute = Value;
        Opt.WeightAttributeGiven = true;
        return {};
    case OptSource:
        if (Value.empty()) return "--source takes a vertex number or name";
        Opt.HasSource = true;
        Opt.Source = Value;
        return {};
    case OptBase:
        if (Value != "0" && Value != "1") return "--base takes 0 or 1, not '" + Shown(Value) + "'";
        Opt.Base = Value == "1" ? 1 : 0;
        Opt.BaseGiven = true;
        return {};
    case OptRelabel: Opt.Relabel = true; return {};
    case OptMap:
        if (Value.empty()) return "option '--map' needs a file name after '=': --map=FILE";
        Opt.Map = Value;
        return {};
    }
    return "unrecognized option '" + OptionName(Code) + "'";
}

// The checks of the options together, once the file and its format are known.
std::string Check(Options& Opt, const Words& Said)
{
    if (Said.Files.size() > 1) return "one file at a time, not '" + Shown(Said.Files[1]) + "' as well";
    if (Said.Files.size() == 1) Opt.File = Said.Files[0];
    if (Said.Directed && Said.Undirected) return "--directed and --undirected cannot go together";
    if (Said.Weighted && Said.Unweighted) return "--weighted and --unweighted cannot go together";
    if (Opt.BothWays && Said.Undirected) return "--both-ways and --undirected cannot go together";
    if (Said.Directed) Opt.Directed = Choice::Yes;
    if (Said.Undirected) Opt.Directed = Choice::No;
    if (Said.Weighted) Opt.Weighted = Choice::Yes;
    if (Said.Unweighted) Opt.Weighted = Choice::No;
    if (!Opt.KindGiven && Opt.File != "-") FormatOfName(Opt.File, Opt.Kind, Opt.Ending);
    return Opt.Hinted() ? CheckFormatOptions(Opt) : std::string();
}

} // namespace

std::string CheckFormatOptions(const Options& Opt)
{
    if (Opt.BaseGiven && Opt.Kind != Format::Edges) return "--base applies to edge lists only";
    if (Opt.WeightAttributeGiven && !ReadByLibrary(Opt.Kind))
        return "--weight-attr applies to DOT, GraphML, GML and Pajek files only";
    if (Opt.HasSource && Opt.Kind != Format::Edges && !ReadByLibrary(Opt.Kind)) {
        WholeNumber N;
        if (!ReadWhole(Opt.Source, N) || N.Negative || N.Beyond)
            return "--source takes a vertex number, not '" + Shown(Opt.Source) + "'";
    }
    if (Opt.HasSource && Opt.Kind == Format::Edges) {
        const char First = Opt.Source[0];
        WholeNumber N;
        if ((First == '-' || First == '+' || (First >= '0' && First <= '9')) &&
            (!ReadWhole(Opt.Source, N) || N.Negative || N.Beyond))
            return "--source takes a vertex number or name, not '" + Shown(Opt.Source) + "'";
    }
    return {};
}

std::string_view FormatName(Format F)
{
    switch (F) {
    case Format::Edges: return "edges";
    case Format::Course: return "course";
    case Format::Dimacs: return "dimacs";
    case Format::Mtx: return "mtx";
    case Format::Dot: return "dot";
    case Format::Graphml: return "graphml";
    case Format::Gml: return "gml";
    case Format::Pajek: return "pajek";
    }
    return "edges";
}

Request ParseOptions(std::span<const std::string_view> Args, Options& Opt, std::string& Problem)
{
    // getopt_long wants writable strings ending in a null pointer, the program's name first.
    std::vector<std::string> Strings{"graphfeed"};
    Strings.insert(Strings.end(), Args.begin(), Args.end());
    std::vector<char*> Argv;
    for (std::string& W : Strings) Argv.push_back(W.data());
    Argv.push_back(nullptr);
    const int Argc = static_cast<int>(Strings.size());

    const auto Bad = [&Problem](std::string Text) {
        Problem = std::move(Text);
        return Request::Bad;
    };
    Words Said;
    optind = 0; // a full restart of getopt's state, as the program may run more than once
    opterr = 0;
    // "-": every word in order, files as code 1 (so options may follow the file); ":": a
    // missing value is told apart from an unknown option.
    for (int Code; (Code = getopt_long(Argc, Argv.data(), "-:h", LongOptions, nullptr)) != -1;) {
        const std::string_view Value = optarg ? optarg : "";
        if (Code == 1) {
            Said.Files.emplace_back(Value);
        } else if (Code == 'h') {
            return Request::Help;
        } else if (Code == OptVersion) {
            return Request::Version;
        } else if (Code == ':' || Code == '?') {
            return Bad(Refusal(Code, Argv[optind - 1]));
        } else if (std::string Wrong = TakeOption(Code, Value, Opt, Said); !Wrong.empty()) {
            return Bad(std::move(Wrong));
        }
    }
    for (int I = optind; I < Argc; ++I) Said.Files.emplace_back(Argv[I]); // after "--"
    if (std::string Wrong = Check(Opt, Said); !Wrong.empty()) return Bad(std::move(Wrong));
    return Request::Convert;
}

std::string_view Usage()
{
    return UsageText;
}

} // namespace graphs::feed
