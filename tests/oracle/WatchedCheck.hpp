// WatchedCheck: a program run with its trace, its picture and its page's data on, checked against
// the plain run of the same input: the same bytes on both streams and the same status; the trace
// whole lines that name only vertices of the graph (TraceCheck.hpp), a negative cycle reported
// named in it; the picture as PictureCheck.hpp checks it; the page's data as PageCheck.hpp checks
// them (a graph beyond a page runs without one).
// Time: one more run of the program, and the checks in proportion to its output.
// Memory: the run's output and picture, the trace a line at a time.
#pragma once

#include "console/Console.hpp"
#include "ProgramForms.hpp"
#include "Programs.hpp"

#include <string>
#include <string_view>

namespace graphs::oracle {

// The run of Row on Input as RunProgram makes it, over in-memory streams, with its trace written
// to Trace and its picture to Picture.
Transcript RunWatched(const ProgramRow& Row, std::string_view Input, ByteSink& Trace, ByteSink& Picture);
// The same with the page's data (no layout) written to PageData, null for none.
Transcript RunWatched(const ProgramRow& Row, std::string_view Input, ByteSink& Trace, ByteSink& Picture, ByteSink* PageData);

// Runs the program of Row watched on Input and checks that run against Plain, the run of the same
// input without options, as above. Empty when all is well, else what is wrong.
std::string CheckWatched(const ProgramRow& Row, std::string_view Input, const Transcript& Plain);

// The same check of a watched run already made: Watched its streams and status, Trace and
// Picture what it wrote.
std::string CheckWatchedRun(const ProgramForm& Form, std::string_view Input, const Transcript& Plain, const Transcript& Watched,
    std::string_view Trace, std::string_view Picture);

} // namespace graphs::oracle
