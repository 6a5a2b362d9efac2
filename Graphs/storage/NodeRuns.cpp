#include "storage/NodeRuns.hpp"

#include <algorithm>
#include <bit>

namespace graphs {

namespace {

// Starts bringing the lines of the first Count nodes from First on (at most 8) into the cache.
void PrefetchNodes(const AdjNode* First, std::int32_t Count)
{
    const AdjNode* Last = First + std::min(Count, 8) - 1;
    for (const AdjNode* Node = First; Node <= Last; Node += 5) __builtin_prefetch(Node);
    __builtin_prefetch(Last);
}

} // namespace

const AdjNode* NodeRuns::ListRun(const AdjNode* Head, std::int32_t Length, int Run)
{
    if (RunStart(Run) >= Length) return nullptr;
    const AdjNode* First = Head;
    // The runs before it are full: the last node of each leads to the next run.
    for (int R = 0; R < Run; ++R) First = First[RunSize(R) - 1].Next;
    return First;
}

void NodeRuns::PrefetchListRun(const AdjNode* Head, const ListEnd& End, int Run)
{
    const AdjNode* First = ListRun(Head, End.Length, Run);
    if (First == nullptr) return;
    PrefetchNodes(First, std::min(RunSize(Run), End.Length - RunStart(Run)));
    int Last = RunOf(End.Length - 1);
    if (Run == 0 && Last > 0) {
        const AdjNode* Tail = NodeRef(End.Tail);
        PrefetchNodes(Tail - (End.Length - 1 - RunStart(Last)), End.Length - RunStart(Last));
    }
}

} // namespace graphs
