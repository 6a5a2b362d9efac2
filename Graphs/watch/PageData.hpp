// PageData: what the page of a run carries besides its picture: the program's shape (its
// summary, pseudocode, structure and table), the graph, the values of every vertex before the
// algorithm, and the scene of every step, as one JSON object.
//
// Time: in proportion to the vertices, the edges and the steps.  Memory: the steps' bytes (at
// most MaxPageStepBytes) and a copy of the starting values, some 40 bytes a vertex.
//
// The object, written on one line by WritePageData:
//
//   {"program":"heappaths","version":"1.2.0","directed":true,"weighted":true,"source":0,
//    "marker":2000000000,"summary":"...","pseudocode":["...",...],"structure":"heap",
//    "columns":["D","Color"],"slots":5,
//    "vertices":[{"v":0,"d":0,"shown":"0","f":0,"fshown":"0","color":"W","out":false},...],
//    "edges":[{"edge":1,"s":0,"des":1,"w":4,"look":"plain"},...],   (in the order entered, from 1)
//    "steps":[{"line":2,"says":"...",...},...]}                         (the scenes, Scene.hpp)
//
// "source" is null for netdump and timewalk. The vertices' values are those the listing would
// show before the first step; applying the scenes of the first N steps to them gives the state
// after step N, as the program held it, and after the last step the listing's values.
//
// Limits: a page is for a graph one can look at. Above MaxPageVertices vertices or MaxPageEdges
// edges the picture is unreadable and dot's layout takes too long (on random graphs of 200
// vertices and 800 edges, 4 s with straight edges; with curved ones, 100 vertices and 400 edges
// take a minute), so the page is not written;
// the steps are kept only up to MaxPageStepBytes (a dialogue can refuse edges without end), and
// beyond that the page is not written either.
#pragma once

#include "console/ByteStreams.hpp"
#include "console/WriteBlock.hpp"
#include "Graph.hpp"
#include "watch/ProgramWatch.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace graphs {

inline constexpr std::int32_t MaxPageVertices = 200;
inline constexpr std::size_t MaxPageEdges = 800;
inline constexpr std::size_t MaxPageStepBytes = std::size_t{16} << 20;

// The steps of a page as they are written, up to MaxPageStepBytes; past that it keeps nothing
// more and says so.
class PageSteps final : public ByteSink {
public:
    void Write(const char* Data, std::size_t Size) override;
    bool Overflowed() const { return Overflowed_; }
    const std::string& Text() const { return Text_; }

private:
    std::string Text_;
    bool Overflowed_ = false;
};

// The values of the vertices before the algorithm, as the listing would show them, and as the
// picture shows them.
struct StartingValues {
    std::vector<std::int32_t> D;
    std::vector<std::int32_t> F;
    std::vector<char> Color;
    std::vector<std::string> Shown;
};

// The values of G's vertices as they stand; Timed: D is the discovery time, F the finish time.
StartingValues TakeStartingValues(const Graph& G, const ProgramWatch& Watch, bool Timed);

// Why a page cannot be written for G and its steps: empty when it can.
std::string PageRefusal(const Graph& G, const PageSteps& Steps);

// The page's data for the run of the program Name on G as Watch shows it, whose scenes are the
// JSON lines Scenes, to Out.
void WritePageData(WriteBlock& Out, std::string_view Name, const Graph& G, const ProgramWatch& Watch, const StartingValues& Start,
    std::string_view Scenes);

} // namespace graphs
