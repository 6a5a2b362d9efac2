#include "storage/RecordBlocks.hpp"

#include "speed/Techniques.hpp"

#include <sys/mman.h>
#include <unistd.h>

namespace graphs {

std::uint32_t BlockTable::Enter(void* const* Blocks, std::uint32_t Count)
{
    // First fit from where the last search ended, then once from the start.
    for (int Round = 0; Round < 2; ++Round) {
        std::uint32_t Run = 0;
        for (std::uint32_t E = Round == 0 ? Next_ : 1; E < Entries; ++E) {
            Run = Blocks_[E] == nullptr ? Run + 1 : 0;
            if (Run < Count) continue;
            std::uint32_t First = E + 1 - Count;
            for (std::uint32_t K = 0; K < Count; ++K) Blocks_[First + K] = Blocks[K];
            Next_ = E + 1;
            return First;
        }
    }
    return 0;
}

void BlockTable::Release(std::uint32_t First, std::uint32_t Count)
{
    for (std::uint32_t K = 0; K < Count; ++K) Blocks_[First + K] = nullptr;
    Next_ = std::min(Next_, First);
}

namespace {

constexpr std::size_t HugePage = std::size_t{2} << 20;

std::size_t Alignment(std::size_t Bytes)
{
    return Bytes >= HugePage ? HugePage : alignof(std::max_align_t);
}

} // namespace

void* TakeBlockBytes(std::size_t Bytes)
{
    void* Block = ::operator new(Bytes, std::align_val_t{Alignment(Bytes)});
#ifdef MADV_HUGEPAGE
    // A hint only: nothing depends on whether the system takes it.
    if (technique::HugePages && Bytes >= HugePage) ::madvise(Block, Bytes / HugePage * HugePage, MADV_HUGEPAGE);
#endif
    return Block;
}

void GiveBlockBytes(void* Block, std::size_t Bytes) noexcept
{
    ::operator delete(Block, std::align_val_t{Alignment(Bytes)});
}

bool FitsInMemory(std::size_t Bytes)
{
    long Pages = ::sysconf(_SC_PHYS_PAGES);
    long PageSize = ::sysconf(_SC_PAGESIZE);
    if (Pages <= 0 || PageSize <= 0) return true; // unknown: leave it to the allocator
    return Bytes / static_cast<std::size_t>(PageSize) < static_cast<std::size_t>(Pages);
}

} // namespace graphs
