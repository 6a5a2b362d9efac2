// ProgramForms: what the oracle knows of each program's output, one row a program: its header,
// the form of its vertex blocks, the colours it may leave, whether edge blocks follow, whether it
// asks for a source, and what certifies its results.
// Time and Memory: a table of five rows.
//
// The rows are checked against the build's own list of programs (OracleTest), so a program
// added to the build without a row here fails a test.
#pragma once

#include <string_view>

namespace graphs::oracle {

// How a program writes each vertex block.
enum class VertexForm {
    Builder,  // "\nV%d\nD(V%d) = %d\nAdj(V%d) = ", " V%d " per neighbour, "\n" (netdump)
    Weighted, // adds "\nColor = '%c'" before the adjacency line and "(W = %d)" after each neighbour
    Coloured, // adds the colour line, no weights
    Timed,    // "\nD(V%d) = %d\nF(V%d) = %d\nColor = '%c'" with discovery and finish times
};

// What the results of a listing are certified by.
enum class Results {
    Unchecked,             // netdump and timewalk (the times have checks of their own)
    Depths,                // levelwalk
    DistancesIfNonNegative, // heappaths
    DistancesOrCycle,      // relaxpaths
};

struct ProgramForm {
    std::string_view Name;
    std::string_view Header;      // the header line, line feed included
    VertexForm Vertices;
    std::string_view Colours;     // the colours a vertex may show after the run
    bool ListsEdges;              // edge blocks follow the vertex blocks
    bool AsksSource;              // "Enter the source node index: " follows the dialogue
    bool MayFindNegativeCycle;    // "\nNegative cycle in the graph!" on stderr, status 0, no listing
    bool ShowsDepths;             // D is 2000000000 for a white vertex, else below NoOfV
    Results Certified;
};

inline constexpr std::string_view PathsHeader = "All data are as follows: \n";

inline constexpr ProgramForm NetdumpForm{.Name = "netdump", .Header = PathsHeader, .Vertices = VertexForm::Builder, .Colours = "",
    .ListsEdges = true, .AsksSource = false, .MayFindNegativeCycle = false, .ShowsDepths = false, .Certified = Results::Unchecked};
inline constexpr ProgramForm HeappathsForm{.Name = "heappaths", .Header = PathsHeader, .Vertices = VertexForm::Weighted, .Colours = "B",
    .ListsEdges = false, .AsksSource = true, .MayFindNegativeCycle = false, .ShowsDepths = false,
    .Certified = Results::DistancesIfNonNegative};
inline constexpr ProgramForm LevelwalkForm{.Name = "levelwalk", .Header = PathsHeader, .Vertices = VertexForm::Coloured, .Colours = "BW",
    .ListsEdges = true, .AsksSource = true, .MayFindNegativeCycle = false, .ShowsDepths = true, .Certified = Results::Depths};
inline constexpr ProgramForm RelaxpathsForm{.Name = "relaxpaths", .Header = PathsHeader, .Vertices = VertexForm::Weighted, .Colours = "W",
    .ListsEdges = false, .AsksSource = true, .MayFindNegativeCycle = true, .ShowsDepths = false, .Certified = Results::DistancesOrCycle};
inline constexpr ProgramForm TimewalkForm{.Name = "timewalk", .Header = "\nAll dataas follows: \n", .Vertices = VertexForm::Timed,
    .Colours = "B", .ListsEdges = false, .AsksSource = false, .MayFindNegativeCycle = false, .ShowsDepths = false,
    .Certified = Results::Unchecked};

// Every form, in the order of the programs' table.
inline constexpr const ProgramForm* AllForms[] = {&NetdumpForm, &HeappathsForm, &LevelwalkForm, &RelaxpathsForm, &TimewalkForm};

// The form of the program called Name; null when there is none.
const ProgramForm* FindForm(std::string_view Name);

} // namespace graphs::oracle
