// MatrixMarketFormat: graphfeed's reader of Matrix Market coordinate matrices (.mtx).
// Time: expected constant per entry.
// Memory: that of the FeedGraph.
//
// The banner "%%MatrixMarket matrix coordinate FIELD SYMMETRY", % comments, the size line "ROWS
// COLUMNS ENTRIES", then the entries "I J [VALUE]", numbered from 1.
//
// FIELD integer or real gives the weights (by the weight rule), pattern none; SYMMETRY general
// gives a directed graph, symmetric an undirected one, which keeps the entries as they stand
// (a file of the lower triangle points every edge to the lower number). Read as directed, a
// symmetric matrix gives both arcs of every entry off the diagonal.
#pragma once

#include "feed/LineFormat.hpp"

namespace graphs::feed {

class MatrixMarketFormat : public DeclaredFormat {
public:
    MatrixMarketFormat(const Options& Opt, FeedGraph& Graph);

    bool Line(std::string_view Text, std::uint64_t Number);
    bool End(std::uint64_t LastLine);
    bool IsComment(std::string_view Start, std::uint64_t Number) const;

private:
    bool Banner(const std::string_view* F, std::size_t Count);
    bool SizeLine(const std::string_view* F, std::size_t Count, std::uint64_t Number);
    bool Entry(const std::string_view* F);

    bool BannerRead_ = false;
    bool Pattern_ = false;
    bool Symmetric_ = false;
};

} // namespace graphs::feed
