#include "feed/CourseFormat.hpp"

namespace graphs::feed {

CourseFormat::CourseFormat(const Options& Opt, FeedGraph& Graph) : DeclaredFormat(Opt, Graph, 0, "edge", "edges")
{
    Weighted = Opt.Weighted == Choice::Yes;
    Graph.SetKind(Opt.Directed != Choice::No, Opt.BothWays);
}

bool CourseFormat::Header(const std::string_view* F, std::size_t Count, std::uint64_t Number)
{
    if (VertexLine_ == 0) {
        if (Count != 1) return Fail("the first line must be the vertex count alone");
        if (!ReadCount(F[0], MostVertices, Declared_))
            return Fail("the vertex count '" + Shown(F[0]) + "' is not a whole number from 0 to 2147483647");
        VertexLine_ = Number;
        return true;
    }
    if (Count != 1) return Fail("the second line must be the edge count alone");
    if (!ReadCount(F[0], UINT64_MAX, DeclaredItems_))
        return Fail("the edge count '" + Shown(F[0]) + "' is not a count from 0 to 18446744073709551615");
    HeaderLine_ = Number;
    return true;
}

bool CourseFormat::Edge(const std::string_view* F, std::size_t Count, std::uint64_t Number)
{
    if (Count < 2 || Count > 3) return Fail("an edge is 'v w' or 'v w weight'");
    if (!CountItem()) return false;
    std::uint64_t S = 0;
    std::uint64_t Des = 0;
    std::int32_t W = 0;
    if (!DeclaredId(F[0], "vertex", "vertices", S) || !DeclaredId(F[1], "vertex", "vertices", Des) ||
        !EdgeWeight(Count == 3 ? &F[2] : nullptr, Number, W))
        return false;
    return AddEdge(S, Des, W);
}

bool CourseFormat::Line(std::string_view Text, std::uint64_t Number)
{
    Line_ = Number;
    std::string_view F[3];
    const std::size_t Count = SplitFields(Text, F, 3);
    if (Count == 0) return true;
    if (HeaderLine_ == 0) return Header(F, Count, Number);
    return Edge(F, Count, Number);
}

bool CourseFormat::End(std::uint64_t LastLine)
{
    Line_ = LastLine;
    if (!Settle()) return false;
    if (VertexLine_ == 0) return Fail("no vertex count: the first line of a course file is the vertex count");
    if (HeaderLine_ == 0) return Fail("no edge count: the second line of a course file is the edge count");
    return AllItems();
}

} // namespace graphs::feed
