#include "Programs.hpp"

#include "BellmanFord.hpp"
#include "BreadthFirstSearch.hpp"
#include "CommandLine.hpp"
#include "DepthFirstSearch.hpp"
#include "Dialogue.hpp"
#include "Dijkstra.hpp"
#include "Listings.hpp"
#include "Picture.hpp"
#include "Trace.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <new>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace graphs {

namespace {

constexpr std::string_view PathsHeader = "All data are as follows: \n";

// Runs Go with the run's observers: its trace of type Steps when the console has a trace, and its
// picture when it has one; with neither, NullObserver, so that a plain run is the algorithm alone.
// Either way the algorithm is the same code: an observer only observes.
template <typename Steps, typename Search>
auto WithObservers(ProgramRun& Run, Search&& Go)
{
    if (!Run.HasObservers()) return Go(NullObserver{});
    std::optional<Steps> Trace;
    if (Run.Io.Trace() != nullptr) Trace.emplace(Run.Io, Run.G);
    return Go(ObserverPair<Steps, Picture>{Trace ? &*Trace : nullptr, Run.Drawing});
}

Outcome RunDijkstra(ProgramRun& Run)
{
    bool Ran = WithObservers<HeapTrace>(Run, [&](auto Watch) {
        RepairedHeap Q;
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
            DistanceArray D;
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
    std::unique_ptr<Graph> G;
    if (Row.Algorithm == nullptr && Io.Trace() != nullptr) {
        DialogueTrace Steps(Io);
        G = MakeGraph(Io, Steps);
    } else {
        G = MakeGraph(Io);
    }
    if (!G) return 1;
    ProgramRun Run{Io, *G, nullptr, Options};
    if (Row.AsksSource) {
        std::int32_t S = 0;
        if (!AskSourceIndex(Io, *G, S)) return 1;
        Run.Source = G->V[S];
    }
    std::unique_ptr<Picture> Drawing;
    if (Options.Dot != nullptr) {
        try {
            Drawing = std::make_unique<Picture>(*G, Row.Drawn, Row.Name, *Options.Dot);
        } catch (const std::bad_alloc&) {
            Io.Message("\nOut of memory: no room for the picture.\n");
            return 1;
        }
        Run.Drawing = Drawing.get();
    }
    switch (Row.Algorithm != nullptr ? Row.Algorithm(Run) : Outcome::Done) {
    case Outcome::Done:
        break;
    case Outcome::NegativeCycle:
        Io.Message("\nNegative cycle in the graph!");
        if (Drawing) Drawing->Write();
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
    if (Drawing) {
        Io.Flush(); // the listing first, then the picture
        Drawing->Write();
    }
    return 0;
}

namespace {

void Say(ByteSink& Err, std::string_view Text)
{
    Err.Write(Text.data(), Text.size());
}

// A file of the run's own (the input, the trace's file, the picture's file), closed with it.
class RunFile {
public:
    RunFile() = default;
    ~RunFile()
    {
        if (Fd_ >= 0) ::close(Fd_);
    }
    RunFile(const RunFile&) = delete;
    RunFile& operator=(const RunFile&) = delete;

    // Opens Path to read; the reason (an error number) when it cannot be read.
    int OpenToRead(const std::string& Path)
    {
        if (int Error = Open(Path, O_RDONLY); Error != 0) return Error;
        return S_ISDIR(Info_.st_mode) ? EISDIR : 0;
    }
    // Creates Path, or empties it, to write; the reason when it cannot be.
    int Create(const std::string& Path) { return Open(Path, O_WRONLY | O_CREAT | O_TRUNC); }
    // True when this is a regular file and Path names it (by another name too). Devices such as
    // /dev/null may well be named twice.
    bool Is(const std::string& Path) const
    {
        struct stat Other {};
        return Fd_ >= 0 && S_ISREG(Info_.st_mode) && ::stat(Path.c_str(), &Other) == 0 && Other.st_dev == Info_.st_dev &&
               Other.st_ino == Info_.st_ino;
    }
    // Closes the file; the reason when what was written to it could not be kept.
    int Close()
    {
        int Fd = Fd_;
        Fd_ = -1;
        return Fd >= 0 && ::close(Fd) != 0 ? errno : 0;
    }
    int Fd() const { return Fd_; }

private:
    // With a standard stream closed, open would give its number to the file, and the stream's
    // output would go into it: the file takes a number above 2 instead.
    int Open(const std::string& Path, int Flags)
    {
        Fd_ = ::open(Path.c_str(), Flags | O_CLOEXEC, 0666);
        if (Fd_ < 0) return errno;
        if (Fd_ <= STDERR_FILENO) {
            int Above = ::fcntl(Fd_, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
            int Error = errno;
            ::close(Fd_);
            Fd_ = Above;
            if (Fd_ < 0) return Error;
        }
        return ::fstat(Fd_, &Info_) == 0 ? 0 : errno;
    }

    int Fd_ = -1;
    struct stat Info_ {};
};

// Reports a sink that failed, once: "PROGRAM: write error: reason", with the file's name when
// it is not standard output. True when there was an error.
bool ReportWriteError(ByteSink& Err, std::string_view Name, std::string_view Path, int Error)
{
    if (Error == 0) return false;
    std::string Line = std::string(Name) + ": write error";
    if (!Path.empty()) Line += " on '" + std::string(Path) + "'";
    Say(Err, Line + ": " + std::strerror(Error) + "\n");
    return true;
}

} // namespace

int RunCommand(const ProgramRow& Row, const std::vector<std::string>& Args, ByteSource& In, ByteSink& Out, ByteSink& Err)
{
    CommandLine Line = ReadCommandLine(Row.Name, Args);
    if (!Line.Problem.empty()) {
        Say(Err, Line.Problem + "\n" + TryHelp(Row.Name));
        return 2;
    }
    if (Line.Help || Line.Version) {
        std::string Text = Line.Help ? UsageText(Row) : VersionText(Row);
        Out.Write(Text.data(), Text.size());
        return ReportWriteError(Err, Row.Name, "", Out.Error()) ? 1 : 0;
    }

    // The file the run reads, then the ones it writes: all before the first prompt. The input
    // comes first, so that an input that cannot be read leaves no output file emptied, and an
    // output file that is the input, or the other output, is refused before it is emptied.
    RunFile InputFile;
    RunFile TraceFile;
    RunFile DotFile;
    if (!Line.InputPath.empty()) {
        if (int Error = InputFile.OpenToRead(Line.InputPath); Error != 0) {
            Say(Err, std::string(Row.Name) + ": " + Line.InputPath + ": " + std::strerror(Error) + "\n");
            return 2;
        }
    }
    for (auto [File, Path] : {std::pair{&TraceFile, &Line.TracePath}, std::pair{&DotFile, &Line.DotPath}}) {
        if (Path->empty()) continue;
        std::string Clash = InputFile.Is(*Path) ? "the input FILE" : TraceFile.Is(*Path) ? "the trace's file" : "";
        if (!Clash.empty()) {
            Say(Err, std::string(Row.Name) + ": '" + *Path + "' is also " + Clash + "\n" + TryHelp(Row.Name));
            return 2;
        }
        if (int Error = File->Create(*Path); Error != 0) {
            Say(Err, std::string(Row.Name) + ": cannot create '" + *Path + "': " + std::strerror(Error) + "\n" + TryHelp(Row.Name));
            return 2;
        }
    }

    FdSource FileSource(InputFile.Fd());
    FdSink TraceSink(TraceFile.Fd());
    FdSink DotSink(DotFile.Fd());
    ByteSource& Source = Line.InputPath.empty() ? In : FileSource;
    ByteSink& TraceTo = Line.TracePath.empty() ? Err : TraceSink;
    RunOptions Options{Line.Quiet, Line.DotPath.empty() ? nullptr : &DotSink};

    int Status = 0;
    {
        // The console and the trace each hold blocks; keep them off the stack.
        std::unique_ptr<WriteBlock> Trace(Line.Trace ? new (std::nothrow) WriteBlock(TraceTo) : nullptr);
        std::unique_ptr<Console> Io(new (std::nothrow) Console(Source, Out, Err));
        if (!Io || (Line.Trace && !Trace)) {
            Say(Err, "Out of memory.\n");
            return 1;
        }
        Io->SetTrace(Trace.get());
        Status = RunProgram(Row, *Io, Options);
        Io->Flush();
    }
    bool Failed = ReportWriteError(Err, Row.Name, "", Out.Error());
    Failed = ReportWriteError(Err, Row.Name, Line.TracePath, TraceSink.Error() != 0 ? TraceSink.Error() : TraceFile.Close()) || Failed;
    Failed = ReportWriteError(Err, Row.Name, Line.DotPath, DotSink.Error() != 0 ? DotSink.Error() : DotFile.Close()) || Failed;
    return Failed ? 1 : Status;
}

int ProgramMain(const ProgramRow& Row, int Argc, char** Argv)
{
    std::vector<std::string> Args(Argv + (Argc > 0 ? 1 : 0), Argv + Argc);
    FdSource In(STDIN_FILENO);
    FdSink Out(STDOUT_FILENO);
    FdSink Err(STDERR_FILENO);
    return RunCommand(Row, Args, In, Out, Err);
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
