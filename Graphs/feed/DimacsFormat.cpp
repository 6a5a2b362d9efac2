#include "feed/DimacsFormat.hpp"

namespace graphs::feed {

DimacsFormat::DimacsFormat(const Options& Opt, FeedGraph& Graph) : DeclaredFormat(Opt, Graph, 1, "arc", "arcs")
{
    Weighted = Opt.Weighted != Choice::No;
    Graph.SetKind(Opt.Directed != Choice::No, Opt.BothWays);
}

bool DimacsFormat::IsComment(std::string_view Start, std::uint64_t) const
{
    const std::size_t First = Start.find_first_not_of(" \t\r\v\f");
    return First != std::string_view::npos && Start[First] == 'c';
}

bool DimacsFormat::ProblemLine(const std::string_view* F, std::size_t Count, std::uint64_t Number)
{
    if (HeaderLine_ != 0) return Fail("a second problem line (the first is line " + std::to_string(HeaderLine_) + ")");
    if (Count != 4 || F[1] != "sp") return Fail("the problem line must be 'p sp N M'");
    if (!ReadCount(F[2], MostVertices, Declared_))
        return Fail("the vertex count '" + Shown(F[2]) + "' is not a whole number from 0 to 2147483647");
    if (!ReadCount(F[3], UINT64_MAX, DeclaredItems_))
        return Fail("the arc count '" + Shown(F[3]) + "' is not a count from 0 to 18446744073709551615");
    HeaderLine_ = VertexLine_ = Number;
    return true;
}

bool DimacsFormat::Line(std::string_view Text, std::uint64_t Number)
{
    Line_ = Number;
    std::string_view F[4];
    const std::size_t Count = SplitFields(Text, F, 4);
    if (Count == 0 || F[0][0] == 'c') return true;
    if (F[0] == "p") return ProblemLine(F, Count, Number);
    if (F[0] != "a") return Fail("a line must start with 'c', 'p' or 'a', not '" + Shown(F[0]) + "'");
    if (HeaderLine_ == 0) return Fail("an arc before the problem line 'p sp N M'");
    if (Count != 4) return Fail("an arc line must be 'a U V W'");
    if (!CountItem()) return false;
    std::uint64_t S = 0;
    std::uint64_t Des = 0;
    if (!DeclaredId(F[1], "vertex", "vertices", S) || !DeclaredId(F[2], "vertex", "vertices", Des)) return false;
    std::int32_t W = 0;
    if (Weighted && !ReadWeight(F[3], "weight", W)) return false;
    return AddEdge(S, Des, W);
}

bool DimacsFormat::End(std::uint64_t LastLine)
{
    Line_ = LastLine;
    if (!Settle()) return false;
    if (HeaderLine_ == 0) return Fail("no problem line 'p sp N M'");
    return AllItems();
}

} // namespace graphs::feed
