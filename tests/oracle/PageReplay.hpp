// PageReplay: the page's data (Graphs/watch/PageData.hpp) replayed to the values of the vertices after
// any number of steps, as the page's script replays it (Graphs/watch/page/page-replay.js): the two must agree
// on what each event does, and the checks hold both to the listing.
// Time: in proportion to the steps replayed and the vertices.  Memory: the vertices' values.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace graphs::oracle {

// The values the listing would show: D (timewalk: the discovery time), F (timewalk), the colour.
struct PageState {
    std::vector<std::int64_t> D;
    std::vector<std::int64_t> F;
    std::vector<char> Color;
};

// The state after the first Count steps of Data (all of them when Count is larger). Throws
// nlohmann::json::exception when the data lacks what an event needs.
PageState ReplayPage(const nlohmann::json& Data, std::size_t Count);

// Row I of the page's table of vertices at State, as its cells: "V%d", then D (and F, for
// timewalk), then the colour (netdump: D alone).
std::vector<std::string> TableRow(const std::string& Program, const PageState& State, std::size_t I);

} // namespace graphs::oracle
