#include "Programs.hpp"

#include "DepthFirstSearch.hpp"
#include "Dialogue.hpp"
#include "FastForms.hpp"
#include "watch/ClockWatch.hpp"
#include "watch/HeapWatch.hpp"
#include "Listings.hpp"
#include "watch/QueueWatch.hpp"
#include "watch/RelaxationWatch.hpp"
#include "watch/RunWatchers.hpp"

#include <memory>
#include <new>

namespace graphs {

namespace {

constexpr std::string_view PathsHeader = "All data are as follows: \n";

// The watch of type Watch for a run on G.
template <typename Watch>
std::unique_ptr<ProgramWatch> MakeWatch(StepWriter* Steps, const Graph& G)
{
    return std::make_unique<Watch>(Steps, G);
}

// Runs Go with the run's watch of type Watch when something watches it (the row's MakeWatch made
// it), and with NullObserver when nothing does, so that a plain run is the algorithm alone.
// Either way the algorithm is the same code: a watch only observes.
template <typename Watch, typename Search>
auto Watched(ProgramRun& Run, Search&& Go)
{
    if (Run.Watch == nullptr) return Go(NullObserver{});
    return Go(static_cast<Watch&>(*Run.Watch));
}

// The algorithms as the programs run them, with the forms chosen in FastForms.hpp; the algorithms
// take any form.
Outcome RunDijkstra(ProgramRun& Run)
{
    bool Ran = Watched<HeapWatch>(Run, [&](auto&& Watch) {
        ProgramHeap Q;
        return Dijkstra(Run.G, *Run.Source, Q, Watch);
    });
    return Ran ? Outcome::Done : Outcome::OutOfMemory;
}

Outcome RunBFS(ProgramRun& Run)
{
    Watched<QueueWatch>(Run, [&](auto&& Watch) {
        ProgramQueue Q;
        BFS(Run.Io, Run.G, Run.Source, Q, Watch);
    });
    return Outcome::Done;
}

Outcome RunBellmanFord(ProgramRun& Run)
{
    try {
        std::int32_t Check = Watched<RelaxationWatch>(Run, [&](auto&& Watch) {
            ProgramDistances D;
            return BellmanFord(Run.G, *Run.Source, D, Watch);
        });
        return Check == 1 ? Outcome::NegativeCycle : Outcome::Done;
    } catch (const std::bad_alloc&) {
        return Outcome::OutOfMemory;
    }
}

Outcome RunDFS(ProgramRun& Run)
{
    switch (Watched<ClockWatch>(Run, [&](auto&& Watch) { return DFS(Run.G, Watch); })) {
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

bool Dijkstra(Graph& G, Vertex& S)
{
    ProgramHeap Q;
    return Dijkstra(G, S, Q, NullObserver{});
}

void BFS(Console& Io, Graph& G, Vertex* S)
{
    ProgramQueue Q;
    BFS(Io, G, S, Q, NullObserver{});
}

std::int32_t BellmanFord(Graph& G, Vertex& S)
{
    ProgramDistances D;
    return BellmanFord(G, S, D, NullObserver{});
}

const ProgramRow Netdump{
    .Name = "netdump",
    .Summary = "Reads a graph and lists it: every vertex with its neighbours, then every edge in the order accepted.",
    .Header = PathsHeader,
    .Print = PrintBuilderGraph,
};
const ProgramRow Heappaths{
    .Name = "heappaths",
    .Summary = "Shortest distances from a source vertex by Dijkstra's algorithm, taking the vertices from a "
               "binary min-heap: every vertex is listed with its distance (2000000000 when the source does "
               "not reach it), its colour and its weighted neighbours.",
    .AsksSource = true,
    .Algorithm = RunDijkstra,
    .Header = PathsHeader,
    .Print = PrintGraphBFS,
    .OutOfMemory = "\nOut of memory: the heap does not fit.\n",
    .MakeWatch = MakeWatch<HeapWatch>,
};
const ProgramRow Levelwalk{
    .Name = "levelwalk",
    .Summary = "Breadth-first search from a source vertex over a circular queue: every vertex is listed with "
               "its depth (2000000000 when the source does not reach it) and its colour, then every edge.",
    .AsksSource = true,
    .Algorithm = RunBFS,
    .Header = PathsHeader,
    .Print = PrintGraphData,
    .MakeWatch = MakeWatch<QueueWatch>,
};
const ProgramRow Relaxpaths{
    .Name = "relaxpaths",
    .Summary = "Shortest distances from a source vertex by Bellman-Ford over the edges, each only in its "
               "entered direction: every vertex is listed with its distance (2000000000 when "
               "unreached), or a cycle of negative total weight anywhere in the graph is reported instead.",
    .AsksSource = true,
    .Algorithm = RunBellmanFord,
    .Header = PathsHeader,
    .Print = PrintGraphBFS,
    .OutOfMemory = "\nOut of memory: no room to check for a negative cycle.\n",
    .OtherEnding = " or the negative-cycle report",
    .MakeWatch = MakeWatch<RelaxationWatch>,
};
const ProgramRow Timewalk{
    .Name = "timewalk",
    .Summary = "Depth-first search over the whole graph, new trees in index order: every vertex is listed "
               "with its discovery time (the D line), its finish time (the F line) and its colour.",
    .Algorithm = RunDFS,
    .Header = "\nAll dataas follows: \n",
    .Print = PrintGraphDFS,
    .OutOfMemory = "\nOut of memory: no room for the search.\n",
    .TooManyVertices = "\nToo many vertices: the search clock counts to 2147483647.\n",
    .MakeWatch = MakeWatch<ClockWatch>,
};

namespace {

constexpr const ProgramRow* Table[] = {&Netdump, &Heappaths, &Levelwalk, &Relaxpaths, &Timewalk};

} // namespace

std::span<const ProgramRow* const> AllPrograms()
{
    return Table;
}

const ProgramRow* FindProgram(std::string_view Name)
{
    for (const ProgramRow* Row : Table)
        if (Row->Name == Name) return Row;
    return nullptr;
}

int RunProgram(const ProgramRow& Row, Console& Io, const RunOptions& Options)
{
    Io.SetPrompts(!Options.Quiet);
    RunWatchers Watchers(Row, Io, Options);
    if (!Watchers.Prepare()) return 1;
    std::unique_ptr<Graph> G = Watchers.ReadGraph();
    if (!G) return 1;
    ProgramRun Run{Io, *G, nullptr, Options};
    if (Row.AsksSource) {
        std::int32_t S = 0;
        if (!AskSourceIndex(Io, *G, S)) return 1;
        Run.Source = G->V[S];
    }
    if (!Watchers.Watch(Run)) return 1;
    switch (Row.Algorithm != nullptr ? Row.Algorithm(Run) : Outcome::Done) {
    case Outcome::Done:
        break;
    case Outcome::NegativeCycle:
        Io.Message("\nNegative cycle in the graph!");
        return Watchers.Finish(*G, 0, true);
    case Outcome::OutOfMemory:
        Io.Message(Row.OutOfMemory);
        return 1;
    case Outcome::TooManyVertices:
        Io.Message(Row.TooManyVertices);
        return 1;
    }
    if (Io.Trace() != nullptr) Io.Flush(); // the algorithm's steps before the listing
    Io.Text(Row.Header);
    Row.Print(Io, *G);
    return Watchers.Finish(*G, 0, false);
}

} // namespace graphs
