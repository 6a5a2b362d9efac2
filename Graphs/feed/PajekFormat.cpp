#include "feed/PajekFormat.hpp"

#include "feed/IgraphRead.hpp"
#include "feed/PajekSections.hpp"

#include <algorithm>
#include <deque>

namespace graphs::feed {

namespace {

using Kind = PajekSections::Kind;

// The line of the file that line Line of a read's text stands for; 0 stays 0.
std::uint64_t FileLine(const std::vector<std::uint64_t>& LineOf, std::uint64_t Line)
{
    return Line >= 1 && Line <= LineOf.size() ? LineOf[Line - 1] : Line;
}

// The edges of one section's graph G, each with its weight (the attribute WeightName of type
// WeightType, -1 for none), Values saying which lines have one where it is told; BothWays: each
// stands for its two arcs. A weight held as text is kept in Texts, past G's end.
void SectionEdges(const igraph_t& G, const char* WeightName, int WeightType, const std::vector<bool>& Values, bool BothWays,
                  std::vector<LibraryEdge>& Edges, std::deque<std::string>& Texts)
{
    const auto Count = static_cast<std::size_t>(igraph_ecount(&G));
    for (std::size_t K = 0; K < Count; ++K) {
        LibraryEdge L = IgraphEdge(G, static_cast<igraph_integer_t>(K), igraph_is_directed(&G), WeightType, WeightName);
        L.BothWays = BothWays;
        L.HasWeight = L.HasWeight && (Values.size() != Count || Values[K]);
        if (!L.Text.empty()) L.Text = Texts.emplace_back(L.Text);
        Edges.push_back(L);
    }
}

} // namespace

// What igraph makes of the vertices and section K, as written or else with the attributes of the
// edge lines left out; false with the error, its line the file's.
bool PajekFormat::ReadSection(const PajekSections& P, std::size_t K, bool AsArcs, IgraphGraph& Graph)
{
    std::vector<std::uint64_t> LineOf;
    IgraphMessages Got;
    const std::string Text = P.ReadText(K, AsArcs, false, LineOf);
    bool Done = ReadIgraph(Text, Format::Pajek, Graph, Got);
    if (!Done) {
        std::vector<std::uint64_t> BareLineOf;
        const std::string Bare = P.ReadText(K, AsArcs, true, BareLineOf);
        if (Bare != Text) {
            IgraphMessages Again;
            Done = ReadIgraph(Bare, Format::Pajek, Graph, Again);
            Got = std::move(Again);
            LineOf = std::move(BareLineOf);
        }
    }
    for (const std::string& Warning : Got.Warnings) {
        std::uint64_t Line = 0;
        std::string Said = Reworded(Warning, Line);
        Line = FileLine(LineOf, Line);
        bool Known = false;
        for (std::size_t N = 0; N < Notes.size() && !Known; ++N) Known = Notes[N] == Said && NoteLines[N] == Line;
        if (!Known) Note(std::move(Said), Line); // each read has the vertices again, and their notes
    }
    if (Done) return true;
    FailWith(Got.FirstError);
    ErrorLine = FileLine(LineOf, ErrorLine);
    return false;
}

bool PajekFormat::Read(const std::string& Text)
{
    PajekSections P;
    if (!P.Cut(Text)) return Fail(P.Error, P.ErrorLine);
    for (const PajekSections::Skipped& S : P.Left) Note("the " + Shown(S.Header) + " section is left out: it holds no edges", S.Line);
    const bool Mixed = P.Mixed();
    const char* const WeightName = Opt_.WeightAttribute.c_str();
    std::vector<LibraryEdge> Edges;
    std::deque<std::string> Texts; // weights held as text, once their graph is gone
    bool WeightThere = false;
    std::vector<std::string> Names;
    for (std::size_t K = 0; K < std::max<std::size_t>(P.Sections.size(), 1); ++K) {
        const bool Section = K < P.Sections.size();
        const bool AsArcs = Mixed && Section && P.Sections[K].Of == Kind::Edges;
        IgraphGraph Graph;
        if (!ReadSection(P, Section ? K : P.Sections.size(), AsArcs, Graph)) return false;
        const igraph_t& G = Graph.G;
        if (K == 0) {
            if (igraph_vcount(&G) > static_cast<igraph_integer_t>(MostVertices)) return Fail("more than 2147483647 vertices");
            for (igraph_integer_t V = 0; V < igraph_vcount(&G); ++V) Ids_.Append(VertexName(G, V, {"id"}, nullptr, 1));
            SetKind(Mixed || igraph_is_directed(&G));
        }
        const int WeightType = Opt_.Weighted == Choice::No ? -1 : AttributeType(G, IGRAPH_ATTRIBUTE_EDGE, WeightName);
        if (WeightType == IGRAPH_ATTRIBUTE_BOOLEAN)
            return Fail("the edge attribute '" + Shown(Opt_.WeightAttribute) + "' holds true or false, not weights");
        WeightThere = WeightThere || WeightType != -1;
        for (std::string& Name : EdgeAttributeNames(G))
            if (std::find(Names.begin(), Names.end(), Name) == Names.end()) Names.push_back(std::move(Name));
        // A line of *Arcs or *Edges without its value: igraph gives it 0, the file none.
        const std::vector<bool> Values = Section && Opt_.WeightAttribute == "weight" ? P.Values(K) : std::vector<bool>();
        SectionEdges(G, WeightName, WeightType, Values, AsArcs && Graph_.Directed() && !Opt_.BothWays, Edges, Texts);
    }
    if (Mixed && Graph_.Directed() && !Opt_.BothWays)
        for (const PajekSections::Section& S : P.Sections)
            if (S.Of == Kind::Edges) {
                Note("*Arcs and *Edges in one file: the graph is directed, and each edge of *Edges is written as its two arcs", S.Line);
                break;
            }
    if (!WeightAttributeThere(WeightThere, Names)) return false;
    return AddEdges(Edges.size(), [&Edges](std::size_t K) { return Edges[K]; });
}

} // namespace graphs::feed
