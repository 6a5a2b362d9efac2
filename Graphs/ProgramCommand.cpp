// ProgramCommand: a program run as a command: its command line read, every file of the run
// checked and opened before any output is made (RunFiles.hpp), the learner's trace read, the run
// itself (RunProgram), then each output put in its place or left as it was, and the write errors
// and the verdict of --check reported. Its functions are declared in Programs.hpp.
// Time and Memory: those of the run; beside it, the check file's lines and 64 KiB of reading.
#include "Programs.hpp"

#include "console/CommandLine.hpp"
#include "console/LineEnds.hpp"
#include "console/RunFiles.hpp"
#include "watch/DotLayout.hpp"
#include "watch/LearnerTrace.hpp"

#include <cerrno>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <unistd.h>

namespace graphs {

namespace {

void Say(ByteSink& Err, std::string_view Text)
{
    Err.Write(Text.data(), Text.size());
}

// Everything the descriptor Fd holds, into Text: 0, or the reason it cannot be read (ENOMEM for
// more than memory holds).
int ReadWhole(int Fd, std::string& Text)
{
    char Block[1 << 16];
    for (;;) {
        ssize_t Got = ::read(Fd, Block, sizeof Block);
        if (Got == 0) return 0;
        if (Got < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        try {
            Text.append(Block, static_cast<std::size_t>(Got));
        } catch (const std::bad_alloc&) {
            return ENOMEM;
        }
    }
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

    // Closes every file, putting each in its place when the run succeeded (Done) and every file
    // was written whole, and reports, on a line of its own, each that could not be written whole
    // (what its sink could not write, else what closing it could not keep); true when one could not.
    bool Report(RunFiles& Files, LineSink& Err, std::string_view Name, bool Done)
    {
        bool Failed = false;
        for (std::size_t I = 0; I < Sinks_.size(); ++I) {
            if (Sinks_[I].Error() == 0) continue;
            Err.WriteOnALine(WriteErrorLine(Name, Files_[I].Path, Sinks_[I].Error()));
            Failed = true;
        }
        bool Keep = Done && !Failed;
        for (std::size_t I = 0; I < Sinks_.size(); ++I) {
            int Error = Files.CloseOutput(I, Keep);
            if (Error == 0 || Sinks_[I].Error() != 0) continue;
            Err.WriteOnALine(WriteErrorLine(Name, Files_[I].Path, Error));
            Failed = true;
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
    // The verdict on a learner's trace, once the run has come to its end.
    if (Options.Check != nullptr && Options.Check->Finished()) {
        Io.Err().WriteOnALine(Options.Check->Report());
        if (!Options.Check->Agrees()) Status = Status == 0 ? 1 : Status;
    }
    bool Failed = Io.Out().Error() != 0;
    if (Failed) Io.Err().WriteOnALine(WriteErrorLine(Row.Name, "", Io.Out().Error()));
    // A trace on standard error that could not be written: only the status can say so.
    Failed = (Line.Trace && &TraceTo == &Io.Err() && Io.Err().Error() != 0) || Failed;
    bool Done = !Failed && (Status == 0 || (Options.Check != nullptr && Options.Check->Finished()));
    Failed = Outputs.Report(Files, Io.Err(), Row.Name, Done) || Failed;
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
    std::vector<ReadFile> Reads;
    if (!Line.CheckPath.empty()) Reads.push_back({"the check file", Line.CheckPath});
    if (std::string Problem = Files.Open(Line.InputPath, Outputs.Files(), Reads); !Problem.empty()) {
        Say(Err, Problem);
        return 2;
    }
    std::optional<LearnerTrace> Learner;
    if (!Line.CheckPath.empty()) {
        std::string Text;
        if (int Error = ReadWhole(Files.ReadFd(0), Text); Error != 0) {
            Say(Err, std::string(Row.Name) + ": " + Line.CheckPath + ": " + (Error == ENOMEM ? "too large to read" : std::strerror(Error)) + "\n");
            return 2;
        }
        Learner.emplace(Line.CheckPath, Text);
        Options.Check = &*Learner;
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
