#include "Queue.hpp"

#include <algorithm>
#include <new>

namespace graphs {

std::int32_t Front = -1;
std::int32_t Rear = -1;
std::int32_t MaxSize = 0;

namespace {

// The slot after Slot, counted modulo MaxSize (MaxSize >= 1, -1 <= Slot < MaxSize). Comparing
// with MaxSize - 1 first keeps the sum Slot + 1 inside the range.
std::int32_t NextSlot(std::int32_t Slot)
{
    return Slot >= MaxSize - 1 ? 0 : Slot + 1;
}

} // namespace

void InitializeQ(std::int32_t Max)
{
    Front = -1;
    Rear = -1;
    MaxSize = Max;
}

std::int32_t IsEmptyQ()
{
    return Front == -1 ? 1 : 0;
}

std::int32_t IsFullQ()
{
    if (MaxSize < 1) return 1;
    return NextSlot(Rear) == Front ? 1 : 0;
}

void Enqueue(Console& Io, Vertex** Q, Vertex* V)
{
    if (Q == nullptr) {
        Io.Message("\nNULL Queue was passed.");
        return;
    }
    if (IsFullQ() == 1) {
        Io.Message("\nQueue space cannot exceed than number of vertices!.");
        return;
    }
    if (Front == -1) Front = 0;
    Rear = NextSlot(Rear);
    Q[Rear] = V;
}

Vertex* Dequeue(Vertex** Q)
{
    if (Front == -1 || Q == nullptr) return nullptr;
    Vertex* Taken = Q[Front];
    if (Front == Rear) {
        Front = -1;
        Rear = -1;
    } else {
        Front = NextSlot(Front);
    }
    return Taken;
}

std::int32_t QueueView::Count() const
{
    if (Front == -1 || Q == nullptr || MaxSize < 1) return 0;
    // In 64 bits: Rear - Front + MaxSize can pass the 32-bit range for a queue of 2^30 slots.
    return static_cast<std::int32_t>((std::int64_t{Rear} - Front + MaxSize) % MaxSize + 1);
}

Vertex* QueueView::At(std::int32_t I) const
{
    return Q[(std::int64_t{Front} + I) % MaxSize];
}

std::unique_ptr<Vertex*[]> AllocateQueue(std::int32_t Slots)
{
    return std::unique_ptr<Vertex*[]>(new (std::nothrow) Vertex*[static_cast<std::size_t>(std::max(Slots, std::int32_t{0}))]);
}

} // namespace graphs
