#include "Programs.hpp"

#include "BellmanFord.hpp"
#include "BreadthFirstSearch.hpp"
#include "DepthFirstSearch.hpp"
#include "Dialogue.hpp"
#include "Dijkstra.hpp"
#include "Listings.hpp"

#include <memory>
#include <new>

namespace graphs {

namespace {

constexpr std::string_view PathsHeader = "All data are as follows: \n";

Outcome RunDijkstra(ProgramRun& Run)
{
    return Dijkstra(Run.G, *Run.Source) ? Outcome::Done : Outcome::OutOfMemory;
}

Outcome RunBFS(ProgramRun& Run)
{
    BFS(Run.Io, Run.G, Run.Source);
    return Outcome::Done;
}

Outcome RunBellmanFord(ProgramRun& Run)
{
    try {
        return BellmanFord(Run.G, *Run.Source) == 1 ? Outcome::NegativeCycle : Outcome::Done;
    } catch (const std::bad_alloc&) {
        return Outcome::OutOfMemory;
    }
}

Outcome RunDFS(ProgramRun& Run)
{
    switch (DFS(Run.G)) {
    case DFSResult::Done:
        return Outcome::Done;
    case DFSResult::TooManyVertices:
        return Outcome::TooManyVertices;
    case DFSResult::OutOfMemory:
        break;
    }
    return Outcome::OutOfMemory;
}

} // namespace

const ProgramRow Netdump{"netdump", false, nullptr, PathsHeader, PrintBuilderGraph, {}, {}};
const ProgramRow Heappaths{"heappaths", true, RunDijkstra, PathsHeader, PrintGraphBFS,
    "\nOut of memory: the heap does not fit.\n", {}};
const ProgramRow Levelwalk{"levelwalk", true, RunBFS, PathsHeader, PrintGraphData, {}, {}};
const ProgramRow Relaxpaths{"relaxpaths", true, RunBellmanFord, PathsHeader, PrintGraphBFS,
    "\nOut of memory: no room to check for a negative cycle.\n", {}};
const ProgramRow Timewalk{"timewalk", false, RunDFS, "\nAll dataas follows: \n", PrintGraphDFS,
    "\nOut of memory: no room for the search.\n",
    "\nToo many vertices: the search clock counts to 2147483647.\n"};

const ProgramRow* FindProgram(std::string_view Name)
{
    for (const ProgramRow* Row : {&Netdump, &Heappaths, &Levelwalk, &Relaxpaths, &Timewalk})
        if (Row->Name == Name) return Row;
    return nullptr;
}

int RunProgram(const ProgramRow& Row, Console& Io)
{
    std::unique_ptr<Graph> G = MakeGraph(Io);
    if (!G) return 1;
    ProgramRun Run{Io, *G, nullptr};
    if (Row.AsksSource) {
        std::int32_t S = 0;
        if (!AskSourceIndex(Io, *G, S)) return 1;
        Run.Source = G->V[S];
    }
    switch (Row.Algorithm != nullptr ? Row.Algorithm(Run) : Outcome::Done) {
    case Outcome::Done:
        break;
    case Outcome::NegativeCycle:
        Io.Message("\nNegative cycle in the graph!");
        return 0;
    case Outcome::OutOfMemory:
        Io.Message(Row.OutOfMemory);
        return 1;
    case Outcome::TooManyVertices:
        Io.Message(Row.TooManyVertices);
        return 1;
    }
    Io.Text(Row.Header);
    Row.Print(Io, *G);
    return 0;
}

int RunOnStandardStreams(const ProgramRow& Row)
{
    return RunOnStandardStreams([&Row](Console& Io) { return RunProgram(Row, Io); });
}

Transcript RunOnText(const ProgramRow& Row, std::string_view Input, std::size_t Chunk)
{
    return RunOnText([&Row](Console& Io) { return RunProgram(Row, Io); }, Input, Chunk);
}

} // namespace graphs
