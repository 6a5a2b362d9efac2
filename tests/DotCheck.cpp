/*
 * Examines a DOT text in two independent ways: DotMessages has the real dot program render it in a
 * scratch folder and hands back what that program complained of, while DrawnEdges reads the text
 * line by line and needs no Graphviz.
 */
#include "DotCheck.hpp"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace graphs::test {

std::string DotMessages(const std::string& Dot)
{
    if (std::system("command -v dot >/dev/null 2>&1") != 0) return "dot (Graphviz) is not installed";
    // mkdtemp overwrites the X's in place, so this must be a writable array, and Folder copies it
    // only after the call.
    char Pattern[] = "/tmp/graphs-dot-XXXXXX";
    if (::mkdtemp(Pattern) == nullptr) return "no folder for the picture";
    std::string Folder = Pattern;
    // The unnamed stream closes at the end of this statement, so the whole picture is on disk
    // before dot opens it.
    std::ofstream(Folder + "/picture.dot", std::ios::binary) << Dot;
    int Status = std::system(("dot -Tsvg '" + Folder + "/picture.dot' -o '" + Folder + "/picture.svg' 2>'" + Folder + "/messages'").c_str());
    std::stringstream Said;
    Said << std::ifstream(Folder + "/messages", std::ios::binary).rdbuf();
    std::system(("rm -rf '" + Folder + "'").c_str());
    std::string Messages = Said.str();
    if (Status != 0) Messages = "dot failed (" + std::to_string(Status) + "): " + Messages;
    return Messages;
}

std::vector<std::string> DrawnEdges(std::string_view Dot)
{
    std::vector<std::string> Edges;
    std::istringstream Lines{std::string(Dot)};
    for (std::string Line; std::getline(Lines, Line);) {
        if (!Line.starts_with("  V") || (Line.find(" -> ") == std::string::npos && Line.find(" -- ") == std::string::npos)) continue;
        // Cuts off the two-space indent and whatever follows the vertices: in "  V0 -> V1
        // [color=red];" the " [" is at 10, so 8 characters from 2 give "V0 -> V1". Without
        // attributes the ';' ends the cut.
        std::string Drawn = Line.substr(2, std::min(Line.find(" ["), Line.find(';')) - 2);
        bool Plain = true;
        for (auto [Attribute, Word] : {std::pair{"style=bold", "bold"}, {"style=dashed", "dashed"}, {"style=dotted", "dotted"},
                                       {"color=gray55", "grey"}, {"color=red", "red"}, {"dir=back", "to-tail"}}) {
            // The attribute itself, not one that ends with it (fontcolor=red).
            std::string Spaced(1, ' ');
            Spaced.append(Attribute);
            std::string Opening(1, '[');
            Opening.append(Attribute);
            if (Line.find(Spaced) == std::string::npos && Line.find(Opening) == std::string::npos) continue;
            Drawn.append(" ").append(Word);
            Plain = false;
        }
        if (Plain) Drawn += " plain";
        Edges.push_back(Drawn);
    }
    return Edges;
}

} // namespace graphs::test
