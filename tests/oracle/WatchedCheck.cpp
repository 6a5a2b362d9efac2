#include "WatchedCheck.hpp"

#include "DialogueModel.hpp"
#include "PageCheck.hpp"
#include "watch/PageData.hpp"
#include "ListingReader.hpp"
#include "PictureCheck.hpp"
#include "TraceCheck.hpp"

#include <memory>

namespace graphs::oracle {

Transcript RunWatched(const ProgramRow& Row, std::string_view Input, ByteSink& Trace, ByteSink& Picture, ByteSink* PageData)
{
    StringSource In(Input);
    StringSink Out;
    StringSink Err;
    Transcript Result;
    {
        auto Steps = std::make_unique<WriteBlock>(Trace);
        auto Io = std::make_unique<Console>(In, Out, Err);
        Io->SetTrace(Steps.get());
        RunOptions Options;
        Options.Dot = &Picture;
        Options.Page.Sink = PageData;
        Options.Page.DataOnly = true;
        Result.Status = RunProgram(Row, *Io, Options);
        Io->Flush();
    }
    Result.Out = std::move(Out.Text);
    Result.Err = std::move(Err.Text);
    return Result;
}

Transcript RunWatched(const ProgramRow& Row, std::string_view Input, ByteSink& Trace, ByteSink& Picture)
{
    return RunWatched(Row, Input, Trace, Picture, nullptr);
}

namespace {

// Bytes written to two sinks at once.
class BothSinks final : public ByteSink {
public:
    BothSinks(ByteSink& A, ByteSink& B) : A_(A), B_(B) {}
    void Write(const char* Data, std::size_t Size) override
    {
        A_.Write(Data, Size);
        B_.Write(Data, Size);
    }

private:
    ByteSink& A_;
    ByteSink& B_;
};

// The page's data of the watched run and its text trace, when it was run with a page.
struct PageParts {
    std::string_view Data;
    std::string_view Trace;
};

} // namespace

namespace {

// The watched run (its streams and status in Watched, its trace already through Trace) against
// Plain.
std::string CheckWatchedParts(const ProgramForm& Form, const Dialogue& D, const Transcript& Plain, const Transcript& Watched,
    const TraceLines& Trace, std::string_view Picture, const PageParts* Page = nullptr)
{
    if (Watched.Status != Plain.Status) return "watched, the run ends with another status";
    if (Watched.Out != Plain.Out) return Mismatch("watched, standard output", Watched.Out, Plain.Out);
    if (Watched.Err != Plain.Err) return Mismatch("watched, standard error", Watched.Err, Plain.Err);
    if (std::string Wrong = Trace.Finished(); !Wrong.empty()) return Wrong;

    // How far the run went: the picture comes after a listing or a negative-cycle report.
    bool Cycle = Form.MayFindNegativeCycle && Plain.Err.ends_with("\nNegative cycle in the graph!") && Plain.Status == 0;
    std::size_t Header = Plain.Out.rfind(Form.Header);
    bool Listed = Plain.Status == 0 && Header != std::string::npos;
    if (!Cycle && !Listed) return Picture.empty() ? "" : "a picture without a listing";
    if (Cycle) {
        if (std::string Wrong = CheckCycleLine(D, Trace.CycleLine); !Wrong.empty()) return Wrong;
    } else if (!Trace.CycleLine.empty()) {
        return "a negative cycle in the trace, but none reported";
    }
    // Every search writes its start, timewalk a line for each vertex; netdump writes only what
    // the dialogue was given.
    if (Trace.Empty && (Form.AsksSource || (Form.Vertices == VertexForm::Timed && D.NoOfV > 0))) return "no trace of a run that went through";
    std::string_view Listing = Listed ? std::string_view(Plain.Out).substr(Header + Form.Header.size()) : std::string_view();
    if (std::string Wrong = CheckPicture(Form, D, D.Directed, Listing, Cycle ? Trace.CycleLine : std::string(), Picture); !Wrong.empty())
        return Wrong;
    return Page != nullptr ? CheckPageData(Form, Page->Data, Page->Trace, Listing) : "";
}

} // namespace

std::string CheckWatched(const ProgramRow& Row, std::string_view Input, const Transcript& Plain)
{
    const ProgramForm& Form = *FindForm(Row.Name);
    Dialogue D = ExpectDialogue(Form.AsksSource, CutTokens(Input));
    TraceLines Trace(Form, D.NoOfV);
    StringSink Picture;
    // With a page, unless the graph is beyond one (which the run then reports).
    if (D.NoOfV > MaxPageVertices || D.Edges.size() > MaxPageEdges) {
        Transcript Watched = RunWatched(Row, Input, Trace, Picture);
        return CheckWatchedParts(Form, D, Plain, Watched, Trace, Picture.Text);
    }
    StringSink TraceText;
    BothSinks Traced(Trace, TraceText);
    StringSink PageData;
    Transcript Watched = RunWatched(Row, Input, Traced, Picture, &PageData);
    PageParts Page{PageData.Text, TraceText.Text};
    return CheckWatchedParts(Form, D, Plain, Watched, Trace, Picture.Text, &Page);
}

std::string CheckWatchedRun(const ProgramForm& Form, std::string_view Input, const Transcript& Plain, const Transcript& Watched,
    std::string_view Trace, std::string_view Picture)
{
    Dialogue D = ExpectDialogue(Form.AsksSource, CutTokens(Input));
    TraceLines Lines(Form, D.NoOfV);
    Lines.Write(Trace.data(), Trace.size());
    return CheckWatchedParts(Form, D, Plain, Watched, Lines, Picture);
}

} // namespace graphs::oracle
