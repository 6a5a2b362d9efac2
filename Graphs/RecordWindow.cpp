#include "RecordWindow.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <sys/mman.h>

namespace graphs {

namespace {

constexpr std::size_t Step = std::size_t{2} << 20; // memory is taken 2 MiB at a time

// Where windows are sought: from 32 TiB up, far below where the system places mappings of its
// own choosing (just under the stack, downwards), so that a window is rarely in the way of one.
constexpr std::uintptr_t FirstPlace = std::uintptr_t{1} << 45;
constexpr int Places = 256;

// Address space of Bytes at exactly Where, or null; Full is set to false when the system refused
// for want of address space rather than because Where was taken.
std::byte* ReserveAt(std::uintptr_t Where, std::size_t Bytes, bool& Full)
{
    void* Hint = reinterpret_cast<void*>(Where);
    void* Got = ::mmap(Hint, Bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_FIXED_NOREPLACE, -1, 0);
    if (Got == MAP_FAILED) {
        if (errno == ENOMEM) Full = false;
        return nullptr;
    }
    if (Got != Hint) { // a system that takes the place as a mere hint
        ::munmap(Got, Bytes);
        return nullptr;
    }
    return static_cast<std::byte*>(Got);
}

} // namespace

RecordWindow::~RecordWindow()
{
    if (Start_ == nullptr) return;
    ::munmap(Start_, Nodes_.Reserved);
    ::munmap(Start_ + EdgeHalf, Edges_.Reserved);
}

void RecordWindow::Open(std::byte* VertexBlock)
{
    // Both halves whole when the address space is there, else as much of each as can be had.
    for (std::size_t Size = EdgeHalf; Size >= Step; Size /= 2) {
        for (int I = 0; I < Places; ++I) {
            std::uintptr_t Where = FirstPlace + static_cast<std::uintptr_t>(I) * WindowBytes;
            bool Room = true;
            std::byte* Nodes = ReserveAt(Where, Size, Room);
            std::byte* Edges = Nodes != nullptr ? ReserveAt(Where + EdgeHalf, Size, Room) : nullptr;
            if (Edges != nullptr) {
                Start_ = Nodes;
                Nodes_.Reserved = Size;
                Edges_.Reserved = Size;
                // The header stands where node 0 would, so that no node has the place of null.
                *static_cast<WindowHeader*>(Take(Nodes_, 0, RecordBytes)) = WindowHeader{VertexBlock};
                return;
            }
            if (Nodes != nullptr) ::munmap(Nodes, Size);
            if (!Room) break; // the system is out of address space: try smaller halves
        }
    }
    throw std::bad_alloc();
}

void* RecordWindow::Take(Half& H, std::size_t Offset, std::size_t Bytes)
{
    if (Bytes > H.Reserved - H.Used) throw std::bad_alloc();
    std::size_t Needed = H.Used + Bytes;
    if (Needed > H.Committed) {
        std::size_t To = std::min((Needed + Step - 1) / Step * Step, H.Reserved);
        std::byte* From = Start_ + Offset + H.Committed;
        if (::mprotect(From, To - H.Committed, PROT_READ | PROT_WRITE) != 0) throw std::bad_alloc();
        // Huge pages once a half outgrows its first step; a small graph keeps small pages.
        if (H.Committed >= Step) ::madvise(From, To - H.Committed, MADV_HUGEPAGE);
        H.Committed = To;
    }
    return Hand(H, Offset, Bytes);
}

void* RecordWindow::TakeNodesSlowly(std::size_t Count, std::byte* VertexBlock)
{
    if (Start_ == nullptr) Open(VertexBlock);
    // A NodeRef holds a node's place in 32 bits.
    if (Count > std::size_t{UINT32_MAX} - Nodes_.Used / RecordBytes) throw std::bad_alloc();
    return Take(Nodes_, 0, Count * RecordBytes);
}

void* RecordWindow::TakeEdgeSlowly(std::byte* VertexBlock)
{
    if (Start_ == nullptr) Open(VertexBlock);
    return Take(Edges_, EdgeHalf, RecordBytes);
}

Edge* RecordWindow::FirstEdge() const
{
    return Start_ == nullptr ? nullptr : std::launder(reinterpret_cast<Edge*>(Start_ + EdgeHalf));
}

} // namespace graphs
