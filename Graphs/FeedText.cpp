#include "FeedText.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace graphs {

namespace feed {

std::string Shown(std::string_view Field)
{
    constexpr std::size_t Most = 40;
    std::string Text;
    for (std::size_t I = 0; I < Field.size() && I < Most; ++I) {
        const auto C = static_cast<unsigned char>(Field[I]);
        if (C >= 0x20 && C < 0x7f) {
            Text += static_cast<char>(C);
            continue;
        }
        char Escape[5];
        std::snprintf(Escape, sizeof Escape, "\\x%02x", C);
        Text += Escape;
    }
    if (Field.size() > Most) Text += "...";
    return Text;
}

bool ReadCount(std::string_view Field, std::uint64_t Most, std::uint64_t& Count)
{
    WholeNumber N;
    // ReadWhole takes signs, so both are refused here, even "-0"; on failure Count keeps its
    // value.
    if (Field.empty() || Field[0] == '+' || !ReadWhole(Field, N) || N.Negative || N.Beyond || N.Magnitude > Most)
        return false;
    Count = N.Magnitude;
    return true;
}

RealValue ReadReal(std::string_view Field, std::int32_t& W)
{
    std::size_t I = 0;
    const std::size_t Size = Field.size();
    bool Negative = false;
    if (I < Size && (Field[I] == '-' || Field[I] == '+')) Negative = Field[I++] == '-';

    std::uint64_t Leading = 0;     // the first ten significant digits, as a number
    std::int64_t Significant = 0;  // digits from the first nonzero one
    std::int64_t UpToLast = 0;     // of those, up to the last nonzero one
    std::int64_t Fraction = 0;     // digits after the point
    bool Digits = false;
    bool Point = false;
    for (; I < Size; ++I) {
        const char C = Field[I];
        if (C == '.' && !Point) {
            Point = true;
            continue;
        }
        if (C < '0' || C > '9') break;
        Digits = true;
        if (Point) ++Fraction;
        if (C == '0' && Significant == 0) continue;
        ++Significant;
        if (C != '0') UpToLast = Significant;
        if (Significant <= 10) Leading = Leading * 10 + static_cast<std::uint64_t>(C - '0');
    }
    if (!Digits) return RealValue::NotNumber;

    std::int64_t Exponent = 0;
    if (I < Size && (Field[I] == 'e' || Field[I] == 'E')) {
        ++I;
        bool ExponentNegative = false;
        if (I < Size && (Field[I] == '-' || Field[I] == '+')) ExponentNegative = Field[I++] == '-';
        if (I == Size) return RealValue::NotNumber;
        for (; I < Size; ++I) {
            if (Field[I] < '0' || Field[I] > '9') return RealValue::NotNumber;
            if (Exponent < 1'000'000'000'000) Exponent = Exponent * 10 + (Field[I] - '0');
        }
        if (ExponentNegative) Exponent = -Exponent;
    }
    if (I != Size) return RealValue::NotNumber;

    if (UpToLast == 0) { // zero, however written
        W = 0;
        return RealValue::Whole;
    }
    // Value = (the first UpToLast significant digits) * 10^Power.
    const std::int64_t Power = Exponent - Fraction + (Significant - UpToLast);
    if (Power < 0) return RealValue::NotWhole;
    if (UpToLast + Power > 10) return RealValue::Beyond; // 10^10 and more
    std::uint64_t Magnitude = Leading;
    for (std::int64_t K = UpToLast; K < std::min<std::int64_t>(Significant, 10); ++K) Magnitude /= 10;
    for (std::int64_t K = 0; K < Power; ++K) Magnitude *= 10;
    WholeNumber N;
    N.Negative = Negative;
    N.Magnitude = Magnitude;
    return ToWeight(N, W) ? RealValue::Whole : RealValue::Beyond;
}

} // namespace feed
} // namespace graphs
