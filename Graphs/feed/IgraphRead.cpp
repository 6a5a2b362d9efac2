#include "feed/IgraphRead.hpp"

#include <algorithm>
#include <cstdio>
#include <new>

namespace graphs::feed {

namespace {

// Where igraph's messages go while a file is read: its handlers take no state of their own.
IgraphMessages* Caught = nullptr;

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

igraph_error_t ReadFile(igraph_t& G, FILE* In, Format Kind)
{
    switch (Kind) {
    case Format::Graphml: return igraph_read_graph_graphml(&G, In, 0);
    case Format::Gml: return igraph_read_graph_gml(&G, In);
    default: return igraph_read_graph_pajek(&G, In);
    }
}

} // namespace

IgraphGraph::~IgraphGraph()
{
    if (Made) igraph_destroy(&G);
}

bool ReadIgraph(const std::string& Text, Format Kind, IgraphGraph& Graph, IgraphMessages& Got)
{
    igraph_set_attribute_table(&igraph_cattribute_table);
    Caught = &Got;
    igraph_error_handler_t* const ErrorsBefore = igraph_set_error_handler(CatchError);
    igraph_warning_handler_t* const WarningsBefore = igraph_set_warning_handler(CatchWarning);
    FILE* const In = fmemopen(const_cast<char*>(Text.data()), Text.size(), "r");
    const igraph_error_t Status = In == nullptr ? IGRAPH_ENOMEM : ReadFile(Graph.G, In, Kind);
    if (In != nullptr) std::fclose(In);
    igraph_set_error_handler(ErrorsBefore);
    igraph_set_warning_handler(WarningsBefore);
    Caught = nullptr;
    if (Status == IGRAPH_ENOMEM) throw std::bad_alloc();
    Graph.Made = Status == IGRAPH_SUCCESS;
    return Graph.Made;
}

int AttributeType(const igraph_t& G, igraph_attribute_elemtype_t Of, const char* Name)
{
    if (!igraph_cattribute_has_attr(&G, Of, Name)) return -1;
    igraph_attribute_type_t Type = IGRAPH_ATTRIBUTE_UNSPECIFIED;
    if (igraph_cattribute_table.gettype(&G, &Type, Of, Name) != IGRAPH_SUCCESS) return -1;
    return static_cast<int>(Type);
}

std::string VertexName(const igraph_t& G, igraph_integer_t V, std::initializer_list<const char*> Names, const char* NumberName,
                       igraph_integer_t First)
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

LibraryEdge IgraphEdge(const igraph_t& G, igraph_integer_t E, bool Directed, int WeightType, const char* WeightName)
{
    igraph_integer_t From = 0;
    igraph_integer_t To = 0;
    igraph_edge(&G, E, &From, &To);
    LibraryEdge L;
    L.S = static_cast<std::int32_t>(Directed ? From : std::min(From, To));
    L.Des = static_cast<std::int32_t>(Directed ? To : std::max(From, To));
    if (WeightType == IGRAPH_ATTRIBUTE_NUMERIC) {
        L.Value = igraph_cattribute_EAN(&G, WeightName, E);
        L.HasWeight = L.Value == L.Value; // NaN: none
    } else if (WeightType == IGRAPH_ATTRIBUTE_STRING) {
        const char* const Weight = igraph_cattribute_EAS(&G, WeightName, E);
        if (Weight != nullptr) L.Text = Weight;
        L.HasWeight = !L.Text.empty();
    }
    return L;
}

std::vector<std::string> EdgeAttributeNames(const igraph_t& G)
{
    std::vector<std::string> Names;
    igraph_strvector_t Edge;
    if (igraph_strvector_init(&Edge, 0) != IGRAPH_SUCCESS) throw std::bad_alloc();
    if (igraph_cattribute_list(&G, nullptr, nullptr, nullptr, nullptr, &Edge, nullptr) == IGRAPH_SUCCESS)
        for (igraph_integer_t K = 0; K < igraph_strvector_size(&Edge); ++K) Names.emplace_back(igraph_strvector_get(&Edge, K));
    igraph_strvector_destroy(&Edge);
    return Names;
}

} // namespace graphs::feed
