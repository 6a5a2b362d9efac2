#include "feed/FeedText.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace graphs {

namespace feed {

namespace {

// The length of the UTF-8 sequence of a printable character that starts at Text[I] (a control
// character, C1 included, is not one), or 0 when none starts there.
std::size_t PrintableSequence(std::string_view Text, std::size_t I)
{
    const auto Byte = [&Text](std::size_t K) { return static_cast<unsigned char>(Text[K]); };
    const unsigned char Lead = Byte(I);
    if (Lead >= 0x20 && Lead < 0x7f) return 1;
    std::size_t Length = 0;
    std::uint32_t Code = 0;
    if (Lead >= 0xc2 && Lead <= 0xdf) Length = 2, Code = Lead & 0x1fu;
    else if (Lead >= 0xe0 && Lead <= 0xef) Length = 3, Code = Lead & 0x0fu;
    else if (Lead >= 0xf0 && Lead <= 0xf4) Length = 4, Code = Lead & 0x07u;
    else return 0;
    if (I + Length > Text.size()) return 0;
    for (std::size_t K = 1; K < Length; ++K) {
        if ((Byte(I + K) & 0xc0u) != 0x80u) return 0;
        Code = (Code << 6) | (Byte(I + K) & 0x3fu);
    }
    const std::uint32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (Code < Least[Length] || Code > 0x10ffff || (Code >= 0xd800 && Code <= 0xdfff) || Code < 0xa0) return 0;
    return Length;
}

} // namespace

std::string Shown(std::string_view Field, std::size_t Most)
{
    std::string Text;
    std::size_t I = 0;
    while (I < Field.size() && I < Most) {
        if (const std::size_t Length = PrintableSequence(Field, I); Length > 0) {
            Text.append(Field.substr(I, Length));
            I += Length;
            continue;
        }
        char Escape[5];
        std::snprintf(Escape, sizeof Escape, "\\x%02x", static_cast<unsigned char>(Field[I]));
        Text += Escape;
        ++I;
    }
    if (Field.size() > I) Text += "...";
    return Text;
}

bool ReadCount(std::string_view Field, std::uint64_t Most, std::uint64_t& Count)
{
    WholeNumber N;
    if (Field.empty() || Field[0] == '+' || !ReadWhole(Field, N) || N.Negative || N.Beyond || N.Magnitude > Most)
        return false;
    Count = N.Magnitude;
    return true;
}

} // namespace feed
} // namespace graphs
