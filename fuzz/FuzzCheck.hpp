// FuzzCheck: what every fuzz target does with the fuzzer's bytes, and the check of a whole run.
//
// A target passes the bytes to RunFuzzInput with its program and the form of its listing. The
// bytes become the program's standard input after one change (CapVertexCount): a vertex count
// above VertexCap is brought below it. The count is the first whole number the program reads,
// and a count of two thousand million makes a program hold a record for every vertex and write
// a block for each, so one short input would cost gigabytes and minutes and show nothing that a
// few thousand vertices do not. Edge counts stay as they are: every edge must come from the
// input, so they cost only what the input holds. The programs themselves are not changed: they
// still accept every count, and the cap lives in the harness alone.
//
// The program runs twice, on the whole input at once and a byte a read, and both runs must give
// the same bytes. The run is then checked against the dialogue that the input must produce
// (ExpectDialogue, which answers each question with the next token of the input as the programs
// do, refusing out-of-range and repeated edges): exit status 0 or 1; prompts and messages exactly
// as the dialogue writes them; the listing header only after a complete dialogue (and, for the
// programs that ask for a source, an index in range); then one block per vertex in order, every
// vertex number below NoOfV, each adjacency list as the dialogue built it, the colours the
// program may leave, every edge block as accepted; for timewalk every time from 1 to 2 x NoOfV
// used exactly once, with the spans of the vertices nested as a depth-first search nests them.
// The results themselves are certified (Certificates.hpp): levelwalk's depths; heappaths'
// distances when no weight is negative (with negative weights they depend on the order of
// extraction); relaxpaths' verdict against an independent cycle test, and its distances when
// there is no cycle.
//
// Watched. The program then runs a third time, in-process with its trace and its picture on
// (RunWatched), and that run must give the same bytes on both streams and the same status as the
// plain one; the trace must be whole lines that name only vertices of the graph (timewalk's
// times between 1 and 2 x NoOfV, levelwalk's depths below NoOfV), and a negative cycle reported
// must be named in it: entered edges in a closed chain whose weights add up to the negative
// weight given. The picture must draw every vertex in order with the result the listing shows,
// every edge accepted in order, and, for a negative cycle, exactly the cycle's edges in red. The
// trace is checked as it is written, a line at a time, so a long trace costs no memory.
//
// Costs: three runs of the program, then time and memory in proportion to the input, the output
// and the number of vertices. Limits: the harness holds the whole output in memory, which the
// vertex cap and the fuzzer's input length bound.
#pragma once

#include "Console.hpp"
#include "Programs.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace graphs::fuzz {

// How a program writes each vertex block.
enum class VertexForm {
    Builder,  // "\nV%d\nD(V%d) = %d\nAdj(V%d) = ", " V%d " per neighbour, "\n" (netdump)
    Weighted, // adds "\nColor = '%c'" before the adjacency line and "(W = %d)" after each neighbour
    Coloured, // adds the colour line, no weights
    Timed,    // "\nD(V%d) = %d\nF(V%d) = %d\nColor = '%c'" with discovery and finish times
};

// What the results of a listing are certified by.
enum class Results {
    Unchecked,             // netdump and timewalk (the times have checks of their own)
    Depths,                // levelwalk
    DistancesIfNonNegative, // heappaths
    DistancesOrCycle,      // relaxpaths
};

struct ProgramForm {
    std::string_view Name;
    std::string_view Header;      // the header line, line feed included
    VertexForm Vertices;
    std::string_view Colours;     // the colours a vertex may show after the run
    bool ListsEdges;              // edge blocks follow the vertex blocks
    bool AsksSource;              // "Enter the source node index: " follows the dialogue
    bool MayFindNegativeCycle;    // "\nNegative cycle in the graph!" on stderr, status 0, no listing
    bool ShowsDepths;             // D is 2000000000 for a white vertex, else below NoOfV
    Results Certified;
};

inline constexpr std::string_view PathsHeader = "All data are as follows: \n";

inline constexpr ProgramForm NetdumpForm{"netdump", PathsHeader, VertexForm::Builder, "", true, false, false, false, Results::Unchecked};
inline constexpr ProgramForm HeappathsForm{"heappaths", PathsHeader, VertexForm::Weighted, "B", false, true, false, false, Results::DistancesIfNonNegative};
inline constexpr ProgramForm LevelwalkForm{"levelwalk", PathsHeader, VertexForm::Coloured, "BW", true, true, false, true, Results::Depths};
inline constexpr ProgramForm RelaxpathsForm{"relaxpaths", PathsHeader, VertexForm::Weighted, "W", false, true, true, false, Results::DistancesOrCycle};
inline constexpr ProgramForm TimewalkForm{"timewalk", "\nAll dataas follows: \n", VertexForm::Timed, "B", false, false, false, false, Results::Unchecked};

// The form of the program called Name; null when there is none.
const ProgramForm* FindForm(std::string_view Name);

// The vertex counts the harness feeds are at most VertexCap.
inline constexpr std::int32_t VertexCap = 4096;

// Input with its first whole-number token rewritten as its value modulo VertexCap when that
// value is above VertexCap; otherwise Input unchanged. Tokens are cut as the console cuts them.
std::string CapVertexCount(std::string_view Input);

// Checks one run of the program of Form on Input. Empty when all is well, else what is wrong.
std::string CheckRun(const ProgramForm& Form, std::string_view Input, const Transcript& Run);

// The run of Row on Input as RunProgram makes it, over in-memory streams, with its trace written
// to Trace and its picture to Picture.
Transcript RunWatched(const ProgramRow& Row, std::string_view Input, ByteSink& Trace, ByteSink& Picture);

// Runs the program of Row watched on Input and checks that run against Plain, the run of the same
// input without options, as above. Empty when all is well, else what is wrong.
std::string CheckWatched(const ProgramRow& Row, std::string_view Input, const Transcript& Plain);

// The same check of a watched run already made: Watched its streams and status, Trace and
// Picture what it wrote.
std::string CheckWatchedRun(const ProgramForm& Form, std::string_view Input, const Transcript& Plain, const Transcript& Watched,
    std::string_view Trace, std::string_view Picture);

// The whole of a fuzz target: caps the vertex count, runs the program twice, checks, runs it
// watched and checks that, and aborts with a message on stderr on the first fault, so that the
// fuzzer keeps the input. Returns 0.
int RunFuzzInput(const ProgramRow& Row, const std::uint8_t* Data, std::size_t Size);

} // namespace graphs::fuzz
