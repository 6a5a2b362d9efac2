#include "FeedRun.hpp"
#include "feed/FeedWeights.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace graphs::test {
namespace {

using feed::WeightRead;
using feed::WeightRule;

// W is compared only when Want is Taken, so rows with another outcome leave it at 0.
struct WeightCase {
    std::string_view Text;
    std::int64_t Scale; // 0: no --scale
    WeightRead Want;
    std::int32_t W = 0;
};

// The one rule: whole values taken as they are, fractions only when scaled, the product rounded
// half away from zero, computed exactly from the digits, within 32 bits.
TEST(FeedWeights, TheRuleForEveryWeight)
{
    // The rows sit on the edges of the rule. 21474836.475 times 100 is 2147483647.5, which rounds
    // to 2147483648, one too many, while -21474836.48 times 100 is exactly the least 32-bit value.
    // The long row -0.49999999999999999999999 would become -0.5 in a double and round to -1; read
    // from its digits it gives 0.
    const WeightCase Cases[] = {
        {"7", 0, WeightRead::Taken, 7},
        {"2.0", 0, WeightRead::Taken, 2},
        {"1e3", 0, WeightRead::Taken, 1000},
        {"-4.50e1", 0, WeightRead::Taken, -45},
        {"0.35", 0, WeightRead::Fractional},
        {"0.35", 100, WeightRead::Taken, 35},
        {"0.35", 1, WeightRead::Taken, 0},
        {"0.5", 1, WeightRead::Taken, 1},
        {"-0.5", 1, WeightRead::Taken, -1},
        {"-0.49999999999999999999999", 1, WeightRead::Taken, 0},
        {"0.0049999999999999999999", 100, WeightRead::Taken, 0},
        {"0.005", 100, WeightRead::Taken, 1},
        {"1.23456789", 1000, WeightRead::Taken, 1235},
        {"12", 100, WeightRead::Taken, 1200},
        {"-21474836.48", 100, WeightRead::Taken, -2147483648},
        {"21474836.48", 100, WeightRead::Beyond},
        {"21474836.47", 100, WeightRead::Taken, 2147483647},
        {"21474836.475", 100, WeightRead::Beyond},
        {"2147483647", 2147483647, WeightRead::Beyond},
        {"1", 2147483647, WeightRead::Taken, 2147483647},
        {"99999999999999999999", 1, WeightRead::Beyond},
        {"1e-99999999999999999999", 1000, WeightRead::Taken, 0},
        {"1e99999999999999999999", 1, WeightRead::Beyond},
        {"0e99999999999999999999", 7, WeightRead::Taken, 0},
        {".5e1", 0, WeightRead::Taken, 5},
        {"5.", 0, WeightRead::Taken, 5},
        {"x", 100, WeightRead::NotNumber},
        {"1,5", 100, WeightRead::NotNumber},
        {"", 0, WeightRead::NotNumber},
        {"-", 0, WeightRead::NotNumber},
        {"1e+", 0, WeightRead::NotNumber},
        {"inf", 1, WeightRead::NotNumber},
    };
    for (const WeightCase& C : Cases) {
        // No row wants -99, so a reader that answers Taken without storing a weight fails the
        // comparison below.
        std::int32_t W = -99;
        const WeightRead Got = feed::ReadWeight(C.Text, WeightRule{C.Scale}, W);
        EXPECT_EQ(Got, C.Want) << C.Text << " scaled by " << C.Scale;
        if (C.Want == WeightRead::Taken) {
            EXPECT_EQ(W, C.W) << C.Text << " scaled by " << C.Scale;
        }
    }
}

// A library's double is read by its shortest decimal form, so 0.35 scales to 35 exactly.
TEST(FeedWeights, ADoubleAsItsShortestDecimal)
{
    // W is shared by the calls, so its value is checked straight after each Taken. 1e300 is Beyond
    // because it is a finite number that is too large; NaN and the infinities are NotNumber, even
    // with a scale.
    std::int32_t W = 0;
    EXPECT_EQ(feed::WeightOfDouble(0.35, WeightRule{100}, W), WeightRead::Taken);
    EXPECT_EQ(W, 35);
    EXPECT_EQ(feed::WeightOfDouble(3.0, WeightRule{}, W), WeightRead::Taken);
    EXPECT_EQ(W, 3);
    EXPECT_EQ(feed::WeightOfDouble(0.1, WeightRule{}, W), WeightRead::Fractional);
    EXPECT_EQ(feed::WeightOfDouble(1e300, WeightRule{}, W), WeightRead::Beyond);
    EXPECT_EQ(feed::WeightOfDouble(-2147483648.0, WeightRule{}, W), WeightRead::Taken);
    EXPECT_EQ(W, -2147483648);
    EXPECT_EQ(feed::WeightOfDouble(std::numeric_limits<double>::quiet_NaN(), WeightRule{}, W), WeightRead::NotNumber);
    EXPECT_EQ(feed::WeightOfDouble(-std::numeric_limits<double>::infinity(), WeightRule{1}, W), WeightRead::NotNumber);
}

// The same rule in every line format, with the same messages.
TEST(FeedWeights, EveryLineFormatTakesTheRule)
{
    struct Run {
        std::vector<std::string_view> Args;
        std::string_view Input;
        std::string Out; // empty: the message follows
        std::string Err;
    };
    // The wanted output starts with the vertex count, the edge count, the directed flag and the
    // weighted flag, one per line, then the edges. Halves round up here: 0.0625 times 1000 is
    // 62.5, written 63, and 0.35 times 10 is 3.5, written 4.
    const Run Runs[] = {
        {{}, "0 1 2.0\n1 0 -3e0\n", "2\n2\n1\n1\n0 1 2\n1 0 -3\n", ""},
        {{"--scale=100"}, "0 1 0.35\n1 2 4\n", "3\n2\n1\n1\n0 1 35\n1 2 400\n", ""},
        {{"--scale=1000", "--format", "dimacs"}, "p sp 2 1\na 1 2 0.0625\n", "2\n1\n1\n1\n0 1 63\n", ""},
        {{"--format", "course", "--scale=10"}, "2\n1\n0 1 0.35\n", "2\n1\n1\n1\n0 1 4\n", ""},
        {{"--scale=100"}, "0 1 30000000\n", "", "(standard input):1: weight 30000000 times 100 does not fit in 32 bits\n"},
        {{}, "0 1 0.35\n", "", "(standard input):1: weight 0.35 is not a whole number (--scale=K takes every weight times K, rounded)\n"},
        {{"--format", "course"}, "2\n1\n0 1 x\n", "", "(standard input):3: weight 'x' is not a number\n"},
        {{"--format", "mtx", "--scale=2"}, "%%MatrixMarket matrix coordinate real general\n2 2 1\n1 2 1e10\n", "",
         "(standard input):3: value 1e10 times 2 does not fit in 32 bits\n"},
    };
    for (const Run& R : Runs) {
        const FeedRun Got = Feed(R.Args, R.Input);
        // An empty Out marks a run that must be refused: status 1 and nothing on standard output.
        EXPECT_EQ(Got.Status, R.Out.empty() ? 1 : 0) << R.Input;
        EXPECT_EQ(Got.Out, R.Out) << R.Input;
        EXPECT_EQ(Got.Err, R.Err) << R.Input;
    }
}

TEST(FeedWeights, ABadScaleIsAnOptionError)
{
    // Each word is "--scale=" and a value; substr(8) drops those eight characters, so the last
    // case quotes an empty value. The input would convert without the option, so status 2 can come
    // only from the option.
    for (const std::string_view Scale : {"--scale=0", "--scale=-1", "--scale=+5", "--scale=2147483648", "--scale=1.5", "--scale="}) {
        const FeedRun Got = Feed({Scale}, "0 1\n");
        EXPECT_EQ(Got.Status, 2) << Scale;
        EXPECT_EQ(Got.Err, "graphfeed: --scale takes a whole number from 1 to 2147483647, not '" +
                               std::string(Scale.substr(8)) + "'\nTry 'graphfeed --help'.\n");
    }
}

} // namespace
} // namespace graphs::test
