#include "feed/GraphFeed.hpp"

#include "feed/CourseFormat.hpp"
#include "feed/DimacsFormat.hpp"
#include "feed/EdgeListFormat.hpp"
#include "feed/FeedGraph.hpp"
#include "feed/FeedOptions.hpp"
#include "feed/FeedText.hpp"
#include "feed/MatrixMarketFormat.hpp"
#include "console/RunFiles.hpp"
#if GRAPHS_HAVE_CGRAPH
#include "feed/DotFormat.hpp"
#endif
#if GRAPHS_HAVE_IGRAPH
#include "feed/IgraphFormats.hpp"
#endif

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

void Say(ByteSink& Err, const std::string& Text)
{
    Err.Write(Text.data(), Text.size());
}

int LineError(ByteSink& Err, const std::string& Name, std::uint64_t Line, const std::string& What)
{
    Say(Err, Name + ":" + std::to_string(Line) + ": " + What + "\n");
    return 1;
}

// Writes the --map file (output 0 of Files, open since the start): "number id" a line. 0, or 1
// when it could not be written whole (reported).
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
    const int Closed = Files.CloseOutput(0);
    const int Failure = Out.Error() != 0 ? Out.Error() : Closed;
    if (Failure == 0) return 0;
    Say(Err, WriteErrorLine("graphfeed", Opt.Map, Failure));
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

// What the reader of a file leaves for the answers.
struct Read {
    int Status = 0; // 0: read; else the run's status, reported
    std::unique_ptr<FileNumbering> Vertices;
    bool Weighted = false;
};

// Reads a line format: every line through Reader's Line, then its End.
template <typename Reader> Read ReadLines(Reader& Format, const std::string& Name, ByteSource& In, ByteSink& Err)
{
    Read Got;
    LineReader Lines(In);
    const auto IsComment = [&Format](std::string_view Start, std::uint64_t Number) { return Format.IsComment(Start, Number); };
    for (;;) {
        std::string_view Text;
        const LineReader::Result Next = Lines.Next(Text, IsComment);
        if (Next == LineReader::Result::End) break;
        if (Next == LineReader::Result::Failed) {
            Say(Err, "graphfeed: " + Name + ": " + std::strerror(In.Error()) + "\n");
            Got.Status = 2;
            return Got;
        }
        if (Next == LineReader::Result::TooLong) {
            Got.Status = LineError(Err, Name, Lines.Number(), "the line is longer than " + std::to_string(ReadBlock - 1) + " bytes");
            return Got;
        }
        // A carriage return ends a line only before its line feed; with anything after it, the
        // file's lines end in carriage returns alone, and reading on would run them together.
        if (const std::size_t Return = Text.find('\r');
            Return != std::string_view::npos && Text.find_first_not_of(" \t\r\v\f", Return) != std::string_view::npos) {
            Got.Status = LineError(Err, Name, Lines.Number(), "a carriage return inside the line: lines must end with a line feed");
            return Got;
        }
        if (!Format.Line(Text, Lines.Number())) {
            Got.Status = LineError(Err, Name, Format.ErrorLine, Format.Error);
            return Got;
        }
    }
    if (!Format.End(std::max<std::uint64_t>(Lines.Number(), 1))) Got.Status = LineError(Err, Name, Format.ErrorLine, Format.Error);
    Got.Weighted = Format.Weighted;
    return Got;
}

template <typename Reader> Read ReadLinesWith(const Options& Opt, FeedGraph& Graph, const std::string& Name, ByteSource& In, ByteSink& Err)
{
    auto Format = std::make_unique<Reader>(Opt, Graph);
    Read Got = ReadLines(*Format, Name, In, Err);
    Got.Vertices = std::move(Format);
    return Got;
}

// The error of a library's reader: "FILE:LINE: what", or "FILE: what" when it names no line.
[[maybe_unused]] int LibraryError(ByteSink& Err, const std::string& Name, std::uint64_t Line, const std::string& What)
{
    if (Line != 0) return LineError(Err, Name, Line, What);
    Say(Err, Name + ": " + What + "\n");
    return 1;
}

