// EdgeListFormat: graphfeed's reader of edge lists, "u v" or "u v w" a line.
// Time: expected constant per edge.
// Memory: that of the FeedGraph (and VertexIds, relabelled).
//
// Fields are cut at blanks and tabs; blank lines, and lines that start with # or %, are comments.
//
// A vertex is a whole number (numbered from --base, 0 by default) or a name: a field that starts
// with neither a digit nor a sign, or any text in double quotes ("New York"); a quoted whole
// number is that number. The first name numbers every vertex anew in order of first appearance,
// as --relabel does. Directed unless the options say otherwise; weighted when the first edge has
// a weight, and then every edge must have one (or, when the first has none, no edge may).
#pragma once

#include "feed/LineFormat.hpp"

namespace graphs::feed {

class EdgeListFormat : public LineFormat {
public:
    EdgeListFormat(const Options& Opt, FeedGraph& Graph);

    bool Line(std::string_view Text, std::uint64_t Number);
    bool End(std::uint64_t LastLine);
    bool IsComment(std::string_view Start, std::uint64_t Number) const;

    // A field of a line, and whether it stood in double quotes.
    struct Field {
        std::string_view Text;
        bool Quoted = false;
    };

private:
    bool Edge(const Field* F, std::size_t Count, std::uint64_t Number);
    bool Vertex(const Field& F, VertexField& V);
};

} // namespace graphs::feed
