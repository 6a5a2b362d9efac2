#include "feed/IgraphFormats.hpp"

#include "feed/GmlText.hpp"
#include "feed/GraphmlScan.hpp"
#include "feed/IgraphRead.hpp"
#include "feed/LineFormat.hpp"

namespace graphs::feed {

bool IgraphFormats::Read(std::string& Text, Format Kind)
{
    if (GmlText Gml; Kind == Format::Gml && !Gml.Prepare(Text)) return Fail(Gml.Error, Gml.ErrorLine);
    IgraphGraph Graph;
    IgraphMessages Got;
    const bool Done = ReadIgraph(Text, Kind, Graph, Got);
    for (const std::string& Warning : Got.Warnings) Note(Warning);
    if (!Done) return FailWith(Got.FirstError);
    const igraph_t& G = Graph.G;

    if (igraph_vcount(&G) > static_cast<igraph_integer_t>(MostVertices)) return Fail("more than 2147483647 vertices");
    for (igraph_integer_t V = 0; V < igraph_vcount(&G); ++V) {
        if (Kind == Format::Graphml) Ids_.Append(VertexName(G, V, {"id"}, nullptr, 0));
        else Ids_.Append(VertexName(G, V, {"label", "name"}, "id", 0));
    }
    SetKind(igraph_is_directed(&G));
    const char* const WeightName = Opt_.WeightAttribute.c_str();
    const std::size_t Count = static_cast<std::size_t>(igraph_ecount(&G));
    if (Kind == Format::Graphml) {
        GraphmlScan Scan(Opt_, FileDirected_);
        if (!Scan.Read(Text)) return Fail(Scan.Error, Scan.ErrorLine);
        if (Scan.Edges() != Count)
            return Fail("igraph read " + Plural(Count, "edge", "edges") + " where the file has " + std::to_string(Scan.Edges()));
        if (Scan.WeightBoolean && Opt_.Weighted != Choice::No)
            return Fail("the edge attribute '" + Shown(Opt_.WeightAttribute) + "' holds true or false, not weights");
        if (!WeightAttributeThere(Scan.WeightKey, Scan.EdgeAttributes)) return false;
        return AddEdges(Count, [&](std::size_t K) {
            LibraryEdge L = IgraphEdge(G, static_cast<igraph_integer_t>(K), FileDirected_, -1, WeightName);
            L.HasWeight = Opt_.Weighted != Choice::No && Scan.Weight(K, L.Text);
            return L;
        });
    }
    const int WeightType = Opt_.Weighted == Choice::No ? -1 : AttributeType(G, IGRAPH_ATTRIBUTE_EDGE, WeightName);
    if (WeightType == IGRAPH_ATTRIBUTE_BOOLEAN)
        return Fail("the edge attribute '" + Shown(Opt_.WeightAttribute) + "' holds true or false, not weights");
    if (!WeightAttributeThere(WeightType != -1, EdgeAttributeNames(G))) return false;
    return AddEdges(Count, [&](std::size_t K) {
        return IgraphEdge(G, static_cast<igraph_integer_t>(K), FileDirected_, WeightType, WeightName);
    });
}

} // namespace graphs::feed
