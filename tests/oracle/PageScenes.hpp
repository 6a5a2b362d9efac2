// PageScenes: the page's data (Graphs/watch/PageData.hpp) brought to any step by applying the
// scenes of the steps before it (Graphs/watch/Scene.hpp), as the page's script does: each scene
// says what its step changed, so applying them asks nothing of the algorithm.
// Time: in proportion to the steps applied and what they change.  Memory: the state.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace graphs::oracle {

// What the page shows after a number of steps: the values the listing would show (D, for timewalk
// the discovery time; F; the colour) and the structure's array with its numbers.
struct PageState {
    std::vector<std::int64_t> D;
    std::vector<std::int64_t> F;
    std::vector<char> Color;
    std::vector<std::int64_t> Array;
    std::int64_t Live = -1;
    std::int64_t Front = -1;
    std::int64_t Rear = -1;
    std::string Ending;
};

// The state before the first step of Data, and State taken on by one step's Scene. Both throw
// nlohmann::json::exception when the data lack what they need.
PageState StartState(const nlohmann::json& Data);
void ApplyScene(PageState& State, const nlohmann::json& Scene);

// The state after the first Count steps of Data (all of them when Count is larger).
PageState ApplyScenes(const nlohmann::json& Data, std::size_t Count);

// Row I of the page's table of vertices at State, as its cells: "V%d", then D (and F, for
// timewalk), then the colour (netdump: D alone).
std::vector<std::string> TableRow(const std::string& Program, const PageState& State, std::size_t I);

} // namespace graphs::oracle
