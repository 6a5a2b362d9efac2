#include "console/CommandLine.hpp"

#include "Programs.hpp"

#include <getopt.h>

#ifndef GRAPHS_VERSION
#define GRAPHS_VERSION "unknown"
#endif

namespace graphs {

namespace {

enum LongOnly { VersionOption = 256, TraceOption, TraceFormatOption, DotOption, HtmlOption, CheckOption };

constexpr option LongOptions[] = {
    {"help", no_argument, nullptr, 'h'},
    {"quiet", no_argument, nullptr, 'q'},
    {"version", no_argument, nullptr, VersionOption},
    {"trace", optional_argument, nullptr, TraceOption},
    {"trace-format", required_argument, nullptr, TraceFormatOption},
    // Optional to getopt, so that "--dot FILE" is refused instead of taking FILE as the picture.
    {"dot", optional_argument, nullptr, DotOption},
    {"html", optional_argument, nullptr, HtmlOption},
    {"check", optional_argument, nullptr, CheckOption},
    {nullptr, 0, nullptr, 0},
};

// The option as written, without an attached "=value".
std::string OptionName(const char* Written)
{
    std::string Name(Written);
    return Name.substr(0, Name.find('='));
}

// What getopt_long refused, from the option character it was reading (optopt): 0 for a long
// option it does not know, the value of a long option given an argument it does not take or
// missing one it needs, else a short option character. Only in the long cases has getopt moved
// past the word, so only there is Argv[optind - 1] the word refused: a bad character inside a
// cluster ("-xq") leaves optind on it, after a word that may be another option.
bool IsLongValue(int Option)
{
    for (const option& O : LongOptions)
        if (O.name != nullptr && O.val == Option) return true;
    return false;
}

std::string Refusal(char* const* Argv, int Index, int Option, bool MissingArgument)
{
    if (Option != 0 && !IsLongValue(Option)) return std::string("invalid option -- '") + static_cast<char>(Option) + "'";
    if (MissingArgument) return "option '" + OptionName(Argv[Index]) + "' requires an argument";
    if (Option != 0) return "option '" + OptionName(Argv[Index]) + "' doesn't allow an argument";
    return "unrecognized option '" + std::string(Argv[Index]) + "'";
}

// --trace-format's argument, "text" or "json"; false for any other.
bool ReadTraceFormat(std::string_view Argument, bool& Json)
{
    Json = Argument == "json";
    return Json || Argument == "text";
}

// An output option without its file: the file is taken only after '=', never from the next
// word, which may be the input.
std::string NeedsFile(std::string_view Option)
{
    return "option '" + std::string(Option) + "' needs a file name after '=': " + std::string(Option) + "=FILE";
}

} // namespace

namespace {

// The file of an output option: the text after '=' (optarg), or a problem for one without it.
void TakeFile(std::string& Path, std::string_view Option, std::string& Problem)
{
    Path = optarg != nullptr ? optarg : "";
    if (Path.empty()) Problem = NeedsFile(Option);
}

// Takes what getopt_long gave (Option, and its optarg) into Line; a problem as the usage error's
// text, without the program's name.
void TakeOption(CommandLine& Line, int Option, char* const* Argv, std::string& Problem)
{
    switch (Option) {
    case 'h': Line.Help = true; break;
    case 'q': Line.Quiet = true; break;
    case VersionOption: Line.Version = true; break;
    case TraceOption:
        Line.Trace = true;
        Line.TracePath = optarg != nullptr ? optarg : "";
        if (optarg != nullptr && Line.TracePath.empty()) Problem = NeedsFile("--trace");
        break;
    case TraceFormatOption:
        if (!ReadTraceFormat(optarg, Line.JsonTrace)) Problem = "invalid argument '" + std::string(optarg) + "' for '--trace-format': text or json";
        break;
    case DotOption: TakeFile(Line.DotPath, "--dot", Problem); break;
    case HtmlOption: TakeFile(Line.HtmlPath, "--html", Problem); break;
    case CheckOption: TakeFile(Line.CheckPath, "--check", Problem); break;
    case ':': Problem = Refusal(Argv, optind - 1, optopt, true); break;
    default: Problem = Refusal(Argv, optind - 1, optopt, false); break;
    }
}

} // namespace

CommandLine ReadCommandLine(std::string_view Name, const std::vector<std::string>& Args)
{
    CommandLine Line;
    std::string Program(Name);
    std::vector<std::string> Words{Program};
    Words.insert(Words.end(), Args.begin(), Args.end());
    std::vector<char*> Argv;
    for (std::string& Word : Words) Argv.push_back(Word.data());
    Argv.push_back(nullptr);
    auto Argc = static_cast<int>(Words.size());

    auto Fail = [&](const std::string& What) {
        if (Line.Problem.empty()) Line.Problem = Program + ": " + What;
    };
    opterr = 0;
    optind = 0; // start afresh: the parser keeps its place between calls
    for (int Option; (Option = getopt_long(Argc, Argv.data(), ":hq", LongOptions, nullptr)) != -1;) {
        std::string Problem;
        TakeOption(Line, Option, Argv.data(), Problem);
        if (!Problem.empty()) Fail(Problem);
    }
    for (int I = optind; I < Argc; ++I) {
        if (I == optind) Line.InputPath = Argv[I];
        else Fail("extra operand '" + std::string(Argv[I]) + "'");
    }
    if (Line.InputPath == "-") Line.InputPath.clear();
    return Line;
}

std::string TryHelp(std::string_view Name)
{
    return "Try '" + std::string(Name) + " --help'.\n";
}

namespace {

// Paragraph broken into lines of at most 79 columns at its blanks, each ending with a line feed.
std::string Wrapped(std::string_view Paragraph)
{
    constexpr std::size_t Width = 79;
    std::string Text;
    std::size_t LineStart = 0;
    while (!Paragraph.empty()) {
        std::size_t Blank = Paragraph.find(' ');
        std::string_view Word = Paragraph.substr(0, Blank);
        if (Text.size() > LineStart && Text.size() - LineStart + 1 + Word.size() > Width) {
            Text += '\n';
            LineStart = Text.size();
        } else if (Text.size() > LineStart) {
            Text += ' ';
        }
        Text += Word;
        Paragraph.remove_prefix(Blank == std::string_view::npos ? Paragraph.size() : Blank + 1);
    }
    return Text + '\n';
}

} // namespace

std::string UsageText(const ProgramRow& Row)
{
    std::string Name(Row.Name);
    std::string Dialogue =
        "The graph is read through a dialogue, from FILE or, without FILE or with '-', from standard "
        "input: the number of vertices (numbered from 0), the number of edges, directed (1) or "
        "undirected (0), weighted (1) or unweighted (0), then for each edge its two vertices and, in "
        "a weighted graph, its weight";
    Dialogue += Row.AsksSource ? "; then the index of the source vertex." : ".";
    Dialogue += " Answers are whole numbers separated by white space. A word, an edge with a vertex "
                "out of range and an edge already entered are refused and asked again.";
    std::string Status = "Exit status: 0 after the listing";
    Status += Row.OtherEnding;
    Status += "; 1 when the input ends before the dialogue is complete, ";
    Status += Row.AsksSource ? "the source index is out of range, " : "";
    Status += "memory runs out, an output (the trace on standard error too) cannot be written whole, "
              "the page cannot be made or the trace of --check differs; 2 for a usage error, a FILE or "
              "check file that cannot be read, a trace, picture or page file that cannot be created or "
              "is refused, or --html without dot on PATH.";
    std::string Files = "An option takes its FILE only after '=': --dot=FILE, never --dot FILE. A trace, "
                        "picture or page file is written beside its place and put there once it is whole: "
                        "a run that ends with status 1 leaves the file as it was (a FIFO, a terminal or a "
                        "device is written as the run goes). An output that is the input, the check file, "
                        "the file that standard output or standard error goes to, or another output's file "
                        "is refused before any file is touched; a FIFO that no process reads is refused too.";
    return "Usage: " + Name + " [OPTION]... [FILE]\n" + Wrapped(Row.Summary) + "\n" + Wrapped(Dialogue) +
        "\n"
        "Options:\n"
        "  -q, --quiet         write no prompts: the listing and the messages alone\n"
        "      --trace[=FILE]  write the algorithm's steps to FILE, or to standard error\n"
        "      --trace-format=text|json\n"
        "                      write the trace as text (the default) or as JSON Lines\n"
        "      --dot=FILE      write the final state as a Graphviz DOT graph to FILE\n"
        "      --html=FILE     write a page that steps through the run to FILE (it needs\n"
        "                      Graphviz's dot on PATH); open it at FILE#quiz to predict\n"
        "                      each step before it is shown\n"
        "      --check=FILE    compare the trace written in FILE, line by line, with the\n"
        "                      run's own and report the first line that differs\n"
        "  -h, --help          show this help and exit\n"
        "      --version       show the version and exit\n"
        "\n" +
        Wrapped(Files) + "\n" + Wrapped(Status);
}

std::string VersionText(const ProgramRow& Row)
{
    return std::string(Row.Name) + " (Graph walks) " GRAPHS_VERSION "\n";
}

} // namespace graphs
