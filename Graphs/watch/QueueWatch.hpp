// QueueWatch: levelwalk watched: the breadth-first search's steps as trace lines, sentences and
// scenes, the picture's looks and the page's pseudocode.
// Time: a step costs in proportion to what it writes: a queue line (after the start and each
// round) the queue's entries, as does the scene of every step that moves the queue.
// Memory: the edge index (ProgramWatch.hpp).
//
// The lines, on the worked example (event names in brackets):
//
//   start: source V0, D 0, P none                                                   [start]
//     queue: V0 (Front 0, Rear 0)                                                   [queue]
//   round 1: take V0                                                                 [take]
//     reach V1: D 1, P V0                                                           [reach]
//     V0 already reached (grey): not queued again                                    [seen]
//     queue: V1, V2 (Front 1, Rear 2)                                               [queue]
//
// The queue is shown from Front to Rear, with Front and Rear as the program holds them (-1 when
// the queue is empty); the page also shows every slot of its array with the vertex the slot
// holds, those outside Front .. Rear still holding what was read from them. In JSON the take and reach lines also carry the queue as they leave it
// ("queue", "front", "rear"), and every neighbour names its edge ("edge").
#pragma once

#include "BreadthFirstSearch.hpp"
#include "watch/ProgramWatch.hpp"

#include <cstdint>
#include <vector>

namespace graphs {

class QueueWatch final : public ProgramWatch {
public:
    // Steps: where the lines go, null when only the picture is wanted. Throws std::bad_alloc.
    QueueWatch(StepWriter* Steps, const Graph& G) : ProgramWatch(&G), Steps_(Steps), Edges_(G) {}

    void operator()(const SearchStarted& E);
    void operator()(const TakenFromQueue& E);
    void operator()(const VertexReached& E);
    void operator()(const NeighbourSeen& E);
    void operator()(const StepFinished& E);

    std::string_view Legend() const override;
    LabelValues Labels() const override { return LabelValues::D; }
    bool ShowsWeights() const override { return false; }
    const Vertex* Source() const override { return Source_; }
    bool Unreached(const Vertex& V) const override { return V.Color == 'W'; }
    EdgeLook LookOf(std::size_t K) const override;
    PageShape Shape() const override;
    void WriteResultFields(WriteBlock& Out) const override;

private:
    // The queue under Key in JSON alone, and in the scene.
    void QueueFields(StepLine& L, const QueueView& Queue, bool InText);

    // The vertex each slot of the queue's array holds, as the Enqueues wrote them (-1 for a slot
    // never written): a slot keeps its vertex after the Dequeue until an Enqueue writes over it.
    void Held(StepLine& L, const QueueView& Queue, std::int32_t V);

    StepWriter* Steps_;
    mutable EdgeIndex Edges_; // made when first asked (the result record asks while the watch is const)
    const Vertex* Source_ = nullptr;
    std::int32_t Round_ = 0;
    std::vector<std::int32_t> Slots_;
};

} // namespace graphs
