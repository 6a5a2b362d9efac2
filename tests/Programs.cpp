#include "Programs.hpp"

#include "GraphBuilder.hpp"

// heappaths header

// levelwalk header

// relaxpaths header

#include "DepthFirstSearch.hpp"

#include <utility>

namespace graphs::test {

Program FindProgram(std::string_view Name)
{
    static constexpr std::pair<std::string_view, Program> Table[] = {
        {"netdump", NetdumpMain},

        // heappaths goes here

        // levelwalk goes here

        // relaxpaths goes here

        {"timewalk", TimewalkMain},
    };
    for (const auto& [Known, Run] : Table)
        if (Known == Name) return Run;
    return nullptr;
}

} // namespace graphs::test
