#include "feed/GmlText.hpp"

#include <libxml/HTMLparser.h>

#include <cctype>
#include <string_view>

namespace graphs::feed {

namespace {

// The character that a reference names (its text between & and ;), or 0 for none.
std::uint32_t Referenced(std::string_view Name)
{
    if (Name.size() >= 2 && Name[0] == '#') {
        const bool Hex = Name[1] == 'x' || Name[1] == 'X';
        const std::string_view Digits = Name.substr(Hex ? 2 : 1);
        std::uint32_t Code = 0;
        for (const char C : Digits) {
            const int Digit = std::isdigit(static_cast<unsigned char>(C)) ? C - '0'
                              : Hex && std::isxdigit(static_cast<unsigned char>(C)) ? std::tolower(static_cast<unsigned char>(C)) - 'a' + 10
                                                                                 : -1;
            if (Digit < 0) return 0;
            Code = Code * (Hex ? 16 : 10) + static_cast<std::uint32_t>(Digit);
            if (Code > 0x10ffff) return 0;
        }
        return Digits.empty() ? 0 : Code;
    }
    for (const char C : Name)
        if (!std::isalnum(static_cast<unsigned char>(C))) return 0;
    const std::string Held(Name);
    const htmlEntityDesc* Entity = htmlEntityLookup(reinterpret_cast<const xmlChar*>(Held.c_str()));
    return Entity != nullptr ? Entity->value : 0;
}

// What replaces a reference to Code, or empty to leave it as it stands.
std::string Replacement(std::uint32_t Code)
{
    switch (Code) {
    case '"': return "&quot;";
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '\'': return "&apos;";
    }
    if (Code < 0x20 || (Code >= 0x7f && Code < 0xa0) || (Code >= 0xd800 && Code <= 0xdfff)) return {};
    std::string Bytes;
    if (Code < 0x80) {
        Bytes += static_cast<char>(Code);
    } else if (Code < 0x800) {
        Bytes += static_cast<char>(0xc0 | (Code >> 6));
        Bytes += static_cast<char>(0x80 | (Code & 0x3f));
    } else if (Code < 0x10000) {
        Bytes += static_cast<char>(0xe0 | (Code >> 12));
        Bytes += static_cast<char>(0x80 | ((Code >> 6) & 0x3f));
        Bytes += static_cast<char>(0x80 | (Code & 0x3f));
    } else {
        Bytes += static_cast<char>(0xf0 | (Code >> 18));
        Bytes += static_cast<char>(0x80 | ((Code >> 12) & 0x3f));
        Bytes += static_cast<char>(0x80 | ((Code >> 6) & 0x3f));
        Bytes += static_cast<char>(0x80 | (Code & 0x3f));
    }
    return Bytes;
}

// Whether the top-level key "graph" at At opens a list.
bool OpensGraph(const std::string& Text, std::size_t At)
{
    if (Text.compare(At, 5, "graph") != 0) return false;
    std::size_t After = At + 5;
    if (After < Text.size() && (std::isalnum(static_cast<unsigned char>(Text[After])) || Text[After] == '_')) return false;
    while (After < Text.size() && std::isspace(static_cast<unsigned char>(Text[After]))) ++After;
    return After < Text.size() && Text[After] == '[';
}

} // namespace

bool GmlText::Prepare(std::string& Text)
{
    std::string Out;
    std::size_t Copied = 0;
    bool InString = false;
    int Depth = 0;
    int Graphs = 0;
    std::uint64_t Line = 1;
    for (std::size_t I = 0; I < Text.size(); ++I) {
        const char C = Text[I];
        if (C == '\n') ++Line;
        if (InString) {
            if (C == '"') InString = false;
            if (C != '&') continue;
            const std::size_t End = Text.find_first_of(";\"", I + 1);
            if (End == std::string::npos || Text[End] != ';' || End - I > 40) continue;
            const std::string Bytes = Replacement(Referenced(std::string_view(Text).substr(I + 1, End - I - 1)));
            if (Bytes.empty()) continue;
            Out.append(Text, Copied, I - Copied).append(Bytes);
            Copied = End + 1;
            I = End;
        } else if (C == '"') {
            InString = true;
        } else if (C == '#') {
            while (I + 1 < Text.size() && Text[I + 1] != '\n') ++I;
        } else if (C == '[' || C == ']') {
            Depth += C == '[' ? 1 : -1;
        } else if (Depth == 0 && (I == 0 || !std::isalnum(static_cast<unsigned char>(Text[I - 1]))) && OpensGraph(Text, I) &&
                   ++Graphs == 2) {
            Error = "a second graph: graphfeed reads a file of one";
            ErrorLine = Line;
            return false;
        }
    }
    if (Copied == 0) return true;
    Out.append(Text, Copied, std::string::npos);
    Text.swap(Out);
    return true;
}

} // namespace graphs::feed
