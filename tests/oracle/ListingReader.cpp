/*
 * Turns output bytes into readable messages and takes decimal numbers off the front of a view.
 */
#include "ListingReader.hpp"

#include <cstdio>

namespace graphs::oracle {

std::string Quoted(std::string_view Bytes)
{
    std::string Text = "\"";
    for (char C : Bytes.substr(0, 80)) {
        // The unsigned value keeps bytes from 0x80 up from comparing as negative, so they are
        // escaped like control bytes: a tab gives \x09.
        auto U = static_cast<unsigned char>(C);
        if (C == '\n') Text += "\\n";
        else if (C == '"' || C == '\\') Text += std::string("\\") + C;
        else if (U < 0x20 || U >= 0x7f) {
            char Hex[8];
            std::snprintf(Hex, sizeof Hex, "\\x%02x", U);
            Text += Hex;
        } else Text += C;
    }
    return Text + (Bytes.size() > 80 ? "\"..." : "\"");
}

std::string Mismatch(std::string_view What, std::string_view Got, std::string_view Expected)
{
    std::size_t At = 0;
    while (At < Got.size() && At < Expected.size() && Got[At] == Expected[At]) ++At;
    // When one text is a prefix of the other, At is the shorter length; From never passes At, so
    // both substr calls stay in range. At 100 quotes from byte 60.
    std::size_t From = At > 40 ? At - 40 : 0;
    return std::string(What) + " differs at byte " + std::to_string(At) + ": got " + Quoted(Got.substr(From))
        + ", expected " + Quoted(Expected.substr(From));
}

bool TakeNumber(std::string_view& Text, std::int64_t& Value)
{
    std::size_t I = Text.starts_with('-') ? 1 : 0;
    std::size_t First = I;
    Value = 0;
    while (I < Text.size() && Text[I] >= '0' && Text[I] <= '9' && I - First < 19) Value = Value * 10 + (Text[I++] - '0');
    // Without a digit, as for a lone minus, Text stays as it was, but Value is already 0.
    if (I == First) return false;
    if (First == 1) Value = -Value;
    Text.remove_prefix(I);
    return true;
}

std::string Problem(std::string What, const ListingReader& R)
{
    return What + " at " + Quoted(R.Rest());
}

} // namespace graphs::oracle
