// PageWriter: the page of one run (--html): its steps gathered as the run goes, then, after the
// listing, one self-contained HTML file of the picture, the data and the page's script.
//
// Time: that of the steps, of dot's layout and of the page's bytes.  Memory: the steps (at most
// MaxPageStepBytes), the DOT text, the SVG and the page, all in memory until the page is written.
//
// The page (HtmlPage.hpp) holds the picture that dot lays out from the run's page picture
// (Picture.hpp: the graph with room in every label for the values the steps show), every vertex
// and edge with its id, and the page's data (PageData.hpp), whose scenes its script applies to
// show any step. With DataOnly the sink takes the data alone and dot is not run: what the checks
// read without a layout.
#pragma once

#include "console/ByteStreams.hpp"
#include "console/WriteBlock.hpp"
#include "Graph.hpp"
#include "watch/PageData.hpp"
#include "watch/WatchOptions.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace graphs {

class Picture;

class PageWriter {
public:
    // Throws std::bad_alloc when its block cannot be had.
    explicit PageWriter(const PageOptions& Options);

    // The blocks that take the steps' scenes (Scene.hpp) and their text lines (StepLines.hpp);
    // null once the graph is known to be beyond a page (Begin).
    WriteBlock* Scenes() { return Keeping_ ? Block_.get() : nullptr; }
    WriteBlock* Lines() { return Keeping_ ? TextBlock_.get() : nullptr; }

    // After the dialogue (and the source), before the algorithm: the vertices' starting values as
    // Watch shows them; beyond the page's limits nothing more is kept.
    void Begin(const Graph& G, const ProgramWatch& Watch, bool Timed);

    // After the listing (or the negative-cycle report): writes the page of Name's run on G as
    // Watch shows it, with its picture Drawing. Empty when the page is written, else the message
    // saying why it is not.
    std::string Finish(std::string_view Name, const Graph& G, const ProgramWatch& Watch, const Picture& Drawing);

private:
    PageOptions Options_;
    PageSteps Gathered_;
    PageSteps GatheredText_;
    std::unique_ptr<WriteBlock> Block_;
    std::unique_ptr<WriteBlock> TextBlock_;
    bool Keeping_ = true;
    StartingValues Start_;
};

} // namespace graphs
