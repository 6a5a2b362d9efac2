#include "storage/HashSet.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>

namespace graphs::test {
namespace {

// Pairs that differ in one end only, pairs with the largest numbers, and enough of them that the
// set doubles many times: every pair added once is there, and only those.
TEST(LinkSet, HoldsEveryPairAddedAndNoOther)
{
    LinkSet Set;
    EXPECT_FALSE(Set.Contains(0, 0));
    Set.Prefetch(3, 4); // on an empty set: no slot to bring in, and nothing changes
    std::set<std::pair<std::int32_t, std::int32_t>> Added;
    std::uint64_t State = 12345;
    for (int I = 0; I < 50000; ++I) {
        State = State * 6364136223846793005u + 1442695040888963407u;
        const auto S = static_cast<std::int32_t>((State >> 33) % 3000);
        const auto D = I % 7 == 0 ? 2147483647 : static_cast<std::int32_t>((State >> 13) % 3000);
        const bool New = Added.insert({S, D}).second;
        EXPECT_EQ(Set.Add(S, D), New) << S << " " << D;
    }
    EXPECT_EQ(Set.Size(), Added.size());
    for (const auto& [S, D] : Added) {
        EXPECT_TRUE(Set.Contains(S, D));
        EXPECT_FALSE(Set.Add(S, D));
    }
    // The reverse of a pair is another pair.
    EXPECT_TRUE(Set.Add(2147483647, 2147483646));
    EXPECT_FALSE(Set.Contains(2147483646, 2147483646));
}

// The table under another kind of slot: the place of a key in a list of its own, as graphfeed's
// ids keep it; keys whose hashes collide still find their own slots after the table doubles.
TEST(ProbeTable, FindsKeysByWhatTheirSlotsHold)
{
    std::vector<std::uint64_t> Keys;
    ProbeTable<std::uint32_t, 0> Table;
    const auto HashOf = [&Keys](std::uint32_t Held) { return Keys[Held - 1] / 4; }; // four keys a hash
    const auto Insert = [&](std::uint64_t Key) {
        if (Table.Crowded(Keys.size())) Table.Grow(HashOf);
        const std::size_t At = Table.Find(Key / 4, [&](std::uint32_t Held) { return Keys[Held - 1] == Key; });
        if (Table[At] != 0) return false;
        Keys.push_back(Key);
        Table[At] = static_cast<std::uint32_t>(Keys.size());
        return true;
    };
    for (std::uint64_t Key = 0; Key < 5000; ++Key) EXPECT_TRUE(Insert(Key * 3));
    for (std::uint64_t Key = 0; Key < 5000; ++Key) EXPECT_FALSE(Insert(Key * 3));
    EXPECT_GE(Table.Capacity() * 7, Keys.size() * 10);
    for (std::uint64_t Key = 0; Key < 15000; ++Key) {
        const std::size_t At = Table.Find(Key / 4, [&](std::uint32_t Held) { return Keys[Held - 1] == Key; });
        EXPECT_EQ(Table[At] != 0, Key % 3 == 0) << Key;
    }
}

} // namespace
} // namespace graphs::test
