// FeedOptions: graphfeed's command line, read with getopt_long into Options.
// Time: linear in the arguments.
// Memory: a copy of the arguments.
//
// Options holds the file, its format, the kind of graph, the weights, the source, the numbering
// and the map.
//
// A bad option, a value out of range or two options that contradict each other come back as a
// one-line problem, never as an exit, so that the caller decides what follows. getopt_long keeps
// its state in process-wide variables, which ParseOptions resets first: one parse at a time.
#pragma once

#include "feed/FeedWeights.hpp"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace graphs::feed {

enum class Format { Edges, Course, Dimacs, Mtx, Dot, Graphml, Gml, Pajek };
enum class Choice { Default, Yes, No };

// The formats that a library reads, whose vertices are named by the file.
constexpr bool ReadByLibrary(Format F)
{
    return F == Format::Dot || F == Format::Graphml || F == Format::Gml || F == Format::Pajek;
}

// The format's name as --format takes it.
std::string_view FormatName(Format F);

struct Options {
    Format Kind = Format::Edges;
    bool KindGiven = false;    // --format
    std::string Ending;        // the file name's ending that hints at Kind (".gml"), or empty
    // Whether the format is known before the file is read: from --format or the name's ending.
    bool Hinted() const { return KindGiven || !Ending.empty(); }
    Choice Directed = Choice::Default;
    Choice Weighted = Choice::Default; // Yes: every edge must have a weight; No: weights dropped
    bool BothWays = false;             // directed, every edge as its two arcs
    WeightRule Weights;                // --scale
    std::string WeightAttribute = "weight";
    bool WeightAttributeGiven = false;
    bool HasSource = false;
    std::string Source; // a vertex number or name, as given
    std::uint64_t Base = 0;
    bool BaseGiven = false;
    bool Relabel = false;
    std::string Map; // empty: no map file
    std::string File = "-";
};

enum class Request { Convert, Help, Version, Bad };

// Reads Args (the words after the program's name) into Opt. Options may come before and after
// the file, and "--" ends them. Bad: Problem says what is wrong. Convert: Opt holds the file
// ("-" for standard input) and its format, from --format or else the file name's ending (in any
// case, after a .gz); with neither, Kind is Edges and the file's content decides.
Request ParseOptions(std::span<const std::string_view> Args, Options& Opt, std::string& Problem);

// The options that only some formats take (--base, --weight-attr, --source by name), checked
// against Opt.Kind: empty, or the problem. ParseOptions checks them when the format is hinted;
// otherwise they wait until the content has decided.
std::string CheckFormatOptions(const Options& Opt);

// The text of --help.
std::string_view Usage();

} // namespace graphs::feed