// The whole input, for the libraries, which read from memory.
bool ReadAll(ByteSource& In, std::string& Text)
{
    for (;;) {
        const std::size_t Had = Text.size();
        Text.resize(Had + ReadBlock);
        const std::size_t Got = In.Read(Text.data() + Had, ReadBlock);
        Text.resize(Had + Got);
        if (Got == 0) return In.Error() == 0;
    }
}

// The library that reads a format, for the message of a graphfeed built without it.
std::string_view WithoutLibrary(Format Kind)
{
    switch (Kind) {
    case Format::Dot: return "DOT: Graphviz's cgraph library (Debian: libgraphviz-dev) was not found when it was built";
    case Format::Graphml: return "GraphML: the igraph library (Debian: libigraph-dev) was not found when it was built";
    case Format::Gml: return "GML: the igraph library (Debian: libigraph-dev) was not found when it was built";
    case Format::Pajek: return "Pajek: the igraph library (Debian: libigraph-dev) was not found when it was built";
    default: return {};
    }
}

bool BuiltWith(Format Kind)
{
    if (Kind == Format::Dot) return GRAPHS_HAVE_CGRAPH != 0;
    if (ReadByLibrary(Kind)) return GRAPHS_HAVE_IGRAPH != 0;
    return true;
}

Read ReadWithLibrary(const Options& Opt, FeedGraph& Graph, const std::string& Name, ByteSource& In, ByteSink& Err)
{
    Read Got;
    std::string Text;
    if (!ReadAll(In, Text)) {
        Say(Err, "graphfeed: " + Name + ": " + std::strerror(In.Error()) + "\n");
        Got.Status = 2;
        return Got;
    }
#if GRAPHS_HAVE_CGRAPH
    if (Opt.Kind == Format::Dot) {
        auto Dot = std::make_unique<DotFormat>(Opt, Graph);
        if (!Dot->Read(Text)) Got.Status = LibraryError(Err, Name, Dot->ErrorLine, Dot->Error);
        Got.Weighted = Dot->Weighted;
        Got.Vertices = std::move(Dot);
        return Got;
    }
#endif
#if GRAPHS_HAVE_IGRAPH
    auto Igraph = std::make_unique<IgraphFormats>(Opt, Graph);
    const bool Done = Igraph->Read(Text, Opt.Kind);
    for (std::size_t K = 0; K < Igraph->Notes.size(); ++K)
        LibraryError(Err, Name, Igraph->NoteLines[K], "note: " + Igraph->Notes[K]);
    if (!Done) Got.Status = LibraryError(Err, Name, Igraph->ErrorLine, Igraph->Error);
    Got.Weighted = Igraph->Weighted;
    Got.Vertices = std::move(Igraph);
#else
    (void)Opt, (void)Graph;
    Got.Status = 2; // not reached: BuiltWith turned the format away
#endif
    return Got;
}

Read ReadGraph(const Options& Opt, FeedGraph& Graph, const std::string& Name, ByteSource& In, ByteSink& Err)
{
    switch (Opt.Kind) {
    case Format::Edges: return ReadLinesWith<EdgeListFormat>(Opt, Graph, Name, In, Err);
    case Format::Course: return ReadLinesWith<CourseFormat>(Opt, Graph, Name, In, Err);
    case Format::Dimacs: return ReadLinesWith<DimacsFormat>(Opt, Graph, Name, In, Err);
    case Format::Mtx: return ReadLinesWith<MatrixMarketFormat>(Opt, Graph, Name, In, Err);
    default: return ReadWithLibrary(Opt, Graph, Name, In, Err);
    }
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

int Convert(const Options& Opt, const std::string& Name, RunFiles& Files, ByteSource& In, ByteSink& Out, ByteSink& Err)
{
    FeedGraph Graph;
    const Read Got = ReadGraph(Opt, Graph, Name, In, Err);
    if (Got.Status != 0) return Got.Status;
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
    if (!BuiltWith(Opt.Kind)) {
        Say(Err, "graphfeed: this graphfeed was built without " + std::string(WithoutLibrary(Opt.Kind)) + "\n");
        return 2;
    }

    // The input and the map are checked before the map is created or emptied (RunFiles.hpp).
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
