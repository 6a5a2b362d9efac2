#include "Programs.hpp"

#include "console/CommandLine.hpp"
#include "DepthFirstSearch.hpp"
#include "Dialogue.hpp"
#include "FastForms.hpp"
#include "watch/DotLayout.hpp"
#include "console/LineEnds.hpp"
#include "Listings.hpp"
#include "watch/Picture.hpp"
#include "console/RunFiles.hpp"
#include "watch/RunWatchers.hpp"
#include "watch/Trace.hpp"

#include <memory>
#include <new>
#include <optional>
#include <unistd.h>

namespace graphs {

namespace {

constexpr std::string_view PathsHeader = "All data are as follows: \n";

// Runs Go with the run's observers: its trace of type Steps when the run has a trace or a page,
// and its picture when it has one; with neither, NullObserver, so that a plain run is the
// algorithm alone. Either way the algorithm is the same code: an observer only observes.
template <typename Steps, typename Search>
auto WithObservers(ProgramRun& Run, Search&& Go)
{
    if (!Run.HasObservers()) return Go(NullObserver{});
    std::optional<Steps> Trace;
    if (Run.Steps != nullptr) Trace.emplace(*Run.Steps, Run.G);
    return Go(ObserverPair<Steps, Picture>{Trace ? &*Trace : nullptr, Run.Drawing});
}

Outcome RunDijkstra(ProgramRun& Run)
{
    bool Ran = WithObservers<HeapTrace>(Run, [&](auto Watch) {
        ProgramHeap Q;
        return Dijkstra(Run.G, *Run.Source, Q, Watch);
    });
    return Ran ? Outcome::Done : Outcome::OutOfMemory;
}

Outcome RunBFS(ProgramRun& Run)
{
    WithObservers<QueueTrace>(Run, [&](auto Watch) { BFS(Run.Io, Run.G, Run.Source, Watch); });
    return Outcome::Done;
}

Outcome RunBellmanFord(ProgramRun& Run)
{
    try {
        std::int32_t Check = WithObservers<RelaxationTrace>(Run, [&](auto Watch) {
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
    switch (WithObservers<ClockTrace>(Run, [&](auto Watch) { return DFS(Run.G, Watch); })) {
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

const ProgramRow Netdump{"netdump",
    "Reads a graph and lists it: every vertex with its neighbours, then every edge in the order "
    "accepted.",
    false, nullptr, PathsHeader, PrintBuilderGraph, {}, {}, PictureKind::Graph};
const ProgramRow Heappaths{"heappaths",
    "Shortest distances from a source vertex by Dijkstra's algorithm, taking the vertices from a "
    "binary min-heap: every vertex is listed with its distance (2000000000 when the source does "
    "not reach it), its colour and its weighted neighbours.",
    true, RunDijkstra, PathsHeader, PrintGraphBFS, "\nOut of memory: the heap does not fit.\n", {},
    PictureKind::HeapDistances};
const ProgramRow Levelwalk{"levelwalk",
    "Breadth-first search from a source vertex over a circular queue: every vertex is listed with "
    "its depth (2000000000 when the source does not reach it) and its colour, then every edge.",
    true, RunBFS, PathsHeader, PrintGraphData, {}, {}, PictureKind::Depths};
const ProgramRow Relaxpaths{"relaxpaths",
    "Shortest distances from a source vertex by Bellman-Ford over the edges, each only in its "
    "entered direction: every vertex is listed with its distance (2000000000 when "
    "unreached), or a cycle of negative total weight anywhere in the graph is reported instead.",
    true, RunBellmanFord, PathsHeader, PrintGraphBFS,
    "\nOut of memory: no room to check for a negative cycle.\n", {}, PictureKind::RelaxedDistances};
const ProgramRow Timewalk{"timewalk",
    "Depth-first search over the whole graph, new trees in index order: every vertex is listed "
    "with its discovery time (the D line), its finish time (the F line) and its colour.",
    false, RunDFS, "\nAll dataas follows: \n", PrintGraphDFS, "\nOut of memory: no room for the search.\n",
    "\nToo many vertices: the search clock counts to 2147483647.\n", PictureKind::Times};

const ProgramRow* FindProgram(std::string_view Name)
{
    for (const ProgramRow* Row : {&Netdump, &Heappaths, &Levelwalk, &Relaxpaths, &Timewalk})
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
        return Watchers.Finish(*G, 0);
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
    return Watchers.Finish(*G, 0);
}

namespace {

void Say(ByteSink& Err, std::string_view Text)
{
    Err.Write(Text.data(), Text.size());
}

// The output files that the command line asks for, in the order given to RunFiles, each with
// its sink once they are open.
class OutputFiles {
public:
    explicit OutputFiles(const CommandLine& Line)
    {
        Trace_ = Add("the trace's file", Line.TracePath);
        Dot_ = Add("the picture's file", Line.DotPath);
        Html_ = Add("the page's file", Line.HtmlPath);
    }
    const std::vector<OutputFile>& Files() const { return Files_; }

    // A sink on each file that Files has opened.
    void Open(const RunFiles& Files)
    {
        for (std::size_t I = 0; I < Files_.size(); ++I) Sinks_.emplace_back(Files.OutputFd(I));
    }
    FdSink* Trace() { return Trace_ < Sinks_.size() ? &Sinks_[Trace_] : nullptr; }
    FdSink* Dot() { return Dot_ < Sinks_.size() ? &Sinks_[Dot_] : nullptr; }
    FdSink* Html() { return Html_ < Sinks_.size() ? &Sinks_[Html_] : nullptr; }

    // Closes every file and reports, on a line of its own, each that could not be written whole
    // (what its sink could not write, else what closing it could not keep); true when one could not.
    bool Report(RunFiles& Files, LineSink& Err, std::string_view Name)
    {
        bool Failed = false;
        for (std::size_t I = 0; I < Sinks_.size(); ++I) {
            int Error = Sinks_[I].Error() != 0 ? Sinks_[I].Error() : Files.CloseOutput(I);
            if (Error != 0) Err.WriteOnALine(WriteErrorLine(Name, Files_[I].Path, Error));
            Failed = Failed || Error != 0;
        }
        return Failed;
    }

private:
    static constexpr std::size_t None = SIZE_MAX;

    std::size_t Add(std::string_view Role, const std::string& Path)
    {
        if (Path.empty()) return None;
        Files_.push_back({Role, Path});
        return Files_.size() - 1;
    }

    std::vector<OutputFile> Files_;
    std::vector<FdSink> Sinks_;
    std::size_t Trace_;
    std::size_t Dot_;
    std::size_t Html_;
};

// The run once its files are open: the dialogue, the algorithm and the listing over the
// standard streams and the files, then the report of every output that could not be written.
int RunOnFiles(const ProgramRow& Row, const CommandLine& Line, RunFiles& Files, OutputFiles& Outputs, StandardStreams& Io,
    RunOptions& Options)
{
    Outputs.Open(Files);
    FdSource FileSource(Files.InputFd());
    ByteSource& Source = Line.InputPath.empty() ? Io.In() : FileSource;
    ByteSink& TraceTo = Outputs.Trace() != nullptr ? static_cast<ByteSink&>(*Outputs.Trace()) : Io.Err();
    Options.Quiet = Line.Quiet;
    Options.Dot = Outputs.Dot();
    Options.Format = Line.JsonTrace ? TraceFormat::Json : TraceFormat::Text;
    Options.Page.Sink = Outputs.Html();
    if (Line.Quiet && Io.Shared()) Io.Out().KeepOffLinesOf(&Io.Err());

    int Status = 0;
    {
        // The console and the trace each hold blocks; keep them off the stack.
        std::unique_ptr<WriteBlock> Trace(Line.Trace ? new (std::nothrow) WriteBlock(TraceTo) : nullptr);
        std::unique_ptr<Console> Run(new (std::nothrow) Console(Source, Io.Out(), Io.Err()));
        if (!Run || (Line.Trace && !Trace)) {
            Io.Err().WriteOnALine("Out of memory.\n");
            return 1;
        }
        Run->SetTrace(Trace.get());
        if (Line.Trace && &TraceTo == &Io.Err() && Io.Shared()) Run->SetScreen(&Io.Err().End());
        Status = RunProgram(Row, *Run, Options);
        Run->Flush();
    }
    bool Failed = Io.Out().Error() != 0;
    if (Failed) Io.Err().WriteOnALine(WriteErrorLine(Row.Name, "", Io.Out().Error()));
    // A trace on standard error that could not be written: only the status can say so.
    Failed = (Line.Trace && &TraceTo == &Io.Err() && Io.Err().Error() != 0) || Failed;
    Failed = Outputs.Report(Files, Io.Err(), Row.Name) || Failed;
    return Failed ? 1 : Status;
}

} // namespace

int RunCommand(const ProgramRow& Row, const std::vector<std::string>& Args, ByteSource& In, ByteSink& Out, ByteSink& Err,
    StandardFds Fds)
{
    CommandLine Line = ReadCommandLine(Row.Name, Args);
    if (!Line.Problem.empty()) {
        Say(Err, Line.Problem + "\n" + TryHelp(Row.Name));
        return 2;
    }
    if (Line.Help || Line.Version) {
        std::string Text = Line.Help ? UsageText(Row) : VersionText(Row);
        Out.Write(Text.data(), Text.size());
        if (Out.Error() == 0) return 0;
        Say(Err, WriteErrorLine(Row.Name, "", Out.Error()));
        return 1;
    }
    // The page needs dot, looked for before any file is touched.
    RunOptions Options;
    if (!Line.HtmlPath.empty()) {
        Options.Page.DotPath = FindDot();
        if (Options.Page.DotPath.empty()) {
            Say(Err, std::string(Row.Name) + ": --html needs Graphviz's dot, and there is no dot on PATH\n");
            return 2;
        }
    }
    // Every path is checked before any output is created or emptied (RunFiles.hpp).
    RunFiles Files(Row.Name, Fds);
    OutputFiles Outputs(Line);
    if (std::string Problem = Files.Open(Line.InputPath, Outputs.Files()); !Problem.empty()) {
        Say(Err, Problem);
        return 2;
    }
    StandardStreams Io(In, Out, Err, Fds);
    return RunOnFiles(Row, Line, Files, Outputs, Io, Options);
}

int ProgramMain(const ProgramRow& Row, int Argc, char** Argv)
{
    std::vector<std::string> Args(Argv + (Argc > 0 ? 1 : 0), Argv + Argc);
    FdSource In(STDIN_FILENO);
    FdSink Out(STDOUT_FILENO);
    FdSink Err(STDERR_FILENO);
    return RunCommand(Row, Args, In, Out, Err, StandardFds{STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO});
}

Transcript RunOnText(const ProgramRow& Row, const std::vector<std::string>& Args, std::string_view Input, std::size_t Chunk)
{
    StringSource In(Input, Chunk);
    StringSink Out;
    StringSink Err;
    Transcript Result;
    Result.Status = RunCommand(Row, Args, In, Out, Err);
    Result.Out = std::move(Out.Text);
    Result.Err = std::move(Err.Text);
    return Result;
}

Transcript RunOnText(const ProgramRow& Row, std::string_view Input, std::size_t Chunk)
{
    return RunOnText(Row, {}, Input, Chunk);
}

} // namespace graphs
