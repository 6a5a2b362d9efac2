// Techniques: every speed technique of the programs by name, and whether this build has it. All
// are on; a build for the benchmark turns one off (cmake -DGRAPHS_WITHOUT=NAME, bench/run --off
// NAME), so that bench/run can show what each one pays. None changes a byte of any program.
// Time and Memory: none; these are constants.
//
//   heap-repair       the heap repaired after each extraction (HeapRepair.hpp), not rebuilt
//   heap-look-ahead   the heap's hints of the next tops (HeapLookAhead.hpp)
//   queue-look-ahead  the queue's hints of the vertices a few turns on (QueueLookAhead.hpp)
//   pass-distances    Bellman-Ford's distances in an array by number (PassDistances.hpp)
//   read-ahead        the dialogue's edges read ahead in the input block (EdgeReadAhead.hpp)
//   list-prefetch     the listing's lists brought in a few vertices ahead (ListPrefetch.hpp)
//   name-table        a small graph's vertex numbers formatted once (NameTable.hpp)
//   huge-pages        large record blocks offered for huge pages (RecordBlocks.cpp)
//   four-digit-decimal  numbers written four digits at a time (Decimal.hpp), not by to_chars
//
// The algorithms' forms are chosen from these where the programs are put together (Programs.cpp);
// the techniques below the model read their own constant.
#pragma once

#include <array>
#include <string_view>

// The technique a build leaves out, by name; none when empty.
#ifndef GRAPHS_WITHOUT
#define GRAPHS_WITHOUT ""
#endif

namespace graphs::technique {

inline constexpr std::array<std::string_view, 9> Names = {"heap-repair", "heap-look-ahead", "queue-look-ahead",
    "pass-distances", "read-ahead", "list-prefetch", "name-table", "huge-pages", "four-digit-decimal"};
inline constexpr std::string_view Without = GRAPHS_WITHOUT;

constexpr bool Known(std::string_view Name)
{
    for (std::string_view Each : Names)
        if (Each == Name) return true;
    return false;
}
static_assert(Without.empty() || Known(Without), "GRAPHS_WITHOUT names no technique of this list");

// Whether this build has the technique Name.
constexpr bool On(std::string_view Name)
{
    return Name != Without;
}

inline constexpr bool HeapRepair = On("heap-repair");
inline constexpr bool HeapLookAhead = On("heap-look-ahead");
inline constexpr bool QueueLookAhead = On("queue-look-ahead");
inline constexpr bool PassDistances = On("pass-distances");
inline constexpr bool ReadAhead = On("read-ahead");
inline constexpr bool ListPrefetch = On("list-prefetch");
inline constexpr bool NameTable = On("name-table");
inline constexpr bool HugePages = On("huge-pages");
inline constexpr bool FourDigitDecimal = On("four-digit-decimal");

} // namespace graphs::technique
