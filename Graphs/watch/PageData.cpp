#include "watch/PageData.hpp"

#include <algorithm>
#include <new>

namespace graphs {

void PageSteps::Write(const char* Data, std::size_t Size)
{
    if (Overflowed_ || Size > MaxPageStepBytes - Text_.size()) {
        Overflowed_ = true;
        return;
    }
    try {
        Text_.append(Data, Size);
    } catch (const std::bad_alloc&) {
        Overflowed_ = true;
    }
}

StartingValues TakeStartingValues(const Graph& G, const ProgramWatch& Watch, bool Timed)
{
    StartingValues Start;
    for (std::int32_t I = 0; I < G.NoOfV; ++I) {
        const Vertex& V = *G.V[I];
        Start.D.push_back(Timed ? V.DFSd : V.D);
        Start.F.push_back(V.DFSf);
        Start.Color.push_back(V.Color);
        Start.Shown.push_back(Watch.ShownAtStart(V));
    }
    return Start;
}

std::string PageRefusal(const Graph& G, const PageSteps& Steps)
{
    if (G.NoOfV > MaxPageVertices || G.E.size() > MaxPageEdges) {
        return "\nNo page: a page shows at most " + std::to_string(MaxPageVertices) + " vertices and " + std::to_string(MaxPageEdges) +
            " edges; this graph has " + std::to_string(G.NoOfV) + " and " + std::to_string(G.E.size()) + ".\n";
    }
    if (Steps.Overflowed())
        return "\nNo page: the steps take more than " + std::to_string(MaxPageStepBytes >> 20) + " MiB, or more memory than there is.\n";
    return {};
}

namespace {

// Not inlined: a text inlined with its known length draws a false -Warray-bounds from GCC 12 out
// of the block's copy for other lengths.
[[gnu::noinline]] void Put(WriteBlock& Out, std::string_view Text)
{
    Out.Text(Text);
}

void PutBool(WriteBlock& Out, bool Value)
{
    Put(Out, Value ? "true" : "false");
}

void Vertices(WriteBlock& Out, const Graph& G, const StartingValues& Start)
{
    Put(Out, ",\"vertices\":[");
    for (std::int32_t I = 0; I < G.NoOfV; ++I) {
        auto At = static_cast<std::size_t>(I);
        Put(Out, I > 0 ? ",{\"v\":" : "{\"v\":");
        Out.Int(I);
        Put(Out, ",\"d\":");
        Out.Int(Start.D[At]);
        Put(Out, ",\"shown\":");
        Put(Out, JsonString(Start.Shown[At]));
        Put(Out, ",\"f\":");
        Out.Int(Start.F[At]);
        Put(Out, ",\"fshown\":");
        Put(Out, JsonString(std::to_string(Start.F[At])));
        Put(Out, ",\"color\":\"");
        Out.Char(Start.Color[At]);
        Put(Out, "\",\"out\":false}");
    }
    Out.Char(']');
}

void Edges(WriteBlock& Out, const Graph& G, std::string_view Look)
{
    Put(Out, ",\"edges\":[");
    for (std::size_t K = 0; K < G.E.size(); ++K) {
        const Edge& E = *G.E[K];
        Put(Out, K > 0 ? ",{\"edge\":" : "{\"edge\":");
        Out.Int64(static_cast<std::int64_t>(K) + 1);
        Put(Out, ",\"s\":");
        Out.Int(E.S->V);
        Put(Out, ",\"des\":");
        Out.Int(E.Des->V);
        Put(Out, ",\"w\":");
        Out.Int(E.W);
        Put(Out, ",\"look\":");
        Put(Out, JsonString(Look));
        Out.Char('}');
    }
    Out.Char(']');
}

// The lines of a JSON Lines text as the elements of an array.
void Steps(WriteBlock& Out, std::string_view Lines)
{
    Put(Out, ",\"steps\":[");
    bool First = true;
    while (!Lines.empty()) {
        std::size_t End = std::min(Lines.find('\n'), Lines.size());
        if (!First) Out.Char(',');
        Put(Out, Lines.substr(0, End));
        First = false;
        Lines.remove_prefix(std::min(End + 1, Lines.size()));
    }
    Out.Char(']');
}

// A list of texts as a JSON array under Key.
void Texts(WriteBlock& Out, std::string_view Key, std::span<const std::string_view> Texts)
{
    Put(Out, ",\"");
    Put(Out, Key);
    Put(Out, "\":[");
    for (std::size_t I = 0; I < Texts.size(); ++I) {
        if (I > 0) Out.Char(',');
        Put(Out, JsonString(Texts[I]));
    }
    Out.Char(']');
}

} // namespace

void WritePageData(WriteBlock& Out, std::string_view Name, const Graph& G, const ProgramWatch& Watch, const StartingValues& Start,
    std::string_view Scenes)
{
    PageShape Shape = Watch.Shape();
    Put(Out, "{\"program\":\"");
    Put(Out, Name);
    Put(Out, "\",\"version\":\"" GRAPHS_VERSION "\",\"directed\":");
    PutBool(Out, G.Dir != 0);
    Put(Out, ",\"weighted\":");
    PutBool(Out, G.Wt != 0);
    Put(Out, ",\"source\":");
    if (Watch.Source() != nullptr) Out.Int(Watch.Source()->V);
    else Put(Out, "null");
    Put(Out, ",\"marker\":");
    Out.Int(InfinityMarker);
    Put(Out, ",\"summary\":");
    Put(Out, JsonString(Shape.Summary));
    Texts(Out, "pseudocode", Shape.Pseudocode);
    Put(Out, ",\"structure\":");
    Put(Out, JsonString(Shape.Structure));
    Texts(Out, "columns", Shape.Columns);
    Texts(Out, "notes", Shape.Notes);
    std::vector<std::string_view> Legend;
    for (std::string_view Rest = Watch.Legend(); !Rest.empty();) {
        std::size_t End = std::min(Rest.find("\\l"), Rest.size());
        Legend.push_back(Rest.substr(0, End));
        Rest.remove_prefix(std::min(End + 2, Rest.size()));
    }
    Texts(Out, "legend", Legend);
    Put(Out, ",\"slots\":");
    Out.Int(G.NoOfV);
    Vertices(Out, G, Start);
    Edges(Out, G, Watch.LookAtStart());
    Steps(Out, Scenes);
    Put(Out, "}");
}

} // namespace graphs
