// RunRecords: the first and the last record of a JSON trace, which stand around its steps: what
// was run on which graph, and what it came to.
// Time: in proportion to the vertices and edges.  Memory: none.
//
//   {"event":"run","program":"heappaths","version":"1.2.0","vertices":3,"directed":true,
//    "weighted":true,"edges":[{"edge":1,"s":0,"des":1,"w":4},...],"source":0}
//   ... the steps, each {"step":N,"event":...} (StepLines.hpp) ...
//   {"event":"result","program":"heappaths","ending":"listing",
//    "vertices":[{"v":0,"d":0,"color":"B"},...],"tree":[...],"cycle":null}
//
// Neither record is a step: neither has a "step", and the text trace has no line for them. The
// run record comes before the first step: netdump's edges are the steps themselves, so its
// "edges" is null there and its result record lists them. "source" is null for netdump and
// timewalk. The result's vertices carry the fields the listing prints (netdump: d; timewalk: d,
// the discovery time, and f; the others d and color), whatever the ending: "listing", or "cycle"
// when relaxpaths reports a negative cycle instead (the values then as the passes left them).
// "tree" gives each vertex the vertex and the edge its value came from (null for none); "cycle"
// the negative cycle's edges, vertices and weight, or null.
#pragma once

#include "Graph.hpp"
#include "watch/ProgramWatch.hpp"

#include <string_view>

namespace graphs {

class WriteBlock;

// The run of Program on G from Source (null: none); EdgesLater: the edges are still to come.
void WriteRunRecord(WriteBlock& Out, std::string_view Program, const Graph& G, const Vertex* Source, bool EdgesLater);

// The result of the run of Program on G, as Watch saw it; Ending is "listing" or "cycle".
void WriteResultRecord(WriteBlock& Out, std::string_view Program, const Graph& G, const ProgramWatch& Watch, std::string_view Ending);

} // namespace graphs
