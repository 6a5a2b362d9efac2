// NumberScan: the common token of the dialogue, a number of at most ten digits followed by a
// blank, read on the spot: up to seven digits in one piece of 8 bytes, and no test of the
// position, as marks that are neither blank nor digit follow the buffered bytes.
// Time: a few instructions a token.  Memory: none.
//
// The bytes after the buffered input must be EndMarks marks that are neither blank nor digit
// (the console keeps them there). Every other token, and one that reaches the marks, is read by
// the console's general loop.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace graphs {

// What each byte is to the tokenizer.
enum class ByteKind : std::uint8_t { Word, Blank, Digit };

inline constexpr auto ByteKinds = [] {
    std::array<ByteKind, 256> Kinds{};
    for (unsigned char C : {' ', '\t', '\n', '\r', '\v', '\f'}) Kinds[C] = ByteKind::Blank;
    for (unsigned char C = '0'; C <= '9'; ++C) Kinds[C] = ByteKind::Digit;
    return Kinds;
}();

constexpr ByteKind KindOf(char C)
{
    return ByteKinds[static_cast<unsigned char>(C)];
}

// The bytes that follow the buffered input: every one of them neither blank nor digit, and as
// many as ReadCommonNumber reads at once.
inline constexpr std::size_t EndMarks = 8;

// The number of leading digits among the 8 bytes of Word (in memory order, the first byte the
// lowest), 8 when all of them are digits. A byte is no digit when it lies below '0' or above
// '9'; the borrows and carries of the two sums reach only bytes after the first that is no
// digit, which do not count.
inline unsigned LeadingDigits(std::uint64_t Word)
{
    constexpr std::uint64_t Ones = 0x0101010101010101u;
    constexpr std::uint64_t Highs = 0x8080808080808080u;
    std::uint64_t Below = (Word - Ones * '0') & ~Word & Highs;
    std::uint64_t Above = (Word + Ones * (0x80 - '9' - 1)) | Word;
    std::uint64_t NoDigit = (Below | Above) & Highs;
    return NoDigit == 0 ? 8u : static_cast<unsigned>(std::countr_zero(NoDigit)) / 8;
}

// The value of the first Count (1 to 7) digits of Word, the first the most significant: the
// digits moved to the top, then combined in pairs, fours and eights by three multiplications.
inline std::uint32_t DigitsValue(std::uint64_t Word, unsigned Count)
{
    Word <<= 8 * (8 - Count); // the missing leading digits come in as zero bytes
    Word = ((Word & 0x0F0F0F0F0F0F0F0Fu) * (10 * 256 + 1)) >> 8;
    Word = ((Word & 0x00FF00FF00FF00FFu) * (100 * 65536 + 1)) >> 16;
    return static_cast<std::uint32_t>(((Word & 0x0000FFFF0000FFFFu) * (10000 * (std::uint64_t{1} << 32) + 1)) >> 32);
}

// The next token from P on when it has the common form of a number: blanks, a sign or none, one
// to ten digits of a 32-bit value, then a blank. Gives the place right after its last digit and
// sets Value; null, with Value untouched, for a token of any other form. The bytes from P on
// must end with EndMarks bytes that are neither blank nor digit (Console's marks), which stop
// every run without a test of the position and make room for reading 8 bytes at once; a token
// may not reach them, as it might go on past them. Up to seven digits are read in one piece;
// longer runs a digit at a time.
inline const char* ReadCommonNumber(const char* P, std::int32_t& Value)
{
    while (KindOf(*P) == ByteKind::Blank) ++P;
    bool Negative = *P == '-';
    P += (*P == '-' || *P == '+') ? 1 : 0;
    std::uint64_t Word;
    std::memcpy(&Word, P, sizeof Word);
    if constexpr (std::endian::native != std::endian::little) Word = __builtin_bswap64(Word);
    unsigned Count = LeadingDigits(Word);
    std::uint64_t Magnitude = 0;
    if (Count == 0) return nullptr;
    if (Count < 8) {
        Magnitude = DigitsValue(Word, Count);
        P += Count;
    } else {
        const char* Digits = P;
        while (KindOf(*P) == ByteKind::Digit && P - Digits < 10) {
            Magnitude = Magnitude * 10 + static_cast<std::uint64_t>(*P - '0');
            ++P;
        }
        if (Magnitude > std::uint64_t{2147483647} + (Negative ? 1u : 0u)) return nullptr;
    }
    if (KindOf(*P) != ByteKind::Blank) return nullptr;
    Value = Negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(Magnitude)) : static_cast<std::int32_t>(Magnitude);
    return P;
}

} // namespace graphs
