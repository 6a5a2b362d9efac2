/*
 * Walks the picture's lines with a single index, first through the node lines and then through the
 * edge lines, so a line that is absent or out of order stops the check at its place. Node labels
 * are rebuilt from the listing, which is read forward alongside. Edges marked red are collected on
 * the way and compared at the end with the edges spelled out by the cycle line.
 */
#include "PictureCheck.hpp"

#include "Graph.hpp"
#include "ListingReader.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace graphs::oracle {

namespace {

constexpr std::int32_t Marker = InfinityMarker;

// The value after Lead in the listing's block of V: "\nD(V%d) = " or "\nF(V%d) = ", looked for
// from From on (the blocks come in order, so a caller going through them in order goes through the
// listing once), which is moved past it.
bool ListedValue(std::string_view Listing, std::size_t& From, std::string_view Lead, std::int32_t V, std::int32_t& Value)
{
    // The closing parenthesis belongs to the key, so looking for V1 does not stop at V12.
    std::string Key = std::string(Lead) + std::to_string(V) + ") = ";
    std::size_t At = Listing.find(Key, From);
    if (At == std::string_view::npos) return false;
    From = At + Key.size();
    ListingReader R(Listing.substr(From));
    return R.TakeInt(Value);
}

} // namespace

std::string CheckPicture(const ProgramForm& Form, const Dialogue& D, bool Directed, std::string_view Listing,
    std::string_view Cycle, std::string_view Picture)
{
    std::vector<std::string_view> Lines;
    for (std::size_t Start = 0; Start < Picture.size();) {
        std::size_t End = Picture.find('\n', Start);
        // Each line must end with a line feed, the closing brace's too.
        if (End == std::string_view::npos) return "the picture ends in the middle of a line";
        Lines.push_back(Picture.substr(Start, End - Start));
        Start = End + 1;
    }
    std::string Head = std::string(Directed ? "digraph \"" : "graph \"") + std::string(Form.Name) + "\" {";
    if (Lines.empty() || Lines.front() != Head) return "the picture does not begin with " + Head;
    if (Lines.back() != "}") return "the picture does not end with }";
    // Lines between the head and the first node line are passed over unread. The bound keeps the
    // closing brace out of this search, so a picture without nodes stops there.
    std::size_t I = 1;
    while (I + 1 < Lines.size() && !Lines[I].starts_with("  V")) ++I;
    // A negative count is taken as no vertices, so no node line is expected.
    std::int32_t N = std::max(D.NoOfV, 0);
    std::size_t Read = 0; // where the listing is read
    for (std::int32_t V = 0; V < N; ++V, ++I) {
        std::string Name = "V";
        Name += std::to_string(V);
        if (I >= Lines.size() || !Lines[I].starts_with("  " + Name + " [label=\"" + Name)) return "no node line for " + Name + " in the picture";
        // Without listed results to compare, only the start of the label, the vertex's name, is
        // checked. Netdump takes this way even when it has a listing.
        if (Form.Vertices == VertexForm::Builder || Listing.empty()) continue;
        std::string Label = Name;
        // Field begins with a backslash and an n as two characters, the way DOT writes a line
        // break, so Field[2] is the letter D or F. Vertex 2 with D = 5 gets the label V2\nD = 5.
        for (auto [Lead, Field] : {std::pair{"\nD(V", "\\nD = "}, std::pair{"\nF(V", "\\nF = "}}) {
            if (Field[2] == 'F' && Form.Vertices != VertexForm::Timed) continue;
            std::int32_t Value = 0;
            if (!ListedValue(Listing, Read, Lead, V, Value)) return "no listed value for " + Name;
            // A value equal to the marker is expected as the infinity sign, not as its digits.
            Label += std::string(Field) + (Value == Marker ? std::string("\u221e") : std::to_string(Value));
        }
        // The closing quote is compared too, so a label ending in 57 does not pass for one ending
        // in 5.
        if (!Lines[I].starts_with("  " + Name + " [label=\"" + Label + "\"")) return "the picture labels " + Name + " otherwise than the listing: " + Quoted(Lines[I]);
    }
    std::vector<std::pair<std::int64_t, std::int64_t>> Red;
    // The edges are taken in the order the dialogue accepted them, one line each, so parallel
    // edges need a line apiece.
    for (const EdgeRecord& E : D.Edges) {
        std::string Line = "  V" + std::to_string(E.S) + (Directed ? " -> V" : " -- V") + std::to_string(E.Des);
        if (I >= Lines.size() || !Lines[I].starts_with(Line)) return "no edge line for" + Line + " in the picture";
        // color=red itself, not fontcolor=red.
        if (Lines[I].find(" color=red") != std::string_view::npos || Lines[I].find("[color=red") != std::string_view::npos)
            Red.push_back({E.S, E.Des});
        ++I;
    }
    if (I + 1 != Lines.size()) return "lines after the edges in the picture: " + Quoted(Lines[I]);
    // The red edges are those of the cycle line, each once.
    std::vector<std::pair<std::int64_t, std::int64_t>> Expected;
    // The V of the first vertex is cut off with the lead, so the rest starts with a digit, ready
    // for TakeNumber.
    std::string_view Rest = Cycle.empty() ? Cycle : Cycle.substr(std::string_view("negative cycle: V").size());
    std::int64_t From = 0, To = 0;
    if (!Rest.empty() && TakeNumber(Rest, From)) {
        // Each arrow makes one edge from the vertex before it: "V1 -> V2 -> V1" gives (1, 2) and
        // (2, 1).
        while (Rest.starts_with(" -> V")) {
            Rest.remove_prefix(5);
            if (!TakeNumber(Rest, To)) break;
            Expected.push_back({From, To});
            From = To;
        }
    }
    // The picture lists edges in dialogue order and the cycle in walking order, so both are sorted
    // first. Repeats stay in: two red parallel edges do not match a cycle that uses that pair
    // once.
    std::sort(Red.begin(), Red.end());
    std::sort(Expected.begin(), Expected.end());
    if (Red != Expected) return "the picture's red edges are not the cycle's";
    return {};
}

} // namespace graphs::oracle
