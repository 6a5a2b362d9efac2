// WatchOptions: how a run is asked to show its steps besides the listing: the trace's format and
// the page.
//
// Time and memory: none (plain records).
#pragma once

#include "console/ByteStreams.hpp"

#include <string>

namespace graphs {

// The trace as text lines, or as JSON Lines with the same values (StepLines.hpp).
enum class TraceFormat { Text, Json };

// The page of a run (PageWriter.hpp).
struct PageOptions {
    ByteSink* Sink = nullptr; // where the page goes; null: no page
    bool DataOnly = false;    // the page's data alone, without a layout
    std::string DotPath;      // the dot that lays the picture out (FindDot)
};

} // namespace graphs
