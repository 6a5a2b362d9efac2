#include "watch/PageWriter.hpp"

#include "watch/DotLayout.hpp"
#include "watch/HtmlPage.hpp"
#include "watch/Picture.hpp"

namespace graphs {

namespace {

// Above this many edges dot lays the picture out quickly (DotLayout.hpp).
constexpr std::size_t QuickLayoutEdges = 150;

} // namespace

PageWriter::PageWriter(const PageOptions& Options)
    : Options_(Options), Block_(std::make_unique<WriteBlock>(Gathered_)), TextBlock_(std::make_unique<WriteBlock>(GatheredText_))
{
}

void PageWriter::Begin(const Graph& G, const ProgramWatch& Watch, bool Timed)
{
    if (!PageRefusal(G, Gathered_).empty()) {
        Keeping_ = false;
        return;
    }
    Start_ = TakeStartingValues(G, Watch, Timed);
}

std::string PageWriter::Finish(std::string_view Name, const Graph& G, const ProgramWatch& Watch, const Picture& Drawing)
{
    Block_->Flush();
    TextBlock_->Flush();
    if (std::string Why = PageRefusal(G, Gathered_.Overflowed() ? Gathered_ : GatheredText_); !Why.empty()) return Why;
    StringSink Data;
    {
        auto Out = std::make_unique<WriteBlock>(Data);
        WritePageData(*Out, Name, G, Watch, Start_, Gathered_.Text());
    }
    if (Options_.DataOnly) {
        Options_.Sink->Write(Data.Text.data(), Data.Text.size());
        return {};
    }
    StringSink Dot;
    Drawing.Write(Dot, true);
    Layout Laid = RunDot(Options_.DotPath, Dot.Text, G.E.size() > QuickLayoutEdges);
    if (!Laid.Done) return "\nNo page: " + Laid.Problem + "\n";
    auto Out = std::make_unique<WriteBlock>(*Options_.Sink);
    WriteHtmlPage(*Out, Name, Laid.Svg, GatheredText_.Text(), Data.Text);
    return {};
}

} // namespace graphs
