// Tokens: the input cut into tokens as the console cuts it, each with its place and, when it is
// a number, its value.
// Time: O(n) in the input's length.  Memory: one entry a token.
//
// White space is blank, tab, line feed, carriage return, vertical tab and form feed; a token is a
// run of any other bytes; it is a number when it is an optional sign and at least one digit, with
// a value that fits in 32 signed bits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace graphs::oracle {

struct InputToken {
    std::size_t Begin;
    std::size_t End;
    bool Number;
    std::int32_t Value;
};

std::vector<InputToken> CutTokens(std::string_view Input);

} // namespace graphs::oracle
