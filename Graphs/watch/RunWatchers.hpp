// RunWatchers: what watches one run besides its listing: the lines of the trace and of the page
// (StepLines.hpp), the picture (Picture.hpp) and the page (PageWriter.hpp); set up before the
// dialogue and once the source is known, written out after the listing.
//
// Time: nothing for a plain run (no watcher is made); else that of the watchers themselves.
// Memory: the picture's arrays, the page's steps; none for a plain run.
#pragma once

#include "console/Console.hpp"
#include "Graph.hpp"
#include "watch/StepLines.hpp"

#include <memory>
#include <optional>

namespace graphs {

class PageWriter;
class Picture;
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
    // The dialogue; netdump's traced (to the trace and the page) when it is watched.
    std::unique_ptr<Graph> ReadGraph();
    // Once Run's graph and source are known: its lines and its picture. False (after the message)
    // without memory for them.
    bool Watch(ProgramRun& Run);
    // After the listing (or the negative-cycle report): the picture, then the page. Gives Status,
    // or 1 when the page could not be written (after the message saying why).
    int Finish(const Graph& G, int Status);

private:
    const ProgramRow& Row_;
    Console& Io_;
    const RunOptions& Options_;
    std::unique_ptr<PageWriter> Page_;
    std::unique_ptr<Picture> Drawing_;
    std::optional<StepWriter> Lines_;
};

} // namespace graphs
