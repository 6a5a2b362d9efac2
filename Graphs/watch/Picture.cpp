#include "watch/Picture.hpp"

#include <algorithm>
#include <memory>
#include <utility>

namespace graphs {

Picture::Picture(const Graph& G, PictureKind Kind, std::string_view Name) : G_(G), Kind_(Kind), Name_(Name)
{
    auto Count = static_cast<std::size_t>(std::max(G.NoOfV, std::int32_t{0}));
    if (Kind == PictureKind::HeapDistances) {
        LoweredFrom_.assign(Count, -1);
        FromSource_.assign(Count, 0);
    }
    if (Kind == PictureKind::RelaxedDistances) Relaxed_.emplace(G);
}

void Picture::operator()(const HeapBuilt& E)
{
    Source_ = &E.Source;
    if (!FromSource_.empty()) FromSource_[static_cast<std::size_t>(E.Source.V)] = 1;
}

void Picture::operator()(const DistanceLowered& E)
{
    if (LoweredFrom_.empty()) return;
    LoweredFrom_[static_cast<std::size_t>(E.V.V)] = E.U.V;
    FromSource_[static_cast<std::size_t>(E.V.V)] = FromSource_[static_cast<std::size_t>(E.U.V)];
}

namespace {

void Name(WriteBlock& Out, std::int32_t V)
{
    Out.Char('V');
    Out.Int(V);
}

// " = %d", with the unreached marker as ∞.
void Value(WriteBlock& Out, std::int32_t D)
{
    Out.Text(" = ");
    if (D == InfinityMarker) Out.Text("\u221e");
    else Out.Int(D);
}

// For each edge, whether the edge in the opposite direction was entered too: 1 when this one's
// label goes to the left of the pair, 2 to the right, 0 without a twin.
std::vector<char> OppositeTwins(const Graph& G)
{
    std::vector<char> Twin(G.E.size(), 0);
    if (G.Dir == 0) return Twin;
    std::vector<std::pair<std::int64_t, std::size_t>> Keys;
    Keys.reserve(G.E.size());
    auto Key = [](std::int32_t S, std::int32_t Des) { return (std::int64_t{S} << 32) | static_cast<std::uint32_t>(Des); };
    for (std::size_t K = 0; K < G.E.size(); ++K) Keys.push_back({Key(G.E[K]->S->V, G.E[K]->Des->V), K});
    std::sort(Keys.begin(), Keys.end());
    for (std::size_t K = 0; K < G.E.size(); ++K) {
        const Edge& E = *G.E[K];
        if (E.S == E.Des) continue;
        auto At = std::lower_bound(Keys.begin(), Keys.end(), std::pair{Key(E.Des->V, E.S->V), std::size_t{0}});
        if (At != Keys.end() && At->first == Key(E.Des->V, E.S->V)) Twin[K] = E.S->V < E.Des->V ? 1 : 2;
    }
    return Twin;
}

} // namespace

bool Picture::Unreached(const Vertex& V) const
{
    switch (Kind_) {
    case PictureKind::HeapDistances:
        return FromSource_[static_cast<std::size_t>(V.V)] == 0;
    case PictureKind::RelaxedDistances:
        return !Relaxed_->FromSource(V.V);
    case PictureKind::Depths:
        return V.Color == 'W';
    case PictureKind::Graph:
    case PictureKind::Times:
        break;
    }
    return false;
}

Picture::EdgeLook Picture::LookOf(std::size_t K) const
{
    const Edge& E = *G_.E[K];
    const Vertex& S = *E.S;
    const Vertex& Des = *E.Des;
    const bool Directed = G_.Dir != 0;
    // The tree edge into Child from Parent, drawn towards the child.
    auto Tree = [&](bool Into, bool Out) {
        if (Into) return EdgeLook{Stroke::Tree, false};
        if (Out && !Directed) return EdgeLook{Stroke::Tree, true};
        return EdgeLook{};
    };
    auto Lowered = [&](std::int32_t Head, bool Last) {
        if (!Last) return EdgeLook{};
        return Unreached(*G_.V[Head]) ? EdgeLook{Stroke::FromMarker, false} : EdgeLook{Stroke::Tree, false};
    };
    switch (Kind_) {
    case PictureKind::Graph:
        break;
    case PictureKind::HeapDistances: {
        EdgeLook Look = Lowered(Des.V, LoweredFrom_[static_cast<std::size_t>(Des.V)] == S.V);
        if (Look.How != Stroke::Plain || Directed) return Look;
        Look = Lowered(S.V, LoweredFrom_[static_cast<std::size_t>(S.V)] == Des.V);
        Look.TowardsTail = Look.How == Stroke::Tree;
        return Look;
    }
    case PictureKind::RelaxedDistances:
        return Lowered(Des.V, Relaxed_->LastLowering(Des.V) == static_cast<std::int32_t>(K));
    case PictureKind::Depths:
        return Tree(Des.P == &S, S.P == &Des);
    case PictureKind::Times:
        if (!Directed) return Des.P == &S || S.P == &Des ? Tree(Des.P == &S, S.P == &Des) : EdgeLook{Stroke::Back, false};
        if (Des.P == &S) return EdgeLook{Stroke::Tree, false};
        if (Des.DFSd <= S.DFSd && S.DFSf <= Des.DFSf) return EdgeLook{Stroke::Back, false};
        if (S.DFSd < Des.DFSd && Des.DFSf < S.DFSf) return EdgeLook{Stroke::Forward, false};
        return EdgeLook{Stroke::Cross, false};
    }
    return EdgeLook{};
}

void Picture::WriteLegend(WriteBlock& Out, bool Cycle) const
{
    std::string_view Legend;
    switch (Kind_) {
    case PictureKind::Graph:
        Legend = "every vertex and every edge as entered\\l";
        break;
    case PictureKind::HeapDistances:
        Legend = "D: distance from the source (double outline), \u221e: 2000000000\\l"
                 "bold: the edge that gave D; grey: a D that comes from the marker\\l"
                 "dashed outline: not reached from the source\\l"
                 "dark fill: taken from the heap (every vertex at the end)\\l";
        break;
    case PictureKind::Depths:
        Legend = "D: depth from the source (double outline), \u221e: 2000000000\\l"
                 "bold: the tree of the search, P to the child\\l"
                 "dark fill: finished; light: in the queue; white, dashed outline: not reached\\l";
        break;
    case PictureKind::RelaxedDistances:
        Legend = "D: distance from the source (double outline), \u221e: 2000000000\\l"
                 "bold: the edge that last lowered D; grey: a D that comes from the marker\\l"
                 "dashed outline: D does not come from the source\\l";
        break;
    case PictureKind::Times:
        Legend = "D, F: discovery and finish times; dark fill: finished\\l"
                 "bold: tree (P to the child); dashed: back; dotted: forward; grey: cross\\l";
        break;
    }
    Out.Text("  label=\"");
    Out.Text(Legend);
    if (Cycle) Out.Text("red: the negative cycle\\l");
    Out.Text("\";\n  labelloc=b;\n  labeljust=l;\n  fontsize=11;\n");
    Out.Text("  node [style=filled, fillcolor=white, fontcolor=black];\n");
}

void Picture::WriteVertex(WriteBlock& Out, const Vertex& V) const
{
    Out.Text("  ");
    Name(Out, V.V);
    Out.Text(" [label=\"");
    Name(Out, V.V);
    if (Kind_ != PictureKind::Graph) {
        Out.Text("\\nD");
        Value(Out, Kind_ == PictureKind::Times ? V.DFSd : V.D);
        if (Kind_ == PictureKind::Times) {
            Out.Text("\\nF");
            Value(Out, V.DFSf);
        }
    }
    Out.Text("\", id=\"v");
    Out.Int(V.V);
    Out.Char('"');
    if (V.Color == 'G') Out.Text(", fillcolor=gray80");
    if (V.Color == 'B') Out.Text(", fillcolor=gray25, fontcolor=white");
    if (&V == Source_) Out.Text(", peripheries=2");
    if (Unreached(V)) Out.Text(", style=\"filled,dashed\", color=gray40");
    Out.Text("];\n");
}

void Picture::WriteEdge(WriteBlock& Out, std::size_t K, bool Red, int Apart) const
{
    // By Stroke, in its order.
    static constexpr std::string_view Strokes[] = {
        "", ", style=bold, penwidth=3", ", style=dashed", ", style=dotted", ", color=gray55, fontcolor=gray55",
        ", color=gray55, fontcolor=gray55"};
    const Edge& E = *G_.E[K];
    EdgeLook Look = LookOf(K);
    Out.Text("  ");
    Name(Out, E.S->V);
    Out.Text(G_.Dir != 0 ? " -> " : " -- ");
    Name(Out, E.Des->V);
    Out.Text(" [id=\"e");
    Out.Int64(static_cast<std::int64_t>(K) + 1);
    Out.Char('"');
    bool Weighted = G_.Wt != 0 && (Kind_ == PictureKind::Graph || Kind_ == PictureKind::HeapDistances || Kind_ == PictureKind::RelaxedDistances);
    if (Weighted) {
        Out.Text(Apart == 2 ? ", label=\"  " : ", label=\"");
        Out.Int(E.W);
        Out.Text(Apart == 1 ? "  \"" : "\"");
    }
    Out.Text(Strokes[static_cast<int>(Look.How)]);
    if (Look.How == Stroke::Tree && G_.Dir == 0) Out.Text(Look.TowardsTail ? ", dir=back" : ", dir=forward");
    if (Red) Out.Text(Look.How == Stroke::Tree ? ", color=red, fontcolor=red" : ", color=red, fontcolor=red, penwidth=2");
    Out.Text("];\n");
}

void Picture::Write(ByteSink& Sink) const
{
    auto Block = std::make_unique<WriteBlock>(Sink);
    WriteBlock& Out = *Block;
    const NegativeCycle* Cycle = Relaxed_ ? Relaxed_->Cycle() : nullptr;
    std::vector<bool> OnCycle(G_.E.size(), false);
    if (Cycle != nullptr)
        for (std::int32_t K : Cycle->Edges) OnCycle[static_cast<std::size_t>(K)] = true;
    std::vector<char> Twins = OppositeTwins(G_);

    Out.Text(G_.Dir != 0 ? "digraph \"" : "graph \"");
    Out.Text(Name_);
    Out.Text("\" {\n");
    WriteLegend(Out, Cycle != nullptr);
    for (std::int32_t I = 0; I < G_.NoOfV; ++I) WriteVertex(Out, *G_.V[I]);
    for (std::size_t K = 0; K < G_.E.size(); ++K) WriteEdge(Out, K, OnCycle[K], Twins[K]);
    Out.Text("}\n");
    Out.Flush();
}

} // namespace graphs
