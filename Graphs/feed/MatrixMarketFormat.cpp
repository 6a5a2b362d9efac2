#include "feed/MatrixMarketFormat.hpp"

#include <algorithm>
#include <cctype>

namespace graphs::feed {

namespace {

constexpr std::string_view BannerForm = "the first line must be '%%MatrixMarket matrix coordinate FIELD SYMMETRY'";

bool SameWord(std::string_view A, std::string_view B)
{
    return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char X, char Y) {
               return std::tolower(static_cast<unsigned char>(X)) == std::tolower(static_cast<unsigned char>(Y));
           });
}

} // namespace

MatrixMarketFormat::MatrixMarketFormat(const Options& Opt, FeedGraph& Graph)
    : DeclaredFormat(Opt, Graph, 1, "entry", "entries")
{
}

bool MatrixMarketFormat::IsComment(std::string_view Start, std::uint64_t Number) const
{
    const std::size_t First = Start.find_first_not_of(" \t\r\v\f");
    return First != std::string_view::npos && Start[First] == '%' && Number != 1;
}

bool MatrixMarketFormat::Banner(const std::string_view* F, std::size_t Count)
{
    if (Count != 5 || !SameWord(F[0], "%%MatrixMarket") || !SameWord(F[1], "matrix")) return Fail(std::string(BannerForm));
    if (!SameWord(F[2], "coordinate")) return Fail("only coordinate matrices are read, not '" + Shown(F[2]) + "'");
    if (SameWord(F[3], "pattern")) Pattern_ = true;
    else if (!SameWord(F[3], "real") && !SameWord(F[3], "integer"))
        return Fail("the field '" + Shown(F[3]) + "' is not read: integer, pattern or real");
    if (SameWord(F[4], "symmetric")) Symmetric_ = true;
    else if (!SameWord(F[4], "general"))
        return Fail("the symmetry '" + Shown(F[4]) + "' is not read: general or symmetric");
    if (Pattern_ && Opt_.Weighted == Choice::Yes)
        return Fail("a pattern matrix has no values to weigh the edges with (--weighted)");
    Weighted = !Pattern_ && Opt_.Weighted != Choice::No;
    Graph_.SetKind(Opt_.Directed == Choice::Default ? !Symmetric_ : Opt_.Directed == Choice::Yes, Opt_.BothWays);
    BannerRead_ = true;
    return true;
}

bool MatrixMarketFormat::SizeLine(const std::string_view* F, std::size_t Count, std::uint64_t Number)
{
    std::uint64_t Columns = 0;
    if (Count != 3) return Fail("the size line must be 'ROWS COLUMNS ENTRIES'");
    if (!ReadCount(F[0], MostVertices, Declared_))
        return Fail("the row count '" + Shown(F[0]) + "' is not a whole number from 0 to 2147483647");
    if (!ReadCount(F[1], MostVertices, Columns))
        return Fail("the column count '" + Shown(F[1]) + "' is not a whole number from 0 to 2147483647");
    if (!ReadCount(F[2], UINT64_MAX, DeclaredItems_))
        return Fail("the entry count '" + Shown(F[2]) + "' is not a count from 0 to 18446744073709551615");
    if (Columns != Declared_)
        return Fail("a " + std::to_string(Declared_) + " by " + std::to_string(Columns) +
                    " matrix is not a graph: rows and columns must be as many");
    HeaderLine_ = VertexLine_ = Number;
    return true;
}

bool MatrixMarketFormat::Entry(const std::string_view* F)
{
    if (!CountItem()) return false;
    std::uint64_t S = 0;
    std::uint64_t Des = 0;
    if (!DeclaredId(F[0], "row", "rows", S) || !DeclaredId(F[1], "column", "columns", Des)) return false;
    std::int32_t W = 0;
    if (Weighted && !ReadWeight(F[2], "value", W)) return false;
    if (!AddEdge(S, Des, W)) return false;
    // A symmetric matrix read as directed holds both arcs of each entry off the diagonal (read
    // both ways, the graph adds the second arc itself).
    if (Symmetric_ && Graph_.Directed() && !Opt_.BothWays && S != Des) return AddEdge(Des, S, W);
    return true;
}

bool MatrixMarketFormat::Line(std::string_view Text, std::uint64_t Number)
{
    Line_ = Number;
    std::string_view F[5];
    const std::size_t Count = SplitFields(Text, F, 5);
    if (Number == 1) return Banner(F, Count);
    if (Count == 0 || F[0][0] == '%') return true;
    if (HeaderLine_ == 0) return SizeLine(F, Count, Number);
    if (Count != (Pattern_ ? 2u : 3u))
        return Fail(Pattern_ ? "an entry of a pattern matrix is 'I J'" : "an entry is 'I J VALUE'");
    return Entry(F);
}

bool MatrixMarketFormat::End(std::uint64_t LastLine)
{
    Line_ = LastLine;
    if (!Settle()) return false;
    if (!BannerRead_) return Fail(std::string(BannerForm));
    if (HeaderLine_ == 0) return Fail("no size line 'ROWS COLUMNS ENTRIES'");
    return AllItems();
}

} // namespace graphs::feed
