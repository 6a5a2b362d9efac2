#include "storage/RecordWindow.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <sys/mman.h>
#include <sys/resource.h>

namespace graphs {

namespace {

constexpr std::size_t Step = std::size_t{2} << 20; // memory is taken 2 MiB at a time

// Where a window taken step by step is placed: from 32 TiB up, far below where the system places
// mappings of its own choosing (just under the stack, downwards), so that the address space after
// its last step stays free for the next.
constexpr std::uintptr_t FirstPlace = std::uintptr_t{1} << 45;
constexpr int Places = 256;

// The nodes a NodeRef can tell apart: places 1 .. 2^32 - 1, the header at place 0.
constexpr std::size_t MostNodeBytes = (std::size_t{1} << 32) * RecordBytes;

// Address space of Bytes at exactly Where, or null; Room is set to false when the system refused
// for want of address space rather than because Where was taken.
std::byte* ReserveAt(std::uintptr_t Where, std::size_t Bytes, bool& Room)
{
    void* Hint = reinterpret_cast<void*>(Where);
    void* Got = ::mmap(Hint, Bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_FIXED_NOREPLACE, -1, 0);
    if (Got == MAP_FAILED) {
        if (errno == ENOMEM) Room = false;
        return nullptr;
    }
    if (Got != Hint) { // a system that takes the place as a mere hint
        ::munmap(Got, Bytes);
        return nullptr;
    }
    return static_cast<std::byte*>(Got);
}

// The first Size bytes of both halves of a window at one of the places, or null.
std::byte* ReserveHalves(std::size_t Size, bool& Room)
{
    for (int I = 0; I < Places && Room; ++I) {
        std::uintptr_t Where = FirstPlace + static_cast<std::uintptr_t>(I) * WindowBytes;
        std::byte* Nodes = ReserveAt(Where, Size, Room);
        if (Nodes == nullptr) continue;
        if (ReserveAt(Where + EdgeHalf, Size, Room) != nullptr) return Nodes;
        ::munmap(Nodes, Size);
    }
    return nullptr;
}

// A whole window where the system chooses: twice its size, trimmed to the aligned part.
std::byte* ReserveAnywhere()
{
    void* Got = ::mmap(nullptr, 2 * WindowBytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (Got == MAP_FAILED) return nullptr;
    auto From = reinterpret_cast<std::uintptr_t>(Got);
    std::uintptr_t Start = (From + WindowBytes - 1) & ~std::uintptr_t{WindowBytes - 1};
    if (Start > From) ::munmap(Got, Start - From);
    ::munmap(reinterpret_cast<void*>(Start + WindowBytes), From + 2 * WindowBytes - Start - WindowBytes);
    return reinterpret_cast<std::byte*>(Start);
}

// Whether the process runs under a limit of address space, which a whole window would eat into.
bool AddressSpaceLimited()
{
    struct rlimit Limit{};
    return ::getrlimit(RLIMIT_AS, &Limit) == 0 && Limit.rlim_cur != RLIM_INFINITY;
}

} // namespace

RecordWindow::~RecordWindow()
{
    if (Start_ == nullptr) return;
    ::munmap(Start_, Nodes_.Reserved);
    if (Edges_.Reserved > 0) ::munmap(Start_ + EdgeHalf, Edges_.Reserved);
}

void RecordWindow::Open(std::byte* VertexBlock)
{
    std::byte* Start = AddressSpaceLimited() ? nullptr : ReserveAnywhere();
    std::size_t Size = EdgeHalf;
    if (Start == nullptr) {
        // Under a limit of address space (ulimit -v), or short of it: the window is taken a step
        // at a time as the records fill it, so that it holds no more address space than memory.
        Size = Step;
        bool Room = true;
        Start = ReserveHalves(Size, Room);
        if (Start == nullptr) throw std::bad_alloc();
        ::munmap(Start + EdgeHalf, Size);
    }
    // The header stands where node 0 would, so that no node has the place of null.
    if (::mprotect(Start, Step, PROT_READ | PROT_WRITE) != 0) {
        ::munmap(Start, Size);
        if (Size == EdgeHalf) ::munmap(Start + EdgeHalf, Size);
        throw std::bad_alloc();
    }
    new (Start) WindowHeader{VertexBlock};
    Start_ = Start;
    // A NodeRef holds a node's place in 32 bits.
    Nodes_ = Half{RecordBytes, Step, MostNodeBytes, Size};
    Edges_ = Half{0, 0, EdgeHalf, Size == EdgeHalf ? Size : 0};
}

void* RecordWindow::Take(Half& H, std::size_t Offset, std::size_t Bytes)
{
    if (Bytes > H.Limit - H.Used) throw std::bad_alloc();
    std::size_t Needed = H.Used + Bytes;
    if (Needed > H.Committed) {
        std::size_t To = std::min((Needed + Step - 1) / Step * Step, H.Limit);
        std::byte* From = Start_ + Offset + H.Committed;
        std::size_t Length = To - H.Committed;
        if (To <= H.Reserved) {
            if (::mprotect(From, Length, PROT_READ | PROT_WRITE) != 0) throw std::bad_alloc();
        } else {
            // A window taken step by step: the next step right after the last.
            void* Got = ::mmap(From, Length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
            if (Got == MAP_FAILED) throw std::bad_alloc();
            if (Got != From) {
                ::munmap(Got, Length);
                throw std::bad_alloc();
            }
            H.Reserved = To;
        }
        // Huge pages are asked for once a half outgrows its first step, not for a small graph.
        if (H.Committed >= Step) ::madvise(From, Length, MADV_HUGEPAGE);
        H.Committed = To;
    }
    return Hand(H, Offset, Bytes);
}

void* RecordWindow::TakeNodesSlowly(std::size_t Count, std::byte* VertexBlock)
{
    if (Start_ == nullptr) Open(VertexBlock);
    if (Count > Nodes_.Limit / RecordBytes) throw std::bad_alloc();
    return Take(Nodes_, 0, Count * RecordBytes);
}

void* RecordWindow::TakeEdgeSlowly(std::byte* VertexBlock)
{
    if (Start_ == nullptr) Open(VertexBlock);
    return Take(Edges_, EdgeHalf, RecordBytes);
}

} // namespace graphs
