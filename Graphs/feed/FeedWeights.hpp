// FeedWeights: graphfeed's one rule for the weight of an edge, in every format.
// Time: linear in the length of the weight's text.
// Memory: a copy of its digits (times K).
//
// A whole number, or a real whose value is whole (2.0, 1e3, 30e-1), is taken as it is; a
// fractional one only with --scale=K, which takes every weight times K rounded to the nearest
// whole number (halves away from zero); the result must fit in 32 bits.
//
// Weights are read as text and computed exactly, in decimal, without floating point: a real is
// its digits times a power of ten, and rounding looks at the first digit after the point of the
// exact product. A weight that a library hands over as a double is taken by its shortest
// decimal form (0.35 as "0.35"), so that the same weight reads the same from every format.
#pragma once

#include "feed/FeedText.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace graphs::feed {

enum class WeightRead { Taken, NotNumber, Fractional, Beyond };

// --scale's factor, or 0 without it (a fractional weight is then refused).
struct WeightRule {
    std::int64_t Scale = 0;
};

// A weight written as a real: [+-]digits with an optional point (a digit on one side of it at
// least), then an optional exponent (e or E, an optional sign, digits).
WeightRead ReadRealWeight(std::string_view Field, const WeightRule& Rule, std::int32_t& W);

// A weight written as a whole number ([+-]digits), read here without a copy, or else as a real.
inline WeightRead ReadWeight(std::string_view Field, const WeightRule& Rule, std::int32_t& W)
{
    WholeNumber N;
    if (!ReadWhole(Field, N)) return ReadRealWeight(Field, Rule, W);
    if (Rule.Scale > 1 && !N.Beyond) {
        if (N.Magnitude > std::uint64_t{2147483648}) return WeightRead::Beyond;
        N.Magnitude *= static_cast<std::uint64_t>(Rule.Scale);
    }
    return ToWeight(N, W) ? WeightRead::Taken : WeightRead::Beyond;
}

// A weight that a library read as a double. NaN is not a number.
WeightRead WeightOfDouble(double Value, const WeightRule& Rule, std::int32_t& W);

// The message for a weight that was not taken: "weight 0.35 is not a whole number ...", with
// Label for "weight", Text the field as the file gives it.
std::string WeightProblem(std::string_view Label, std::string_view Text, WeightRead Got, const WeightRule& Rule);

} // namespace graphs::feed
