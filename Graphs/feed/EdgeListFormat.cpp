#include "feed/EdgeListFormat.hpp"

namespace graphs::feed {

namespace {

// Without --relabel, a vertex number is at most this far above the base, so that the vertex
// count, one more, fits the dialogue's 32 bits.
constexpr std::uint64_t LargestVertex = MostVertices - 1;

using Field = EdgeListFormat::Field;

// Cuts Line into fields at blanks, a field that opens with a double quote running to the next
// one, blanks and all. The first Max are stored (without their quotes), and the count of all is
// returned; a quote left open, or closed before anything but a blank, is named in Problem.
std::size_t SplitEdgeFields(std::string_view Line, Field* Fields, std::size_t Max, std::string& Problem)
{
    std::size_t Count = 0;
    std::size_t Pos = 0;
    const std::size_t Size = Line.size();
    for (;;) {
        while (Pos < Size && IsBlank(Line[Pos])) ++Pos;
        if (Pos == Size) return Count;
        Field F;
        if (Line[Pos] == '"') {
            const std::size_t Close = Line.find('"', Pos + 1);
            if (Close == std::string_view::npos) {
                Problem = "a name in double quotes without its closing quote";
                return Count;
            }
            if (Close + 1 < Size && !IsBlank(Line[Close + 1])) {
                Problem = "a closing double quote must be followed by a blank or the end of the line";
                return Count;
            }
            F = {Line.substr(Pos + 1, Close - Pos - 1), true};
            Pos = Close + 1;
        } else {
            const std::size_t Start = Pos;
            while (Pos < Size && !IsBlank(Line[Pos])) ++Pos;
            F = {Line.substr(Start, Pos - Start), false};
        }
        if (Count < Max) Fields[Count] = F;
        ++Count;
    }
}

bool IsNumberStart(char C)
{
    return (C >= '0' && C <= '9') || C == '-' || C == '+';
}

} // namespace

EdgeListFormat::EdgeListFormat(const Options& Opt, FeedGraph& Graph) : LineFormat(Opt, Graph, Opt.Base)
{
    Weighted = Opt.Weighted == Choice::Yes;
    Graph.SetKind(Opt.Directed != Choice::No, Opt.BothWays);
}

bool EdgeListFormat::IsComment(std::string_view Start, std::uint64_t) const
{
    const std::size_t First = Start.find_first_not_of(" \t\r\v\f");
    return First != std::string_view::npos && (Start[First] == '#' || Start[First] == '%');
}

bool EdgeListFormat::Vertex(const Field& F, VertexField& V)
{
    if (F.Text.empty()) return Fail("an empty name in double quotes");
    if (!IsNumberStart(F.Text[0])) {
        for (const char C : F.Text)
            if (static_cast<unsigned char>(C) < 0x20 || C == 0x7f)
                return Fail("the name '" + Shown(F.Text) + "' holds a control character");
        V = {0, F.Text};
        return true;
    }
    if (!ReadId(F.Text, "vertex", V.Id)) return false;
    if (V.Id < Base_) return Fail("vertex 0 in a file numbered from 1 (--base 1)");
    if (!Relabel_ && V.Id - Base_ > LargestVertex)
        return Fail("vertex " + Shown(F.Text) + " is too large: the largest is " + std::to_string(LargestVertex + Base_) +
                    " (--relabel takes any id)");
    return true;
}

bool EdgeListFormat::Line(std::string_view Text, std::uint64_t Number)
{
    Line_ = Number;
    std::string_view Plain[3];
    const std::size_t Count = SplitFields(Text, Plain, 3);
    if (Count == 0 || Plain[0][0] == '#' || Plain[0][0] == '%') return true;
    // A double quote opens a field only at its start; without one, the fields are cut at blanks.
    const bool Quoted = Plain[0][0] == '"' || (Count > 1 && Plain[1][0] == '"') || (Count > 2 && Plain[2][0] == '"') ||
                        (Count > 3 && Text.find('"') != std::string_view::npos);
    Field F[3] = {{Plain[0]}, {Plain[1]}, {Plain[2]}};
    std::size_t Fields = Count;
    if (Quoted) {
        std::string Problem;
        Fields = SplitEdgeFields(Text, F, 3, Problem);
        if (!Problem.empty()) return Fail(std::move(Problem));
    }
    return Edge(F, Fields, Number);
}

bool EdgeListFormat::Edge(const Field* F, std::size_t Count, std::uint64_t Number)
{
    if (Count == 1) return Fail("an edge needs two vertices: 'u v' or 'u v w'");
    if (Count > 3) return Fail("more than three fields: an edge is 'u v' or 'u v w'");
    VertexField S;
    VertexField Des;
    std::int32_t W = 0;
    if (!Vertex(F[0], S) || !Vertex(F[1], Des) || !EdgeWeight(Count == 3 ? &F[2].Text : nullptr, Number, W))
        return false;
    return AddEdge(S, Des, W);
}

bool EdgeListFormat::End(std::uint64_t LastLine)
{
    Line_ = LastLine;
    return Settle();
}

} // namespace graphs::feed
