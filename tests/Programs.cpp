#include "Programs.hpp"

#include "GraphBuilder.hpp"

// heappaths header

#include "BreadthFirstSearch.hpp"

// relaxpaths header

// timewalk header

#include <utility>

namespace graphs::test {

Program FindProgram(std::string_view Name)
{
    static constexpr std::pair<std::string_view, Program> Table[] = {
        {"netdump", NetdumpMain},

        // heappaths goes here

        {"levelwalk", LevelwalkMain},

        // relaxpaths goes here

        // timewalk goes here
    };
    for (const auto& [Known, Run] : Table)
        if (Known == Name) return Run;
    return nullptr;
}

} // namespace graphs::test
