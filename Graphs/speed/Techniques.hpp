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
//
// The algorithms' forms are chosen from these where the programs are put together (Programs.cpp);
// the techniques below the model read their own constant.
#pragma once

namespace graphs::technique {

#ifdef GRAPHS_WITHOUT_HEAP_REPAIR
inline constexpr bool HeapRepair = false;
#else
inline constexpr bool HeapRepair = true;
#endif
#ifdef GRAPHS_WITHOUT_HEAP_LOOK_AHEAD
inline constexpr bool HeapLookAhead = false;
#else
inline constexpr bool HeapLookAhead = true;
#endif
#ifdef GRAPHS_WITHOUT_QUEUE_LOOK_AHEAD
inline constexpr bool QueueLookAhead = false;
#else
inline constexpr bool QueueLookAhead = true;
#endif
#ifdef GRAPHS_WITHOUT_PASS_DISTANCES
inline constexpr bool PassDistances = false;
#else
inline constexpr bool PassDistances = true;
#endif
#ifdef GRAPHS_WITHOUT_READ_AHEAD
inline constexpr bool ReadAhead = false;
#else
inline constexpr bool ReadAhead = true;
#endif
#ifdef GRAPHS_WITHOUT_LIST_PREFETCH
inline constexpr bool ListPrefetch = false;
#else
inline constexpr bool ListPrefetch = true;
#endif
#ifdef GRAPHS_WITHOUT_NAME_TABLE
inline constexpr bool NameTable = false;
#else
inline constexpr bool NameTable = true;
#endif
#ifdef GRAPHS_WITHOUT_HUGE_PAGES
inline constexpr bool HugePages = false;
#else
inline constexpr bool HugePages = true;
#endif

} // namespace graphs::technique
