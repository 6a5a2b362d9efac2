#include "feed/GraphFeed.hpp"

#include "console/RunFiles.hpp"
#include "feed/ContentFormat.hpp"
#include "feed/FeedGraph.hpp"
#include "feed/FeedInput.hpp"
#include "feed/FeedOptions.hpp"
#include "feed/FeedRead.hpp"
#include "feed/FeedText.hpp"
#include "feed/LineFormat.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#ifndef GRAPHS_VERSION
#define GRAPHS_VERSION "unknown"
#endif

namespace graphs {

using namespace feed;

namespace {

// Writes the --map file (output 0 of Files, open since the start, beside its place): "number id"
// a line. 0, or 1 when it could not be written whole (reported).
int WriteMap(const Options& Opt, const FileNumbering& Vertices, RunFiles& Files, ByteSink& Err)
{
    FdSink Out(Files.OutputFd(0));
    {
        Writer W(Out);
        for (std::size_t N = 0; N < Vertices.VertexCount(); ++N) {
            W.Number(N, ' ');
            Vertices.WriteId(W, N);
            W.Text("\n");
        }
    }
    if (Out.Error() == 0) return 0;
    Say(Err, WriteErrorLine("graphfeed", Opt.Map, Out.Error()));
    return 1;
}

// Puts the map in its place, once the answers are written: 0, or 1 when it could not be kept
// (reported). A run that fails before leaves the map's file as it was.
int KeepMap(const Options& Opt, RunFiles& Files, ByteSink& Err)
{
    const int Closed = Files.CloseOutput(0, true);
    if (Closed == 0) return 0;
    Say(Err, WriteErrorLine("graphfeed", Opt.Map, Closed));
    return 1;
}

std::string LeftOut(std::uint64_t Repeats, std::uint64_t Loops)
{
    std::string Text = "graphfeed: left out ";
    if (Repeats > 0) Text += Plural(Repeats, "repeated edge", "repeated edges");
    if (Repeats > 0 && Loops > 0) Text += " and ";
    if (Loops > 0) Text += Plural(Loops, "undirected self-loop", "undirected self-loops");
    return Text + "\n";
}

// Writes the dialogue's answers: the counts, the two flags, the edges and the source when there
// is one. 0, or 1 when they could not be written whole (reported).
int WriteAnswers(const FeedGraph& Graph, std::uint64_t Vertices, bool Weighted, const std::int32_t* Source, ByteSink& Out,
                 ByteSink& Err)
{
    {
        Writer W(Out);
        W.Number(Vertices, '\n');
        W.Number(Graph.Edges.Size(), '\n');
        W.Number(Graph.Directed() ? 1 : 0, '\n');
        W.Number(Weighted ? 1 : 0, '\n');
        if (Weighted) {
            Graph.Edges.ForEach([&W](const FeedEdge& E) {
                W.Number(E.S, ' ');
                W.Number(E.Des, ' ');
                W.Number(E.W, '\n');
            });
        } else {
            Graph.Edges.ForEach([&W](const FeedEdge& E) {
                W.Number(E.S, ' ');
                W.Number(E.Des, '\n');
            });
    }
    if (Source != nullptr) W.Number(*Source, '\n');
    }
    if (Out.Error() == 0) return 0;
    Say(Err, WriteErrorLine("graphfeed", "", Out.Error()));
    return 1;
}

// An empty file: a graph of no vertices, of the kind the options say (directed by default).
class NoVertices final : public FileNumbering {
public:
    std::uint64_t VertexCount() const override { return 0; }
    bool FindSource(std::string_view, std::int32_t&, std::string& Why) const override
    {
        Why = ", which has none";
        return false;
    }
    void WriteId(Writer&, std::size_t) const override {}
    bool Renumbered(std::string&) const override { return false; }
};

// The start of the file read, its format chosen; 0, or the run's status (reported).
int Prepare(Options& Opt, const std::string& Name, FeedInput& Input, Content& Seen, ByteSink& Err)
{
    std::string Problem;
    switch (Input.Start(Problem)) {
    case FeedInput::Started::Ready: break;
    case FeedInput::Started::NotText: return FileError(Err, Name, 0, Problem);
    case FeedInput::Started::Unreadable: Say(Err, "graphfeed: " + Name + ": " + std::strerror(Input.Error()) + "\n"); return 2;
    case FeedInput::Started::WithoutZlib:
        Say(Err, "graphfeed: this graphfeed was built without gzip: zlib (Debian: zlib1g-dev) was not found when it was built\n");
        return 2;
    }
    Seen = ContentOf(Input.Head(), Input.Whole());
    if (Seen.What == Content::Kind::Empty) return 0;
    Format Kind = Format::Edges;
    if (!ChooseFormat(Opt, Seen, Kind, Problem)) {
        Say(Err, Name + ":" + Problem + "\n");
        return 1;
    }
    const bool Changed = !Opt.Hinted() || Kind != Opt.Kind;
    Opt.Kind = Kind;
    if (const std::string Wrong = Changed ? CheckFormatOptions(Opt) : std::string(); !Wrong.empty()) {
        Say(Err, "graphfeed: " + Wrong + "\nTry 'graphfeed --help'.\n");
        return 2;
    }
    if (!BuiltWith(Kind)) {
        Say(Err, "graphfeed: this graphfeed was built without " + std::string(WithoutLibrary(Kind)) + "\n");
        return 2;
    }
    return 0;
}

int Convert(Options Opt, const std::string& Name, RunFiles& Files, ByteSource& In, ByteSink& Out, ByteSink& Err)
{
    FeedInput Input(In);
    Content Seen;
    if (const int Status = Prepare(Opt, Name, Input, Seen, Err); Status != 0) return Status;
    FeedGraph Graph;
    Read Got;
    if (Seen.What == Content::Kind::Empty) {
        Graph.SetKind(Opt.Directed != Choice::No, Opt.BothWays);
        Got.Vertices = std::make_unique<NoVertices>();
        Got.Weighted = Opt.Weighted == Choice::Yes;
    } else {
        Got = ReadGraph(Opt, Graph, Name, Input, Err);
        if (Got.Status != 0) return Got.Status;
    }
    const FileNumbering& Vertices = *Got.Vertices;
    std::int32_t Source = 0;
    if (std::string Why; Opt.HasSource && !Vertices.FindSource(Opt.Source, Source, Why)) {
        Say(Err, "graphfeed: --source " + Shown(Opt.Source) + " is not a vertex of the graph" + Why + "\n");
        return 1;
    }
    if (!Opt.Map.empty())
        if (const int Status = WriteMap(Opt, Vertices, Files, Err); Status != 0) return Status;
    if (const int Status = WriteAnswers(Graph, Vertices.VertexCount(), Got.Weighted, Opt.HasSource ? &Source : nullptr, Out, Err);
        Status != 0)
        return Status;
    if (!Opt.Map.empty() && KeepMap(Opt, Files, Err) != 0) return 1;
    if (std::string Why; Opt.Map.empty() && Vertices.Renumbered(Why))
        Say(Err, "graphfeed: note: the vertices are numbered 0 to " + std::to_string(Vertices.VertexCount() - 1) +
                     " in the order they first appear, since " + Why + "; --map=FILE lists each one's id\n");
    if (Graph.Repeats > 0 || Graph.Loops > 0) Say(Err, LeftOut(Graph.Repeats, Graph.Loops));
    return 0;
}

// --help or --version: the text on standard output, and a write error reported.
int Answer(std::string_view Text, ByteSink& Out, ByteSink& Err)
{
    Out.Write(Text.data(), Text.size());
    if (Out.Error() == 0) return 0;
    Say(Err, WriteErrorLine("graphfeed", "", Out.Error()));
    return 1;
}

} // namespace

int GraphfeedMain(std::span<const std::string_view> Args, ByteSource& Stdin, ByteSink& Out, ByteSink& Err, StandardFds Fds)
{
    Options Opt;
    std::string Problem;
    switch (ParseOptions(Args, Opt, Problem)) {
    case Request::Help: return Answer(Usage(), Out, Err);
    case Request::Version: return Answer("graphfeed (Graph walks) " GRAPHS_VERSION "\n", Out, Err);
    case Request::Bad: Say(Err, "graphfeed: " + Problem + "\nTry 'graphfeed --help'.\n"); return 2;
    case Request::Convert: break;
    }
    if (Opt.Hinted() && !BuiltWith(Opt.Kind)) {
        Say(Err, "graphfeed: this graphfeed was built without " + std::string(WithoutLibrary(Opt.Kind)) + "\n");
        return 2;
    }

    // The input and the map are checked before the map is created (RunFiles.hpp).
    const bool FromStdin = Opt.File == "-";
    const std::string Name = FromStdin ? "(standard input)" : Opt.File;
    RunFiles Files("graphfeed", Fds);
    std::vector<OutputFile> Outputs;
    if (!Opt.Map.empty()) Outputs.push_back({"the map's file", Opt.Map});
    if (const std::string Refused = Files.Open(FromStdin ? "" : Opt.File, Outputs); !Refused.empty()) {
        Say(Err, Refused);
        return 2;
    }
    FdSource FileInput(Files.InputFd());
    try {
        return Convert(Opt, Name, Files, FromStdin ? Stdin : FileInput, Out, Err);
    } catch (const std::bad_alloc&) {
        Say(Err, "graphfeed: not enough memory to convert " + Name + "\n");
        return 1;
    }
}

} // namespace graphs
