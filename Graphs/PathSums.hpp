// PathSums: the one rule by which the shortest-path programs add a weight to a distance.
// Time: constant.  Memory: none.
//
// Distances and weights are 32-bit signed values, and their sum is formed in 64 bits, so no
// sum ever overflows. A sum inside the 32-bit range behaves exactly as a 32-bit sum would: it
// lowers a distance that is strictly greater. A sum above the largest 32-bit value stands for
// a path heavier than any distance can hold and never lowers a distance. A sum below the least
// 32-bit value is stored as the least 32-bit value.
#pragma once

#include <cstdint>
#include <limits>

namespace graphs {

// The distance that From plus W offers, or false when the sum is above the 32-bit range.
inline bool OfferedDistance(std::int32_t From, std::int32_t W, std::int32_t& Offer)
{
    std::int64_t Sum = std::int64_t{From} + W;
    if (Sum > std::numeric_limits<std::int32_t>::max()) return false;
    if (Sum < std::numeric_limits<std::int32_t>::min()) Sum = std::numeric_limits<std::int32_t>::min();
    Offer = static_cast<std::int32_t>(Sum);
    return true;
}

// True when From plus W would lower Target.
inline bool CanRelax(std::int32_t Target, std::int32_t From, std::int32_t W)
{
    std::int32_t Offer = 0;
    return OfferedDistance(From, W, Offer) && Target > Offer;
}

// Lowers Target to From plus W when that is smaller; true when it did.
inline bool Relax(std::int32_t& Target, std::int32_t From, std::int32_t W)
{
    std::int32_t Offer = 0;
    if (!OfferedDistance(From, W, Offer) || Target <= Offer) return false;
    Target = Offer;
    return true;
}

} // namespace graphs
