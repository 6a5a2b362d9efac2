#include "feed/FeedText.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace graphs {

namespace feed {

std::string Shown(std::string_view Field, std::size_t Most)
{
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
    if (Field.empty() || Field[0] == '+' || !ReadWhole(Field, N) || N.Negative || N.Beyond || N.Magnitude > Most)
        return false;
    Count = N.Magnitude;
    return true;
}

} // namespace feed
} // namespace graphs
