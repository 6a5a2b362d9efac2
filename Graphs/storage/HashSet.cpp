#include "storage/HashSet.hpp"

namespace graphs {

namespace {

std::uint64_t PairKey(std::int32_t Source, std::int32_t Neighbour)
{
    return (std::uint64_t{static_cast<std::uint32_t>(Source)} << 32) | static_cast<std::uint32_t>(Neighbour);
}

// A key is its own hash: Fibonacci hashing spreads it over the table.
std::uint64_t KeyHash(std::uint64_t Key)
{
    return Key;
}

} // namespace

// Out of line: it runs a few dozen times in a table's life, and Add, which runs for every pair
// of a long list, stays small without it.
[[gnu::noinline]] void LinkSet::Grow()
{
    Table_.Grow(KeyHash);
}

void LinkSet::Prefetch(std::int32_t Source, std::int32_t Neighbour) const
{
    Table_.Prefetch(PairKey(Source, Neighbour));
}

bool LinkSet::Contains(std::int32_t Source, std::int32_t Neighbour) const
{
    if (Table_.Capacity() == 0) return false;
    const std::uint64_t Key = PairKey(Source, Neighbour);
    return Table_[Table_.Find(Key, [Key](std::uint64_t Held) { return Held == Key; })] == Key;
}

bool LinkSet::Add(std::int32_t Source, std::int32_t Neighbour)
{
    const std::uint64_t Key = PairKey(Source, Neighbour);
    const auto IsKey = [Key](std::uint64_t Held) { return Held == Key; };
    std::size_t At = 0;
    if (Table_.Capacity() != 0) {
        At = Table_.Find(Key, IsKey);
        if (Table_[At] == Key) return false;
    }
    if (Table_.Crowded(Count_)) {
        Grow();
        At = Table_.Find(Key, IsKey);
    }
    Table_[At] = Key;
    ++Count_;
    return true;
}

} // namespace graphs
