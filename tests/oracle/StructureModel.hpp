// StructureModel: the heap and the queue as their definitions make them, run over the events of a
// page's steps, to hold what the page shows at every step to what the program must have held.
// Time: the heap O(V) a rebuild, the queue O(1) an event.  Memory: the structures, 16 bytes a vertex.
//
// The heap: every vertex in order of its number, built by sifting down from Root(HeapSize) to 0;
// an extraction swaps the top with the last live entry and shrinks the live part, with no sift; a
// lowering changes the key alone; each heap line after a round rebuilds the live part. The keys are
// the distances the steps give. The queue: a circular array of as many slots as there are
// vertices, Front and Rear -1 when it is empty, an Enqueue at Rear + 1 (slot 0 into an empty
// queue), a Dequeue at Front. Both are written here afresh, from their definitions, not from the
// program's code.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace graphs::oracle {

// The structure after a step: the heap's whole array and its live count, or the queue from Front
// to Rear with Front and Rear; Known is false where there is none (before it is made, and for the
// programs without one).
struct ModelStructure {
    bool Known = false;
    std::vector<std::int64_t> Array;
    std::int64_t Live = -1;
    std::int64_t Front = -1;
    std::int64_t Rear = -1;
    std::vector<std::int64_t> Keys; // the heap's keys, by vertex
};

// The structure after each step of the page's data Data (the entry I after step I + 1). Throws
// nlohmann::json::exception when the data lack what an event needs.
std::vector<ModelStructure> ModelStructures(const nlohmann::json& Data);

// Every step's structure as the page's scenes give it against the model: empty when all agree,
// else the first step that differs and how.
std::string CheckStructures(const nlohmann::json& Data);

} // namespace graphs::oracle
