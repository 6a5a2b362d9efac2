// CommandLine: the options that every program takes, and the texts of --help and --version.
// Time: in proportion to the arguments; nothing is opened here.  Memory: the arguments.
//
//   PROGRAM [OPTION]... [FILE]
//   -q, --quiet       no prompts and no automatic numbering: the listing and the messages alone
//   --trace[=FILE]    the algorithm's steps, to FILE or to standard error
//   --trace-format=text|json   the trace as text lines (the default) or as JSON Lines
//   --dot=FILE        the final state as a Graphviz DOT graph, to FILE
//   --html=FILE       a page that steps through the run, to FILE (needs Graphviz's dot)
//   --check=FILE      a learner's trace in FILE compared with the run's, line by line
//   -h, --help        the usage text on standard output
//   --version         the program's name and the suite's version
//   FILE              the dialogue's answers, instead of standard input; '-' is standard input
//
// The arguments are read with getopt_long (options and FILE in any order, "--" ends the
// options). An output option takes its file only after '=' ("--dot FILE" is refused, as the
// next word may well be the input). A usage error is one line naming it, for the program to
// write before its hint to try --help.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace graphs {

struct ProgramRow;

struct CommandLine {
    bool Help = false;
    bool Version = false;
    bool Quiet = false;
    bool Trace = false;       // --trace or --trace=FILE
    std::string TracePath;    // empty: the trace goes to standard error
    bool JsonTrace = false;   // --trace-format=json
    std::string DotPath;      // empty: no picture
    std::string HtmlPath;     // empty: no page
    std::string CheckPath;    // empty: no learner's trace to compare
    std::string InputPath;    // empty: standard input
    std::string Problem;      // a usage error, "PROGRAM: what is wrong"; empty when there is none
};

// Reads Args (the arguments after the program's name) for the program called Name.
CommandLine ReadCommandLine(std::string_view Name, const std::vector<std::string>& Args);

// "Try 'PROGRAM --help'.\n", the line after every usage error.
std::string TryHelp(std::string_view Name);

// The text of --help and of --version, line feeds included.
std::string UsageText(const ProgramRow& Row);
std::string VersionText(const ProgramRow& Row);

} // namespace graphs
