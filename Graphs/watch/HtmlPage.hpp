// HtmlPage: the page of a run as one self-contained HTML file: its template, style and script
// (the files under Graphs/watch/page, built into the program), the picture as inline SVG and the data.
//
// Time and memory: in proportion to the page's bytes; nothing is kept.
//
// The page needs nothing from elsewhere: no network, no font, no script or style of another file.
// Its script reads the data from the element "run-data" and replays the steps (page-replay.js,
// page-draw.js and page-controls.js, in that order, in one script element).
#pragma once

#include "console/ByteStreams.hpp"
#include "console/WriteBlock.hpp"

#include <string_view>

namespace graphs {

// Writes the page of Program's run to Out: Svg is dot's output (its XML prologue is left out),
// Trace the text trace (a line a step, each line a link to its step), Data the page's data
// (PageData.hpp).
void WriteHtmlPage(WriteBlock& Out, std::string_view Program, std::string_view Svg, std::string_view Trace, std::string_view Data);

} // namespace graphs
