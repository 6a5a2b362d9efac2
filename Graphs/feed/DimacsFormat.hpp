// DimacsFormat: graphfeed's reader of DIMACS shortest-path files (.gr).
// Time: expected constant per arc.
// Memory: that of the FeedGraph.
//
// "c" comment lines, one problem line "p sp N M", then M arcs "a U V W" with vertices numbered
// from 1 to N.
//
// Directed and weighted, unless the options say otherwise; the lengths follow the weight rule.
#pragma once

#include "feed/LineFormat.hpp"

namespace graphs::feed {

class DimacsFormat : public DeclaredFormat {
public:
    DimacsFormat(const Options& Opt, FeedGraph& Graph);

    bool Line(std::string_view Text, std::uint64_t Number);
    bool End(std::uint64_t LastLine);
    bool IsComment(std::string_view Start, std::uint64_t Number) const;

private:
    bool ProblemLine(const std::string_view* F, std::size_t Count, std::uint64_t Number);
};

} // namespace graphs::feed
