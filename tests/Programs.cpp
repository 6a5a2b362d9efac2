/*
 * Maps a command name to its entry point by scanning a fixed table of five pairs for an exact,
 * case-sensitive match, so a test can call the program as a function.
 */
#include "Programs.hpp"

#include "BellmanFord.hpp"
#include "BreadthFirstSearch.hpp"
#include "DepthFirstSearch.hpp"
#include "Dijkstra.hpp"
#include "GraphBuilder.hpp"

#include <utility>

namespace graphs::test {

Program FindProgram(std::string_view Name)
{
    static constexpr std::pair<std::string_view, Program> Table[] = {
        {"netdump", NetdumpMain},
        {"heappaths", HeappathsMain},
        {"levelwalk", LevelwalkMain},
        {"relaxpaths", RelaxpathsMain},
        {"timewalk", TimewalkMain},
    };
    for (const auto& [Known, Run] : Table)
        if (Known == Name) return Run;
    return nullptr;
}

} // namespace graphs::test
