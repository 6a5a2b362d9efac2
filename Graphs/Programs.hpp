// Programs: the one skeleton that all five programs run, and the table of them.
// Time and Memory: those of the dialogue, the algorithm, the listing and what watches; the
// skeleton adds nothing.
//
// A program first reads its command line (CommandLine.hpp): --help and --version answer at once,
// a usage error ends the run with status 2 before any prompt; so does a FILE that cannot be read
// and an output file that is refused or cannot be created, all of them checked before any
// output is created or emptied (RunFiles.hpp).
// Then every program reads a graph with the dialogue, asks for a source vertex if it has one (an
// index out of range ends the run with status 1 and nothing more), runs its algorithm, writes
// its header line and its listing, and ends with status 0. A row of the table says what differs:
// the algorithm, whether a source is asked, the header, the printer and the messages for an
// algorithm that cannot run. relaxpaths' negative cycle is reported instead of the listing, with
// status 0.
//
// Watching: each row names its watch (ProgramWatch.hpp: HeapWatch for heappaths, and so on), which
// observes the algorithm, or netdump's dialogue. With a trace (Console::Trace), the steps are
// written to it as they happen, as text or as JSON Lines (RunOptions::Format) between a first and
// a last record (RunRecords.hpp); with a picture (RunOptions::Dot), the final state is written to
// it as a DOT graph after the listing, or after the negative-cycle report (Picture.hpp); with a
// page (RunOptions::Page), the steps are gathered as well and the page is written after the
// listing and the picture (PageWriter.hpp); with a learner's trace (RunOptions::Check), every line
// is compared with it (LearnerTrace.hpp) and the verdict follows the run on standard error, status
// 1 when a line differs. A page that cannot be written is reported with its reason after the
// listing, and the status is then 1. Without any of them the algorithms run unwatched, exactly as
// they do without options.
//
// Output that cannot be written (standard output, the trace's, the picture's or the page's file) is
// reported once on standard error at the end, "PROGRAM: write error: reason", on a line of its
// own (LineEnds.hpp), and the status is then 1; so is a trace on standard error that could not
// be written, which only the status can tell. The trace on standard error is flushed before the
// header, and, where it shares standard output's file, before each prompt that follows a step.
#pragma once

#include "console/Console.hpp"
#include "Graph.hpp"
#include "console/RunFiles.hpp"
#include "watch/WatchOptions.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace graphs {

// What an algorithm's run came to.
enum class Outcome {
    Done,            // the results are in the records: list them
    NegativeCycle,   // relaxpaths: reported instead of the listing, status 0
    OutOfMemory,     // the algorithm's arrays cannot be had: the row's message, status 1
    TooManyVertices, // the graph is beyond what the algorithm counts: the row's message, status 1
};

class LearnerTrace;
class ProgramWatch;
class StepWriter;

// How a run goes beyond the dialogue and the listing.
struct RunOptions {
    bool Quiet = false;                      // no prompts
    ByteSink* Dot = nullptr;                 // where the picture goes, if one is asked for
    TraceFormat Format = TraceFormat::Text;  // of the console's trace, if there is one
    PageOptions Page;                        // the page, if one is asked for
    LearnerTrace* Check = nullptr;           // the learner's trace to compare, if there is one

    // Whether anything watches the run.
    bool Watched(const Console& Io) const { return Io.Trace() != nullptr || Dot != nullptr || Page.Sink != nullptr || Check != nullptr; }
};

// What an algorithm is given: the console (with its trace, Io.Trace()), the graph, the source
// (null without one), the options of the run and the program's watch (null when nothing watches).
struct ProgramRun {
    Console& Io;
    Graph& G;
    Vertex* Source;
    const RunOptions& Options;
    ProgramWatch* Watch = nullptr;
};

// A program: its row of the table. A new program is its algorithm, its watch and one row.
struct ProgramRow {
    std::string_view Name;
    std::string_view Summary{};                    // what the program computes, for --help
    bool AsksSource = false;
    Outcome (*Algorithm)(ProgramRun& Run) = nullptr; // null: nothing runs between the dialogue and the listing
    std::string_view Header{};                     // the header line, line feed included
    void (*Print)(Console& Io, const Graph& G) = nullptr;
    std::string_view OutOfMemory{};                // the message when Algorithm runs out of memory
    std::string_view TooManyVertices{};            // the message when the graph is beyond Algorithm
    std::string_view OtherEnding{};                // for --help: what else ends a run with status 0
    // The watch of a run on G whose lines go to Steps (null: the picture alone); null for netdump,
    // whose watch (DialogueWatch) observes the dialogue.
    std::unique_ptr<ProgramWatch> (*MakeWatch)(StepWriter* Steps, const Graph& G) = nullptr;
};

extern const ProgramRow Netdump;
extern const ProgramRow Heappaths;
extern const ProgramRow Levelwalk;
extern const ProgramRow Relaxpaths;
extern const ProgramRow Timewalk;

// Every program, in the order of the table; and the one called Name, null for none.
std::span<const ProgramRow* const> AllPrograms();
const ProgramRow* FindProgram(std::string_view Name);

// The run of Row on the console, from the dialogue on; gives the exit status.
int RunProgram(const ProgramRow& Row, Console& Io, const RunOptions& Options = {});

// The program as a command (ProgramCommand.cpp). The whole program: Args are the arguments after
// its name; In, Out and Err its standard
// streams, and Fds their descriptors for the checks of the paths (RunFiles.hpp). Gives the exit
// status.
int RunCommand(const ProgramRow& Row, const std::vector<std::string>& Args, ByteSource& In, ByteSink& Out, ByteSink& Err,
    StandardFds Fds = {});

// What a main does: RunCommand over the process's arguments and standard streams.
int ProgramMain(const ProgramRow& Row, int Argc, char** Argv);

// RunCommand over in-memory standard streams (as RunOnText in Console.hpp).
Transcript RunOnText(const ProgramRow& Row, std::string_view Input, std::size_t Chunk = SIZE_MAX);
Transcript RunOnText(const ProgramRow& Row, const std::vector<std::string>& Args, std::string_view Input,
    std::size_t Chunk = SIZE_MAX);

} // namespace graphs
