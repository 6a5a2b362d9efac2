// Decimal: 32-bit whole numbers written in decimal straight into a caller's bytes, and texts
// copied beside them, for the writers of prompts and listings.
// Time: PutInt one division by 10,000 per four digits and a multiplication per two; PutText a copy
// of its bytes.  Memory: none.
//
// PutInt writes the shortest decimal form of a value (a '-' before a negative one, no leading
// zeros), the same bytes as std::to_chars, in groups of four digits, each two of them from a table
// of the hundred digit pairs. PutText copies a text, with a few moves of fixed width for the short
// texts that the programs write again and again. Both give the position after the last byte written.
//
// Limits: the caller provides the room: at most MaxIntBytes for PutInt, the text's size for
// PutText. Nothing is allocated, nothing is read past the text.
#pragma once

#include "speed/Techniques.hpp"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace graphs {

// The longest decimal form of a 32-bit value: "-2147483648".
inline constexpr std::size_t MaxIntBytes = 11;

namespace decimal {

inline constexpr char Pairs[] = "00010203040506070809"
                                "10111213141516171819"
                                "20212223242526272829"
                                "30313233343536373839"
                                "40414243444546474849"
                                "50515253545556575859"
                                "60616263646566676869"
                                "70717273747576777879"
                                "80818283848586878889"
                                "90919293949596979899";

// The two digits of V (0 to 99) at P; the position after them.
inline char* PutPair(char* P, std::uint32_t V)
{
    std::memcpy(P, Pairs + 2 * V, 2);
    return P + 2;
}

// V (0 to 99) at P without a leading zero.
inline char* PutUpToTwo(char* P, std::uint32_t V)
{
    if (V < 10) {
        *P = static_cast<char>('0' + V);
        return P + 1;
    }
    return PutPair(P, V);
}

// V / 100 by a multiplication and a shift: 5243 / 2^19 exceeds 1 / 100 by 2.3e-5 of itself, too
// little to lift the quotient to the next whole number for any V below 43,699, so for every group
// of four digits.
inline std::uint32_t Hundreds(std::uint32_t V)
{
    return (V * 5243u) >> 19;
}

// V (0 to 9999) as exactly four digits, leading zeros included.
inline char* PutFour(char* P, std::uint32_t V)
{
    std::uint32_t High = Hundreds(V);
    return PutPair(PutPair(P, High), V - High * 100);
}

// V (0 to 9999) without leading zeros.
inline char* PutUpToFour(char* P, std::uint32_t V)
{
    if (V < 100) return PutUpToTwo(P, V);
    std::uint32_t High = Hundreds(V);
    return PutPair(PutUpToTwo(P, High), V - High * 100);
}

} // namespace decimal

// Writes V in decimal at P; the position after its last digit. The digits go out in groups of
// four, most significant first: the leading group without its leading zeros, the others whole.
inline char* PutUnsigned(char* P, std::uint32_t V)
{
    using namespace decimal;
    if (V < 10000) return PutUpToFour(P, V);
    if (V < 100000000) {
        std::uint32_t High = V / 10000;
        return PutFour(PutUpToFour(P, High), V - High * 10000);
    }
    std::uint32_t High = V / 100000000; // 42 at most
    std::uint32_t Low = V - High * 100000000;
    std::uint32_t Middle = Low / 10000;
    return PutFour(PutFour(PutUpToTwo(P, High), Middle), Low - Middle * 10000);
}

// Writes V in decimal at P, with a '-' before a negative value; the position after it. A build
// without the four-digit groups (Techniques.hpp) writes it with std::to_chars.
inline char* PutInt(char* P, std::int32_t V)
{
    if constexpr (!technique::FourDigitDecimal) return std::to_chars(P, P + MaxIntBytes, V).ptr;
    auto Magnitude = static_cast<std::uint32_t>(V);
    if (V < 0) {
        *P++ = '-';
        Magnitude = 0u - Magnitude; // modulo 2^32: the magnitude of -2147483648 too
    }
    return PutUnsigned(P, Magnitude);
}

// Copies Text to P; the position after it. Texts of up to 32 bytes take two moves of 4, 8 or 16
// bytes that overlap in the middle, without a call. (Inlined with a literal of known length, GCC
// 12 warns of the moves for the other lengths, which never run for it.)
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#endif
inline char* PutText(char* P, std::string_view Text)
{
    const char* From = Text.data();
    std::size_t Size = Text.size();
    auto Pair = [&](auto Word) {
        constexpr std::size_t Width = sizeof(Word);
        std::memcpy(&Word, From, Width);
        decltype(Word) Last;
        std::memcpy(&Last, From + Size - Width, Width);
        std::memcpy(P, &Word, Width);
        std::memcpy(P + Size - Width, &Last, Width);
    };
    struct Sixteen {
        std::uint64_t Low, High;
    };
    if (Size >= 16 && Size <= 32) {
        Pair(Sixteen{});
    } else if (Size >= 8 && Size < 16) {
        Pair(std::uint64_t{});
    } else if (Size >= 4 && Size < 8) {
        Pair(std::uint32_t{});
    } else if (Size < 4) {
        for (std::size_t I = 0; I < Size; ++I) P[I] = From[I];
    } else {
        std::memcpy(P, From, Size);
    }
    return P + Size;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// The numbers 0, 1, 2, ... each followed by a blank, as the dialogue numbers the vertices: the
// digits before the last two are formatted once for every hundred numbers, the last two come
// from the table of pairs.
class Numbering {
public:
    // Writes the next number and a blank at P, copying 16 bytes and 2 more: the room must hold
    // 20 bytes. The position after the blank.
    char* Put(char* P)
    {
        std::memcpy(P, High_, sizeof High_);
        P += HighSize_;
        if (HighSize_ == 0 && Low_ < 10) {
            *P++ = static_cast<char>('0' + Low_);
        } else {
            std::memcpy(P, decimal::Pairs + 2 * Low_, 2);
            P += 2;
        }
        *P++ = ' ';
        if (++Low_ == 100) {
            Low_ = 0;
            ++Hundreds_;
            HighSize_ = static_cast<std::size_t>(PutUnsigned(High_, Hundreds_) - High_);
        }
        return P;
    }

private:
    char High_[16] = {};        // the digits of Hundreds_, none while it is 0
    std::size_t HighSize_ = 0;
    std::uint32_t Hundreds_ = 0; // the number written next, divided by 100
    std::uint32_t Low_ = 0;      // and its remainder
};

} // namespace graphs
