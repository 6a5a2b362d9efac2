#include "PathSums.hpp"

#include <gtest/gtest.h>

namespace graphs {
namespace {

constexpr std::int32_t Max = 2147483647;
constexpr std::int32_t Min = -2147483647 - 1;
constexpr std::int32_t Marker = 2000000000;

struct SumCase {
    std::int32_t Target;
    std::int32_t From;
    std::int32_t W;
    bool Lowers;
    std::int32_t After;
};

class SumTable : public testing::TestWithParam<SumCase> {};

TEST_P(SumTable, RelaxAndCanRelaxAgree)
{
    const SumCase& C = GetParam();
    EXPECT_EQ(CanRelax(C.Target, C.From, C.W), C.Lowers);
    std::int32_t Target = C.Target;
    EXPECT_EQ(Relax(Target, C.From, C.W), C.Lowers);
    EXPECT_EQ(Target, C.After);
}

INSTANTIATE_TEST_SUITE_P(PathSums, SumTable,
    testing::Values(
        SumCase{10, 3, 4, true, 7},                  // an ordinary sum
        SumCase{7, 3, 4, false, 7},                  // an equal sum does not lower
        SumCase{Marker, Marker, -2, true, Marker - 2},
        SumCase{Marker, Marker, 0, false, Marker},
        SumCase{Max, Marker, 147483647, false, Max}, // exactly the largest value: equal, no change
        SumCase{Max, Marker, 147483648, false, Max}, // just above the range: never lowers
        SumCase{Max, Max, Max, false, Max},
        SumCase{Marker, Min, -1, true, Min},         // below the range: the least value
        SumCase{Min, Min, Min, false, Min},
        SumCase{0, Min, Max, true, -1}),
    [](const testing::TestParamInfo<SumCase>& Info) { return "Row" + std::to_string(Info.index); });

} // namespace
} // namespace graphs
