/*
 * Runs one table of 32-bit sums through both CanRelax, which only answers, and Relax, which also
 * stores the lowered value, so the two must agree on each row. The rows lead from plain sums to
 * the edges of the range: a sum above it does not lower, and one below it is stored as the least
 * value.
 */
#include "PathSums.hpp"

#include <gtest/gtest.h>

namespace graphs {
namespace {

constexpr std::int32_t Max = 2147483647;
// Written as a subtraction because 2147483648 does not fit an int.
constexpr std::int32_t Min = -2147483647 - 1;
constexpr std::int32_t Marker = 2000000000;

struct SumCase {
    const char* Name;
    std::int32_t Target;
    std::int32_t From;
    std::int32_t W;
    bool Lowers;
    // The target afterwards; equal to Target where Lowers is false.
    std::int32_t After;
    friend void PrintTo(const SumCase& C, std::ostream* Out)
    {
        *Out << "D " << C.Target << " against " << C.From << " + " << C.W << (C.Lowers ? ": lowered to " : ": stays ") << C.After;
    }
};

class SumTable : public testing::TestWithParam<SumCase> {};

TEST_P(SumTable, RelaxAndCanRelaxAgree)
{
    const SumCase& C = GetParam();
    EXPECT_EQ(CanRelax(C.Target, C.From, C.W), C.Lowers);
    // Relax writes to its first argument, so it gets a copy.
    std::int32_t Target = C.Target;
    EXPECT_EQ(Relax(Target, C.From, C.W), C.Lowers);
    EXPECT_EQ(Target, C.After);
}

INSTANTIATE_TEST_SUITE_P(PathSums, SumTable,
    testing::Values(
        SumCase{"OrdinarySum", 10, 3, 4, true, 7},
        SumCase{"EqualSumDoesNotLower", 7, 3, 4, false, 7},
        SumCase{"MarkerLoweredBelowItself", Marker, Marker, -2, true, Marker - 2},
        SumCase{"MarkerPlusZero", Marker, Marker, 0, false, Marker},
        SumCase{"ExactlyTheLargestValue", Max, Marker, 147483647, false, Max}, // equal: no change
        SumCase{"JustAboveTheRange", Max, Marker, 147483648, false, Max},      // never lowers
        SumCase{"LargestPlusLargest", Max, Max, Max, false, Max},
        SumCase{"BelowTheRangeGivesTheLeast", Marker, Min, -1, true, Min},
        SumCase{"LeastPlusLeast", Min, Min, Min, false, Min},
        SumCase{"LeastPlusLargest", 0, Min, Max, true, -1}),
    [](const testing::TestParamInfo<SumCase>& Info) { return std::string(Info.param.Name); });

} // namespace
} // namespace graphs
