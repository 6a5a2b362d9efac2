/*
 * Splits the input at white space in one pass and tries each piece as a 32-bit number. A piece
 * that fails stays in the list as a non-number, so no token is dropped.
 */
#include "Tokens.hpp"

#include <algorithm>

namespace graphs::oracle {

namespace {

constexpr bool IsSpace(char C)
{
    return C == ' ' || C == '\t' || C == '\n' || C == '\r' || C == '\v' || C == '\f';
}

// A token is a number when it is an optional sign and at least one digit, with a value that
// fits in 32 signed bits.
void ReadNumber(std::string_view Text, InputToken& T)
{
    T.Number = false;
    std::size_t I = 0;
    bool Negative = false;
    if (!Text.empty() && (Text[0] == '-' || Text[0] == '+')) {
        Negative = Text[0] == '-';
        I = 1;
    }
    if (I == Text.size()) return;
    std::uint64_t Magnitude = 0;
    for (; I < Text.size(); ++I) {
        if (Text[I] < '0' || Text[I] > '9') return;
        // The cap at 2^32 keeps a long digit string from wrapping round to a small value; once
        // reached it holds, and it lies above both limits below.
        Magnitude = std::min<std::uint64_t>(Magnitude * 10 + static_cast<std::uint64_t>(Text[I] - '0'), 1ull << 32);
    }
    // The negative side reaches one further: "-2147483648" is a number, "2147483648" is not.
    if (Magnitude > (Negative ? 2147483648ull : 2147483647ull)) return;
    T.Number = true;
    T.Value = static_cast<std::int32_t>(Negative ? -static_cast<std::int64_t>(Magnitude) : static_cast<std::int64_t>(Magnitude));
}

} // namespace

std::vector<InputToken> CutTokens(std::string_view Input)
{
    std::vector<InputToken> Tokens;
    std::size_t Pos = 0;
    for (;;) {
        while (Pos < Input.size() && IsSpace(Input[Pos])) ++Pos;
        // Trailing white space ends here, without an empty token.
        if (Pos == Input.size()) return Tokens;
        InputToken T{Pos, Pos, false, 0};
        while (T.End < Input.size() && !IsSpace(Input[T.End])) ++T.End;
        ReadNumber(Input.substr(T.Begin, T.End - T.Begin), T);
        Tokens.push_back(T);
        Pos = T.End;
    }
}


} // namespace graphs::oracle
