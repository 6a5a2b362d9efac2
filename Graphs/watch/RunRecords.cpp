#include "watch/RunRecords.hpp"

#include "console/WriteBlock.hpp"

#include <algorithm>

namespace graphs {

namespace {

void EdgesOf(WriteBlock& Out, const Graph& G)
{
    Out.Text(",\"edges\":[");
    for (std::size_t K = 0; K < G.E.size(); ++K) {
        const Edge& E = *G.E[K];
        Out.Text(K > 0 ? ",{\"edge\":" : "{\"edge\":");
        Out.Int64(static_cast<std::int64_t>(K) + 1);
        Out.Text(",\"s\":");
        Out.Int(E.S->V);
        Out.Text(",\"des\":");
        Out.Int(E.Des->V);
        Out.Text(",\"w\":");
        Out.Int(E.W);
        Out.Char('}');
    }
    Out.Char(']');
}

} // namespace

void WriteRunRecord(WriteBlock& Out, std::string_view Program, const Graph& G, const Vertex* Source, bool EdgesLater)
{
    Out.Text("{\"event\":\"run\",\"program\":\"");
    Out.Text(Program);
    Out.Text("\",\"version\":\"" GRAPHS_VERSION "\",\"vertices\":");
    Out.Int(G.NoOfV);
    Out.Text(G.Dir != 0 ? ",\"directed\":true" : ",\"directed\":false");
    Out.Text(G.Wt != 0 ? ",\"weighted\":true" : ",\"weighted\":false");
    if (EdgesLater) Out.Text(",\"edges\":null");
    else EdgesOf(Out, G);
    Out.Text(",\"source\":");
    if (Source == nullptr) Out.Text("null");
    else Out.Int(Source->V);
    Out.Text("}\n");
}

void WriteResultRecord(WriteBlock& Out, std::string_view Program, const Graph& G, const ProgramWatch& Watch, std::string_view Ending)
{
    PageShape Shape = Watch.Shape();
    auto Has = [&](std::string_view Column) { return std::find(Shape.Columns.begin(), Shape.Columns.end(), Column) != Shape.Columns.end(); };
    bool Timed = Watch.Labels() == LabelValues::DAndF;
    Out.Text("{\"event\":\"result\",\"program\":\"");
    Out.Text(Program);
    Out.Text("\",\"ending\":\"");
    Out.Text(Ending);
    Out.Text("\",\"vertices\":[");
    for (std::int32_t I = 0; I < G.NoOfV; ++I) {
        const Vertex& V = *G.V[I];
        Out.Text(I > 0 ? ",{\"v\":" : "{\"v\":");
        Out.Int(I);
        Out.Text(",\"d\":");
        Out.Int(Timed ? V.DFSd : V.D);
        if (Has("F")) {
            Out.Text(",\"f\":");
            Out.Int(V.DFSf);
        }
        if (Has("Color")) {
            Out.Text(",\"color\":\"");
            Out.Char(V.Color);
            Out.Char('"');
        }
        Out.Char('}');
    }
    Out.Char(']');
    if (Watch.Shape().Structure == "dialogue") EdgesOf(Out, G);
    Watch.WriteResultFields(Out);
    Out.Text("}\n");
}

} // namespace graphs
