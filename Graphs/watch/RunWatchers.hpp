// RunWatchers: what watches one run besides its listing: the program's watch (ProgramWatch.hpp)
// and where its lines go (the trace, the page, the comparison with a learner's trace), the
// picture (Picture.hpp) and the page (PageWriter.hpp); set up before the dialogue and once the
// source is known, written out after the listing.
//
// Time: nothing for a plain run (no watcher is made); else that of the watchers themselves.
// Memory: the watch's arrays, the page's steps; none for a plain run.
#pragma once

#include "console/Console.hpp"
#include "Graph.hpp"
#include "watch/StepLines.hpp"

#include <memory>
#include <optional>

namespace graphs {

class DialogueWatch;
class PageWriter;
class Picture;
class ProgramWatch;
struct ProgramRow;
struct ProgramRun;
struct RunOptions;

class RunWatchers {
public:
    RunWatchers(const ProgramRow& Row, Console& Io, const RunOptions& Options);
    ~RunWatchers();
    RunWatchers(const RunWatchers&) = delete;
    RunWatchers& operator=(const RunWatchers&) = delete;

    // The page's gathering, before the dialogue; false (after the message) without memory for it.
    bool Prepare();
    // The dialogue; netdump's watched (its lines to the trace, the page and the comparison) when
    // anything watches it.
    std::unique_ptr<Graph> ReadGraph();
    // Once Run's graph and source are known: its watch, the run's first record, the page's
    // starting values and the picture. False (after the message) without memory for them.
    bool Watch(ProgramRun& Run);
    // After the listing, or the negative-cycle report (Cycle): the run's last record, then the
    // picture, then the page. Gives Status, or 1 when the page could not be written (after the
    // message saying why).
    int Finish(const Graph& G, int Status, bool Cycle);

private:
    // The lines' writer, when anything takes lines: the trace, the page or the comparison.
    StepWriter* Lines();

    const ProgramRow& Row_;
    Console& Io_;
    const RunOptions& Options_;
    std::unique_ptr<PageWriter> Page_;
    std::unique_ptr<Picture> Drawing_;
    std::optional<StepWriter> Lines_;
    std::unique_ptr<ProgramWatch> Watch_;
};

} // namespace graphs
