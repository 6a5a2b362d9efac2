#include "storage/GraphStorage.hpp"

#include <algorithm>
#include <bit>
#include <sys/mman.h>
#include <unistd.h>

namespace graphs {

// ---- blocks and the arena ----------------------------------------------------------------------

namespace {

constexpr std::size_t HugePage = std::size_t{2} << 20;

std::size_t BlockAlignment(std::size_t Bytes, std::size_t Alignment)
{
    return Bytes >= HugePage ? std::max(Alignment, HugePage) : Alignment;
}

// A hint only: nothing depends on whether the system takes it.
void PreferHugePages(void* Block, std::size_t Bytes)
{
    if (Bytes >= HugePage) ::madvise(Block, Bytes / HugePage * HugePage, MADV_HUGEPAGE);
}

// Whether a block of Bytes could ever be held in this machine's memory. A system that promises
// memory it does not have would grant a larger block and end the process later, when the block
// is filled; asking first keeps such a request a refusal.
bool FitsInMemory(std::size_t Bytes)
{
    long Pages = ::sysconf(_SC_PHYS_PAGES);
    long PageSize = ::sysconf(_SC_PAGESIZE);
    if (Pages <= 0 || PageSize <= 0) return true; // unknown: leave it to the allocator
    return Bytes / static_cast<std::size_t>(PageSize) < static_cast<std::size_t>(Pages);
}

} // namespace

void* LargePages::do_allocate(std::size_t Bytes, std::size_t Alignment)
{
    void* Block = ::operator new(Bytes, std::align_val_t{BlockAlignment(Bytes, Alignment)});
    PreferHugePages(Block, Bytes);
    return Block;
}

void LargePages::do_deallocate(void* Block, std::size_t Bytes, std::size_t Alignment)
{
    ::operator delete(Block, std::align_val_t{BlockAlignment(Bytes, Alignment)});
}

bool GraphStorage::TakeVertexBlock(std::int32_t NoOfV)
{
    NoOfV_ = std::max(NoOfV, std::int32_t{0});
    auto Bytes = static_cast<std::size_t>(NoOfV_) * sizeof(VertexSlot);
    if (!FitsInMemory(Bytes)) return false;
    std::size_t Alignment = BlockAlignment(Bytes, alignof(VertexSlot));
    auto* Block = static_cast<VertexSlot*>(::operator new(Bytes, std::align_val_t{Alignment}, std::nothrow));
    if (Block == nullptr) return false;
    PreferHugePages(Block, Bytes);
    Block_ = std::unique_ptr<VertexSlot, FreeSlots>(Block, FreeSlots{Alignment});
    return true;
}

// ---- node runs ---------------------------------------------------------------------------------

namespace {

// The runs of a list: 2 nodes, then two runs of each length 4, 8, 16, ... up to 512, then runs
// of 512 (nodes 0-1, 2-5, 6-9, 10-17, 18-25, 26-41, ...). A list's unused slots, all in its last
// run, stay under half of it; a list of n nodes stands in about 2 log2(n) - 3 runs. Where run R
// begins (its first node's number), how many nodes it holds, and the run that holds node I.
constexpr int FirstRunOf512 = 15; // runs 0-14 hold nodes 0-1017

std::int32_t RunStart(int R)
{
    if (R == 0) return 0;
    if (R >= FirstRunOf512) return 1018 + 512 * (R - FirstRunOf512);
    // Runs 2j - 1 and 2j hold 2^(j+1) nodes each and begin at 2^(j+2) - 6 and 3 * 2^(j+1) - 6.
    std::int32_t Pair = std::int32_t{2} << ((R + 1) / 2);
    return R % 2 == 1 ? 2 * Pair - 6 : 3 * Pair - 6;
}

std::int32_t RunSize(int R)
{
    if (R == 0) return 2;
    return R >= FirstRunOf512 ? 512 : std::int32_t{2} << ((R + 1) / 2);
}

int RunOf(std::int32_t I)
{
    if (I < 2) return 0;
    if (I >= 1018) return FirstRunOf512 + (I - 1018) / 512;
    // I + 6 lies in [2^(j+2), 3 * 2^(j+1)) in run 2j - 1, in [3 * 2^(j+1), 2^(j+3)) in run 2j.
    auto Shifted = static_cast<std::uint32_t>(I + 6);
    int High = std::bit_width(Shifted) - 1; // j + 2
    return 2 * (High - 2) - 1 + (Shifted >= (3u << (High - 1)) ? 1 : 0);
}

} // namespace

void* GraphStorage::NewRun(ListEnd& End)
{
    std::int32_t Run = RunSize(RunOf(End.Length));
    void* Slot = NodeRun(static_cast<std::size_t>(Run));
    End.Room = Run - 1;
    return Slot;
}

// ---- the duplicate indexes ---------------------------------------------------------------------

// Called when the list of S has just reached End.Length >= ShortList nodes, all of them known to
// its index but the tail, and has no bitmap: at ShortList nodes its signature gives way to the
// hash set of pairs; the tail goes into the hash set; or, once the list is long enough that a
// bitmap of all vertices costs at most 8 bytes a node, the whole list moves to a bitmap.
void GraphStorage::IndexLongList(Vertex& S, ListEnd& End)
{
    std::int32_t From = NumberOf(&S);
    auto Words = (static_cast<std::size_t>(NoOfV_) + BitsPerWord - 1) / BitsPerWord;
    if (Words <= static_cast<std::size_t>(End.Length)) {
        auto* Bits = static_cast<std::uint64_t*>(Allocate(Words * sizeof(std::uint64_t), alignof(std::uint64_t)));
        std::fill(Bits, Bits + Words, 0);
        for (const AdjNode* P = S.Adj; P != nullptr; P = P->Next) SetBit(Bits, NumberOf(P->V));
        End.Index = std::bit_cast<std::uint64_t>(Bits);
    } else if (End.Length == ShortList) {
        End.Index = 0;
        for (const AdjNode* P = S.Adj; P != nullptr; P = P->Next) Links_.Add(From, NumberOf(P->V));
    } else {
        Links_.Add(From, NumberOf(End.Tail->V));
    }
}

// ---- prefetching -------------------------------------------------------------------------------

namespace {

// Starts bringing both lines that an object of Bytes (at most 64) bytes at Where may straddle
// into the cache, to be written.
void PrefetchToWrite(const void* Where, std::size_t Bytes)
{
    const char* First = static_cast<const char*>(Where);
    __builtin_prefetch(First, 1);
    __builtin_prefetch(First + Bytes - 1, 1);
}

// Starts bringing the lines of the first Count nodes from First on (at most 8) into the cache.
void PrefetchNodes(const AdjNode* First, std::int32_t Count)
{
    auto From = reinterpret_cast<std::uintptr_t>(First);
    std::uintptr_t Last = From + sizeof(AdjNode) * static_cast<std::size_t>(std::min(Count, 8)) - 1;
    for (std::uintptr_t Line = From & ~std::uintptr_t{63}; Line <= Last; Line += 64)
        __builtin_prefetch(reinterpret_cast<const void*>(Line));
}

} // namespace

void GraphStorage::PrefetchInsertion(std::int32_t From, std::int32_t To) const
{
    const VertexSlot& Slot = Block_.get()[From];
    const ListEnd& End = Slot.End;
    if (End.Tail != nullptr) {
        __builtin_prefetch(&End.Tail->Next, 1);
        if (End.Room > 0) PrefetchToWrite(End.Tail + 1, sizeof(AdjNode));
    }
    if (End.Length < ShortList) {
        if ((End.Index & SignatureBits(To)) == SignatureBits(To)) __builtin_prefetch(Slot.Record.Adj);
    } else if (const std::uint64_t* Bits = BitmapOf(End)) {
        __builtin_prefetch(&Bits[static_cast<std::size_t>(To) / BitsPerWord]);
    } else {
        Links_.Prefetch(From, To);
    }
}

const AdjNode* GraphStorage::ListRun(const Vertex& V, int Run) const
{
    if (RunStart(Run) >= EndOf(V).Length) return nullptr;
    const AdjNode* First = V.Adj;
    // The runs before it are full: the last node of each leads to the next run.
    for (int R = 0; R < Run; ++R) First = First[RunSize(R) - 1].Next;
    return First;
}

void GraphStorage::PrefetchListRun(const Vertex& V, int Run) const
{
    const AdjNode* First = ListRun(V, Run);
    if (First == nullptr) return;
    std::int32_t Length = EndOf(V).Length;
    PrefetchNodes(First, std::min(RunSize(Run), Length - RunStart(Run)));
    if (Run == 0) {
        // The last run is had at once from the tail.
        int Last = RunOf(Length - 1);
        if (Last > 0) PrefetchNodes(EndOf(V).Tail - (Length - 1 - RunStart(Last)), Length - RunStart(Last));
    }
}

} // namespace graphs
