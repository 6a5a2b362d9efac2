// DotCheck: what the tests ask of a picture, a Graphviz DOT text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace graphs::test {

// What Graphviz says when it renders Dot to SVG: empty when dot takes it without a word; a line
// saying so when dot is not installed or fails. Runs dot once, as a process.
std::string DotMessages(const std::string& Dot);

// The edge lines of a picture, in order, each as "V0 -> V1" (or "V0 -- V1") followed by how it is
// drawn: any of bold, dashed, dotted, grey, red and to-tail (an undirected edge's arrow points to
// its first vertex), in that order, or plain.
std::vector<std::string> DrawnEdges(std::string_view Dot);

} // namespace graphs::test
