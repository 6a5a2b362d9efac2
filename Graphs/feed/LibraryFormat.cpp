#include "feed/LibraryFormat.hpp"

#include <cctype>
#include <cstdio>

namespace graphs::feed {

namespace {

// Takes Prefix, the digits after it and then Suffix when it follows, out of Text, at the first
// place where Prefix stands before a digit; N is the number.
bool TakeNumbered(std::string& Text, std::string_view Prefix, std::string_view Suffix, std::uint64_t& N)
{
    for (std::size_t At = Text.find(Prefix); At != std::string::npos; At = Text.find(Prefix, At + 1)) {
        std::size_t End = At + Prefix.size();
        while (End < Text.size() && Text[End] >= '0' && Text[End] <= '9') ++End;
        WholeNumber Number;
        if (End == At + Prefix.size() || !ReadWhole(std::string_view(Text).substr(At + Prefix.size(), End - At - Prefix.size()), Number) ||
            Number.Beyond)
            continue;
        N = Number.Magnitude;
        if (Text.compare(End, Suffix.size(), Suffix) == 0) End += Suffix.size();
        Text.erase(At, End - At);
        return true;
    }
    return false;
}

void Erase(std::string& Text, std::string_view Piece)
{
    if (const std::size_t At = Text.find(Piece); At != std::string::npos) Text.erase(At, Piece.size());
}

} // namespace

bool LibraryFormat::FindSource(std::string_view Text, std::int32_t& N, std::string& Why) const
{
    const std::size_t Found = Ids_.Find(Text, N);
    if (Found == 1) return true;
    if (Ids_.Size() == 0) Why = ", which has none";
    else if (Found == 0) Why = ": no vertex has that name";
    else Why = ": " + std::to_string(Found) + " vertices have that name";
    return false;
}

bool LibraryFormat::Renumbered(std::string& Why) const
{
    if (Ids_.NumbersItsOwn(0) || (Base_ != 0 && Ids_.NumbersItsOwn(Base_))) return false;
    Why = "the file names them";
    return true;
}

bool LibraryFormat::WeightAttributeThere(bool Has, const std::vector<std::string>& Names)
{
    if (!Opt_.WeightAttributeGiven || Opt_.Weighted == Choice::No || Has) return true;
    std::string Listed;
    for (const std::string& Name : Names) Listed += (Listed.empty() ? "" : ", ") + Shown(Name);
    return Fail("no edge has the attribute '" + Shown(Opt_.WeightAttribute) + "' that --weight-attr names" +
                (Listed.empty() ? std::string(": the edges have no attributes") : ": the edges have " + Listed));
}

bool LibraryFormat::Fail(std::string Message, std::uint64_t Line)
{
    Error = std::move(Message);
    ErrorLine = Line;
    return false;
}

std::string LibraryFormat::Reworded(std::string_view Message, std::uint64_t& Line)
{
    std::string Text(Message.substr(0, Message.find('\n')));
    while (!Text.empty() && (Text.back() == '.' || Text.back() == ' ' || Text.back() == '\r')) Text.pop_back();
    for (const std::string_view Prefix : {"Error", "Warning"})
        if (Text.starts_with(Prefix)) Text.erase(0, Prefix.size());
    while (!Text.empty() && (Text[0] == ':' || Text[0] == ' ')) Text.erase(0, 1);
    for (const std::string_view Format : {" in GML file", " in Pajek file", " in GraphML file"}) Erase(Text, Format);
    // "Line 5: what", "what, line 3 (why)", "what in line 3 near 'x'", "what in line 1 of input ...".
    Line = 0;
    if (!TakeNumbered(Text, "Line ", ": ", Line) && !TakeNumbered(Text, ", line ", "", Line))
        TakeNumbered(Text, " in line ", " of input", Line);
    // "Parse error (syntax error, unexpected ...)": the reason in the parentheses is the message.
    if (const std::size_t Open = Text.find(" ("); Text.starts_with("Parse error") && Open != std::string::npos &&
                                                  Text.ends_with(")"))
        Text = Text.substr(Open + 2, Text.size() - Open - 3);
    if (!Text.empty()) Text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(Text[0])));
    return Text.empty() ? std::string("the library could not read it") : Shown(Text, 300); // one line of text, whatever the file held
}

void LibraryFormat::SetKind(bool Directed)
{
    FileDirected_ = Directed;
    const bool Kind = Opt_.Directed == Choice::Default ? Directed : Opt_.Directed == Choice::Yes;
    Graph_.SetKind(Kind, Opt_.BothWays);
}

std::string LibraryFormat::EdgeName(std::size_t K, const LibraryEdge& E) const
{
    return "edge " + std::to_string(K + 1) + " (" + Shown(Ids_.NameOf(static_cast<std::size_t>(E.S))) +
           (FileDirected_ ? " -> " : " -- ") + Shown(Ids_.NameOf(static_cast<std::size_t>(E.Des))) + ")";
}

bool LibraryFormat::Weight(std::size_t K, const LibraryEdge& E, std::int32_t& W)
{
    if (!E.HasWeight) return true; // --unweighted
    char Digits[32];
    std::string_view Text = E.Text;
    const WeightRead Got = Text.empty() ? WeightOfDouble(E.Value, Opt_.Weights, W) : ReadWeight(Text, Opt_.Weights, W);
    if (Got == WeightRead::Taken) return true;
    if (Text.empty()) {
        const int Size = std::snprintf(Digits, sizeof Digits, "%.17g", E.Value);
        Text = std::string_view(Digits, static_cast<std::size_t>(std::max(Size, 0)));
    }
    return Fail(EdgeName(K, E) + ": " + WeightProblem("weight", Text, Got, Opt_.Weights));
}

} // namespace graphs::feed
