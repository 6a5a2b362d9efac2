#include "feed/FeedRead.hpp"

#include "feed/CourseFormat.hpp"
#include "feed/DimacsFormat.hpp"
#include "feed/EdgeListFormat.hpp"
#include "feed/FeedText.hpp"
#include "feed/MatrixMarketFormat.hpp"
#if GRAPHS_HAVE_CGRAPH
#include "feed/DotFormat.hpp"
#endif
#if GRAPHS_HAVE_IGRAPH
#include "feed/IgraphFormats.hpp"
#include "feed/PajekFormat.hpp"
#endif

#include <algorithm>
#include <cstring>

namespace graphs::feed {

namespace {

// A read of the file that failed: the input's own problem (compressed data that cannot be
// unpacked: status 1), or the system's reason (status 2).
int ReadFailed(ByteSink& Err, const std::string& Name, const FeedInput& In)
{
    if (const std::string Problem = In.Problem(); !Problem.empty()) return FileError(Err, Name, 0, Problem);
    Say(Err, "graphfeed: " + Name + ": " + std::strerror(In.Error()) + "\n");
    return 2;
}

// Reads a line format: every line through Reader's Line, then its End.
template <typename Reader> Read ReadLines(Reader& Format, const std::string& Name, FeedInput& In, ByteSink& Err)
{
    Read Got;
    LineReader Lines(In);
    const auto IsComment = [&Format](std::string_view Start, std::uint64_t Number) { return Format.IsComment(Start, Number); };
    for (;;) {
        std::string_view Text;
        const LineReader::Result Next = Lines.Next(Text, IsComment);
        if (Next == LineReader::Result::End) break;
        if (Next == LineReader::Result::Failed) {
            Got.Status = ReadFailed(Err, Name, In);
            return Got;
        }
        if (Next == LineReader::Result::TooLong) {
            Got.Status = FileError(Err, Name, Lines.Number(), "the line is longer than " + std::to_string(ReadBlock - 1) + " bytes");
            return Got;
        }
        // A carriage return ends a line only before its line feed; with anything after it, the
        // file's lines end in carriage returns alone, and reading on would run them together.
        if (const std::size_t Return = Text.find('\r');
            Return != std::string_view::npos && Text.find_first_not_of(" \t\r\v\f", Return) != std::string_view::npos) {
            Got.Status = FileError(Err, Name, Lines.Number(), "a carriage return inside the line: lines must end with a line feed");
            return Got;
        }
        if (!Format.Line(Text, Lines.Number())) {
            Got.Status = FileError(Err, Name, Format.ErrorLine, Format.Error);
            return Got;
        }
    }
    if (!Format.End(std::max<std::uint64_t>(Lines.Number(), 1))) Got.Status = FileError(Err, Name, Format.ErrorLine, Format.Error);
    Got.Weighted = Format.Weighted;
    return Got;
}

template <typename Reader> Read ReadLinesWith(const Options& Opt, FeedGraph& Graph, const std::string& Name, FeedInput& In, ByteSink& Err)
{
    auto Format = std::make_unique<Reader>(Opt, Graph);
    Read Got = ReadLines(*Format, Name, In, Err);
    Got.Vertices = std::move(Format);
    return Got;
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

// The notes and the outcome of a library's reader, said; the reader handed on.
template <typename Reader> Read Finish(std::unique_ptr<Reader> Format, bool Done, const std::string& Name, ByteSink& Err)
{
    Read Got;
    for (std::size_t K = 0; K < Format->Notes.size(); ++K) FileError(Err, Name, Format->NoteLines[K], "note: " + Format->Notes[K]);
    if (!Done) Got.Status = FileError(Err, Name, Format->ErrorLine, Format->Error);
    Got.Weighted = Format->Weighted;
    Got.Vertices = std::move(Format);
    return Got;
}

Read ReadWithLibrary(const Options& Opt, FeedGraph& Graph, const std::string& Name, FeedInput& In, ByteSink& Err)
{
    Read Got;
    std::string Text;
    if (!ReadAll(In, Text)) {
        Got.Status = ReadFailed(Err, Name, In);
        return Got;
    }
#if GRAPHS_HAVE_CGRAPH
    if (Opt.Kind == Format::Dot) {
        auto Dot = std::make_unique<DotFormat>(Opt, Graph);
        const bool Done = Dot->Read(Text);
        return Finish(std::move(Dot), Done, Name, Err);
    }
#endif
#if GRAPHS_HAVE_IGRAPH
    if (Opt.Kind == Format::Pajek) {
        auto Pajek = std::make_unique<PajekFormat>(Opt, Graph);
        const bool Done = Pajek->Read(Text);
        return Finish(std::move(Pajek), Done, Name, Err);
    }
    auto Igraph = std::make_unique<IgraphFormats>(Opt, Graph);
    const bool Done = Igraph->Read(Text, Opt.Kind);
    return Finish(std::move(Igraph), Done, Name, Err);
#else
    (void)Opt, (void)Graph;
    Got.Status = 2; // not reached: BuiltWith turned the format away
    return Got;
#endif
}

} // namespace

void Say(ByteSink& Err, const std::string& Text)
{
    Err.Write(Text.data(), Text.size());
}

int FileError(ByteSink& Err, const std::string& Name, std::uint64_t Line, const std::string& What)
{
    std::string Text = Name;
    if (Line != 0) Text.append(":").append(std::to_string(Line));
    Say(Err, Text.append(": ").append(What).append("\n"));
    return 1;
}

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

Read ReadGraph(const Options& Opt, FeedGraph& Graph, const std::string& Name, FeedInput& In, ByteSink& Err)
{
    switch (Opt.Kind) {
    case Format::Edges: return ReadLinesWith<EdgeListFormat>(Opt, Graph, Name, In, Err);
    case Format::Course: return ReadLinesWith<CourseFormat>(Opt, Graph, Name, In, Err);
    case Format::Dimacs: return ReadLinesWith<DimacsFormat>(Opt, Graph, Name, In, Err);
    case Format::Mtx: return ReadLinesWith<MatrixMarketFormat>(Opt, Graph, Name, In, Err);
    default: return ReadWithLibrary(Opt, Graph, Name, In, Err);
    }
}

} // namespace graphs::feed
