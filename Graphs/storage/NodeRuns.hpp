// NodeRuns: where the nodes of each adjacency list stand: side by side, in runs that grow with
// the list, taken from the graph's blocks of nodes (RecordBlocks.hpp).
// Time: a node's slot is found in constant time; a run is found from the runs before it, a read
// of the last node of each.  Memory: 12 bytes a node; the slots left unused stay under half of
// a list's last run (about 6 bytes an edge with ten edges a vertex).
//
// A list's runs hold 2 nodes, then two runs of each length 4, 8, 16, ... up to 512, then runs of
// 512 (nodes 0-1, 2-5, 6-9, 10-17, 18-25, 26-41, ...), so a walk touches few cache lines, and the
// next run is a list's fresh room only once the last is full. Each run is found from the one
// before without a walk (ListRun), which lets a walk ahead bring a list in run by run.
#pragma once

#include "Graph.hpp"
#include "storage/RecordBlocks.hpp"

#include <array>
#include <bit>
#include <cstdint>

namespace graphs {

// The bookkeeping of one adjacency list beside the records (GraphStorage.hpp).
struct ListEnd {
    std::uint32_t Head;  // the id of the first node (as Vertex::Adj); 0 while the list is empty
    std::uint32_t Tail;  // the id of the last node; 0 while the list is empty
    std::int32_t Length; // nodes in the list
    // What the duplicate test looks in (DuplicateIndex.hpp).
    std::uint64_t Index;
};

// The geometry of a list's runs.
struct RunGeometry {
    // Where run R begins (its first node's number), how many nodes it holds, where it ends, and
    // the run that holds node I.
    static constexpr int FirstRunOf512 = 15; // runs 0-14 hold nodes 0-1017
    static constexpr std::int32_t RunStart(int R)
    {
        if (R == 0) return 0;
        if (R >= FirstRunOf512) return 1018 + 512 * (R - FirstRunOf512);
        // Runs 2j - 1 and 2j hold 2^(j+1) nodes each and begin at 2^(j+2) - 6 and 3 * 2^(j+1) - 6.
        std::int32_t Pair = std::int32_t{2} << ((R + 1) / 2);
        return R % 2 == 1 ? 2 * Pair - 6 : 3 * Pair - 6;
    }
    static constexpr std::int32_t RunSize(int R)
    {
        if (R == 0) return 2;
        return R >= FirstRunOf512 ? 512 : std::int32_t{2} << ((R + 1) / 2);
    }
    static constexpr std::int32_t RunEnd(int R) { return RunStart(R) + RunSize(R); }
    static constexpr int RunOf(std::int32_t I)
    {
        if (I < 2) return 0;
        if (I >= 1018) return FirstRunOf512 + (I - 1018) / 512;
        // I + 6 lies in [2^(j+2), 3 * 2^(j+1)) in run 2j - 1, in [3 * 2^(j+1), 2^(j+3)) in run 2j.
        auto Shifted = static_cast<std::uint32_t>(I + 6);
        int High = std::bit_width(Shifted) - 1; // j + 2
        return 2 * (High - 2) - 1 + (Shifted >= (3u << (High - 1)) ? 1 : 0);
    }
};

// Bit N set where a run below node 1018 ends (2, 6, 10, 18, 26, 42, ...).
inline constexpr std::array<std::uint64_t, 16> RunEnds = [] {
    std::array<std::uint64_t, 16> Ends{};
    for (int R = 0; R < RunGeometry::FirstRunOf512; ++R) {
        std::int32_t End = RunGeometry::RunEnd(R);
        Ends[static_cast<std::size_t>(End / 64)] |= std::uint64_t{1} << (End % 64);
    }
    return Ends;
}();

class NodeRuns : public RunGeometry {
public:
    // Where the next node of the list whose bookkeeping is End goes: right after its tail while
    // the tail's run has room, else the first slot of a new run. Throws std::bad_alloc.
    RecordPool<AdjNode>::Room NextSlot(const ListEnd& End)
    {
        if (End.Length > 0 && !FillsRun(End.Length)) {
            std::uint32_t Id = End.Tail + 1;
            return {static_cast<AdjNode*>(NodeRef(End.Tail)) + 1, Id};
        }
        return Pool_.Take(static_cast<std::uint32_t>(RunSize(RunOf(End.Length))));
    }

    // Room for a node in no list (MakeAdjNode).
    RecordPool<AdjNode>::Room Loose() { return Pool_.Take(1); }

    // The first node of run Run (from 0) of the list that begins at Head and holds Length nodes,
    // null when the list is shorter.
    static const AdjNode* ListRun(const AdjNode* Head, std::int32_t Length, int Run);

    // A hint for a walk of that list a little later: starts bringing the first 8 nodes of run
    // Run into the cache, and with run 0 also those of the last run, had from the tail. The runs
    // before Run are read to find it, so an earlier call for each of them should have brought
    // them in. Changes nothing.
    static void PrefetchListRun(const AdjNode* Head, const ListEnd& End, int Run);

    // Whether a list of Length (> 0) nodes fills its last run, so that its next node starts one.
    static bool FillsRun(std::int32_t Length)
    {
        if (Length >= 1018) return (Length - 1018) % 512 == 0;
        return (RunEnds[static_cast<std::size_t>(Length) / 64] >> (Length % 64)) & 1u;
    }

private:
    RecordPool<AdjNode> Pool_;
};

} // namespace graphs
