#include "feed/FeedWeights.hpp"

#include "feed/FeedText.hpp"

#include <charconv>
#include <cmath>

namespace graphs::feed {

namespace {

// The value Digits times 10^Exponent, with a sign: Digits holds no leading or trailing zeros
// and is empty for zero.
struct Decimal {
    bool Negative = false;
    std::string Digits;
    std::int64_t Exponent = 0;
};

// Exponents beyond this are clamped: 10^-(10^12) rounds to 0 and 10^(10^12) is beyond any weight
// alike, and the clamp keeps every sum below in 64 bits.
constexpr std::int64_t ExponentClamp = 1'000'000'000'000;

bool ReadExponent(std::string_view Field, std::size_t I, std::int64_t& Exponent)
{
    bool Negative = false;
    if (I < Field.size() && (Field[I] == '-' || Field[I] == '+')) Negative = Field[I++] == '-';
    if (I == Field.size()) return false;
    for (; I < Field.size(); ++I) {
        if (Field[I] < '0' || Field[I] > '9') return false;
        if (Exponent < ExponentClamp) Exponent = Exponent * 10 + (Field[I] - '0');
    }
    if (Negative) Exponent = -Exponent;
    return true;
}

bool ReadDecimal(std::string_view Field, Decimal& D)
{
    std::size_t I = 0;
    if (I < Field.size() && (Field[I] == '-' || Field[I] == '+')) D.Negative = Field[I++] == '-';
    bool Digits = false;
    bool Point = false;
    std::int64_t AfterPoint = 0;
    for (; I < Field.size(); ++I) {
        const char C = Field[I];
        if (C == '.' && !Point) {
            Point = true;
            continue;
        }
        if (C < '0' || C > '9') break;
        Digits = true;
        if (Point) ++AfterPoint;
        if (C != '0' || !D.Digits.empty()) D.Digits += C;
    }
    if (!Digits) return false;
    std::int64_t Exponent = 0;
    if (I < Field.size()) {
        if (Field[I] != 'e' && Field[I] != 'E') return false;
        if (!ReadExponent(Field, I + 1, Exponent)) return false;
    }
    // Digits after the point that are not significant (0.0035) still count in AfterPoint.
    std::size_t Trailing = 0;
    while (Trailing < D.Digits.size() && D.Digits[D.Digits.size() - 1 - Trailing] == '0') ++Trailing;
    D.Digits.resize(D.Digits.size() - Trailing);
    D.Exponent = Exponent - AfterPoint + static_cast<std::int64_t>(Trailing);
    return true;
}

// Digits times Factor (1 to 2^31 - 1), in decimal.
std::string Times(const std::string& Digits, std::int64_t Factor)
{
    std::string Product(Digits.size() + 10, '0');
    std::uint64_t Carry = 0;
    std::size_t At = Product.size();
    for (std::size_t I = Digits.size(); I-- > 0;) {
        const std::uint64_t Sum = static_cast<std::uint64_t>(Digits[I] - '0') * static_cast<std::uint64_t>(Factor) + Carry;
        Product[--At] = static_cast<char>('0' + Sum % 10);
        Carry = Sum / 10;
    }
    while (Carry > 0) {
        Product[--At] = static_cast<char>('0' + Carry % 10);
        Carry /= 10;
    }
    return Product.substr(At);
}

// The whole number D, rounded to the nearest when RoundIt (else a fraction is refused), in 32 bits.
WeightRead Whole(const Decimal& D, bool RoundIt, std::int32_t& W)
{
    if (D.Digits.empty()) {
        W = 0;
        return WeightRead::Taken;
    }
    if (D.Exponent < 0 && !RoundIt) return WeightRead::Fractional;
    const auto Size = static_cast<std::int64_t>(D.Digits.size());
    // The whole part: the digits before the point, then Exponent zeros when it is positive.
    const std::int64_t WholeDigits = Size + D.Exponent;
    if (WholeDigits > 10) return WeightRead::Beyond;
    std::uint64_t Magnitude = 0;
    for (std::int64_t K = 0; K < WholeDigits; ++K)
        Magnitude = Magnitude * 10 + (K < Size ? static_cast<std::uint64_t>(D.Digits[static_cast<std::size_t>(K)] - '0') : 0);
    // Halves and more round away from zero: the first digit after the point decides.
    if (WholeDigits >= 0 && WholeDigits < Size && D.Digits[static_cast<std::size_t>(WholeDigits)] >= '5') ++Magnitude;
    const std::uint64_t Limit = D.Negative ? std::uint64_t{2147483648} : std::uint64_t{2147483647};
    if (Magnitude > Limit) return WeightRead::Beyond;
    W = static_cast<std::int32_t>(D.Negative ? -static_cast<std::int64_t>(Magnitude) : static_cast<std::int64_t>(Magnitude));
    return WeightRead::Taken;
}

} // namespace

WeightRead ReadRealWeight(std::string_view Field, const WeightRule& Rule, std::int32_t& W)
{
    Decimal D;
    if (!ReadDecimal(Field, D)) return WeightRead::NotNumber;
    if (Rule.Scale > 1 && !D.Digits.empty()) D.Digits = Times(D.Digits, Rule.Scale);
    return Whole(D, Rule.Scale > 0, W);
}

WeightRead WeightOfDouble(double Value, const WeightRule& Rule, std::int32_t& W)
{
    if (!std::isfinite(Value)) return WeightRead::NotNumber;
    char Text[32];
    const auto [End, Ec] = std::to_chars(Text, Text + sizeof Text, Value);
    if (Ec != std::errc{}) return WeightRead::NotNumber;
    return ReadWeight(std::string_view(Text, static_cast<std::size_t>(End - Text)), Rule, W);
}

std::string WeightProblem(std::string_view Label, std::string_view Text, WeightRead Got, const WeightRule& Rule)
{
    const std::string Named = std::string(Label) + " ";
    switch (Got) {
    case WeightRead::NotNumber: return Named + "'" + Shown(Text) + "' is not a number";
    case WeightRead::Fractional:
        return Named + Shown(Text) + " is not a whole number (--scale=K takes every weight times K, rounded)";
    case WeightRead::Beyond:
        if (Rule.Scale > 1) return Named + Shown(Text) + " times " + std::to_string(Rule.Scale) + " does not fit in 32 bits";
        return Named + Shown(Text) + " does not fit in 32 bits";
    case WeightRead::Taken: break;
    }
    return Named + Shown(Text);
}

} // namespace graphs::feed
