// Programs: the one skeleton that all five programs run, and the table of them.
//
// Every program reads a graph with the dialogue, asks for a source vertex if it has one (an
// index out of range ends the run with status 1 and nothing more), runs its algorithm, writes
// its header line and its listing, and ends with status 0. A row of the table says what differs:
// the algorithm, whether a source is asked, the header, the printer and the messages for an
// algorithm that cannot run. relaxpaths' negative cycle is reported instead of the listing, with
// status 0.
//
// Costs: those of the dialogue, the algorithm and the listing; the skeleton adds nothing.
#pragma once

#include "Console.hpp"
#include "Graph.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace graphs {

// What an algorithm's run came to.
enum class Outcome {
    Done,            // the results are in the records: list them
    NegativeCycle,   // relaxpaths: reported instead of the listing, status 0
    OutOfMemory,     // the algorithm's arrays cannot be had: the row's message, status 1
    TooManyVertices, // the graph is beyond what the algorithm counts: the row's message, status 1
};

// What an algorithm is given: the console, the graph, and the source (null without one).
struct ProgramRun {
    Console& Io;
    Graph& G;
    Vertex* Source;
};

struct ProgramRow {
    std::string_view Name;
    bool AsksSource;
    Outcome (*Algorithm)(ProgramRun& Run); // null: nothing runs between the dialogue and the listing
    std::string_view Header;               // the header line, line feed included
    void (*Print)(Console& Io, const Graph& G);
    std::string_view OutOfMemory;
    std::string_view TooManyVertices;
};

extern const ProgramRow Netdump;
extern const ProgramRow Heappaths;
extern const ProgramRow Levelwalk;
extern const ProgramRow Relaxpaths;
extern const ProgramRow Timewalk;

// The program called Name; null for a name that is not one of the five.
const ProgramRow* FindProgram(std::string_view Name);

// The whole run of Row on the console; gives the exit status.
int RunProgram(const ProgramRow& Row, Console& Io);

// RunProgram over the standard streams, and over in-memory ones (as RunOnText).
int RunOnStandardStreams(const ProgramRow& Row);
Transcript RunOnText(const ProgramRow& Row, std::string_view Input, std::size_t Chunk = SIZE_MAX);

} // namespace graphs
