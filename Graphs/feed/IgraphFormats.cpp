#include "feed/IgraphFormats.hpp"

#include <igraph.h>

#include <cstdio>
#include <new>

namespace graphs::feed {

namespace {

// Where igraph's messages go while a file is read: its handlers take no state of their own.
struct Messages {
    std::string FirstError;
    std::vector<std::string> Warnings;
};
Messages* Caught = nullptr;

extern "C" {

static void CatchError(const char* Reason, const char*, int, igraph_error_t)
{
    if (Caught != nullptr && Caught->FirstError.empty() && Reason != nullptr) Caught->FirstError = Reason;
    IGRAPH_FINALLY_FREE(); // what the failed call had allocated, as every error handler must
}

static void CatchWarning(const char* Reason, const char*, int)
{
    if (Caught != nullptr && Reason != nullptr) Caught->Warnings.emplace_back(Reason);
}

} // extern "C"

// The type of the attribute Name of vertices or edges, or -1 when the graph has none of that name.
int AttributeType(const igraph_t& G, igraph_attribute_elemtype_t Of, const char* Name)
{
    if (!igraph_cattribute_has_attr(&G, Of, Name)) return -1;
    igraph_attribute_type_t Type = IGRAPH_ATTRIBUTE_UNSPECIFIED;
    if (igraph_cattribute_table.gettype(&G, &Type, Of, Name) != IGRAPH_SUCCESS) return -1;
    return static_cast<int>(Type);
}

// A vertex's name: the first of Names that is a string attribute with a value, else the
// numeric attribute NumberName, else its place in the file counted from First.
std::string VertexName(const igraph_t& G, igraph_integer_t V, std::initializer_list<const char*> Names,
                       const char* NumberName, igraph_integer_t First)
{
    for (const char* Name : Names)
        if (AttributeType(G, IGRAPH_ATTRIBUTE_VERTEX, Name) == IGRAPH_ATTRIBUTE_STRING)
            if (const char* Text = igraph_cattribute_VAS(&G, Name, V); Text != nullptr && *Text != '\0') return Text;
    if (NumberName != nullptr && AttributeType(G, IGRAPH_ATTRIBUTE_VERTEX, NumberName) == IGRAPH_ATTRIBUTE_NUMERIC) {
        const double Value = igraph_cattribute_VAN(&G, NumberName, V);
        char Text[32];
        if (Value == Value) return std::string(Text, static_cast<std::size_t>(std::snprintf(Text, sizeof Text, "%.17g", Value)));
    }
    return std::to_string(V + First);
}

igraph_error_t ReadIgraph(igraph_t& G, FILE* In, Format Kind)
{
    switch (Kind) {
    case Format::Graphml: return igraph_read_graph_graphml(&G, In, 0);
    case Format::Gml: return igraph_read_graph_gml(&G, In);
    default: return igraph_read_graph_pajek(&G, In);
    }
}

} // namespace

bool IgraphFormats::Read(const std::string& Text, Format Kind)
{
    igraph_set_attribute_table(&igraph_cattribute_table);
    Messages Got;
    Caught = &Got;
    igraph_error_handler_t* const ErrorsBefore = igraph_set_error_handler(CatchError);
    igraph_warning_handler_t* const WarningsBefore = igraph_set_warning_handler(CatchWarning);
    FILE* const In = fmemopen(const_cast<char*>(Text.data()), Text.size(), "r");
    igraph_t G;
    const igraph_error_t Status = In == nullptr ? IGRAPH_ENOMEM : ReadIgraph(G, In, Kind);
    if (In != nullptr) std::fclose(In);
    igraph_set_error_handler(ErrorsBefore);
    igraph_set_warning_handler(WarningsBefore);
    Caught = nullptr;
    for (const std::string& Warning : Got.Warnings) {
        std::uint64_t Line = 0;
        Notes.push_back(Reworded(Warning, Line));
        NoteLines.push_back(Line);
    }
    if (Status == IGRAPH_ENOMEM) throw std::bad_alloc();
    if (Status != IGRAPH_SUCCESS) return FailWith(Got.FirstError);
    struct Destroyer {
        igraph_t& G;
        ~Destroyer() { igraph_destroy(&G); }
    } Destroy{G};

    if (igraph_vcount(&G) > static_cast<igraph_integer_t>(MostVertices)) return Fail("more than 2147483647 vertices");
    for (igraph_integer_t V = 0; V < igraph_vcount(&G); ++V) {
        if (Kind == Format::Graphml) Ids_.Append(VertexName(G, V, {"id"}, nullptr, 0));
        else if (Kind == Format::Gml) Ids_.Append(VertexName(G, V, {"label", "name"}, "id", 0));
        else Ids_.Append(VertexName(G, V, {"id"}, nullptr, 1));
    }
    SetKind(igraph_is_directed(&G));
    const char* const WeightName = Opt_.WeightAttribute.c_str();
    const int WeightType = Opt_.Weighted == Choice::No ? -1 : AttributeType(G, IGRAPH_ATTRIBUTE_EDGE, WeightName);
    if (WeightType == IGRAPH_ATTRIBUTE_BOOLEAN)
        return Fail("the edge attribute '" + Shown(Opt_.WeightAttribute) + "' holds true or false, not weights");
    return AddEdges(static_cast<std::size_t>(igraph_ecount(&G)), [&](std::size_t K) {
        const auto E = static_cast<igraph_integer_t>(K);
        igraph_integer_t From = 0;
        igraph_integer_t To = 0;
        igraph_edge(&G, E, &From, &To);
        LibraryEdge L;
        L.S = static_cast<std::int32_t>(FileDirected_ ? From : std::min(From, To));
        L.Des = static_cast<std::int32_t>(FileDirected_ ? To : std::max(From, To));
        if (WeightType == IGRAPH_ATTRIBUTE_NUMERIC) {
            L.Value = igraph_cattribute_EAN(&G, WeightName, E);
            L.HasWeight = L.Value == L.Value; // NaN: none
        } else if (WeightType == IGRAPH_ATTRIBUTE_STRING) {
            const char* const Weight = igraph_cattribute_EAS(&G, WeightName, E);
            if (Weight != nullptr) L.Text = Weight;
            L.HasWeight = !L.Text.empty();
        }
        return L;
    });
}

} // namespace graphs::feed
