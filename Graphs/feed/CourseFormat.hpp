// CourseFormat: graphfeed's reader of the graph files that algorithms textbooks hand out.
// Time: expected constant per edge.
// Memory: that of the FeedGraph.
//
// The vertex count on the first line, the edge count on the second, then one edge a line,
// "v w" or "v w weight" (a real weight such as 0.35 needs --scale), with the vertices numbered
// from 0. Blank lines are passed over.
//
// Such a file does not say its kind: directed unless --undirected, as an edge list is; weighted
// when the first edge has a weight, and then every edge must have one.
#pragma once

#include "feed/LineFormat.hpp"

namespace graphs::feed {

class CourseFormat : public DeclaredFormat {
public:
    CourseFormat(const Options& Opt, FeedGraph& Graph);

    bool Line(std::string_view Text, std::uint64_t Number);
    bool End(std::uint64_t LastLine);
    bool IsComment(std::string_view, std::uint64_t) const { return false; }

private:
    bool Header(const std::string_view* F, std::size_t Count, std::uint64_t Number);
    bool Edge(const std::string_view* F, std::size_t Count, std::uint64_t Number);

};

} // namespace graphs::feed
