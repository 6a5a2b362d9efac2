#include "watch/Picture.hpp"

#include "watch/NegativeCycle.hpp"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace graphs {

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

// Of two texts the one that takes more room: more characters (a UTF-8 sequence is one).
std::string_view Widest(std::string_view A, std::string_view B)
{
    auto Count = [](std::string_view Text) {
        return std::count_if(Text.begin(), Text.end(), [](char C) { return (static_cast<unsigned char>(C) & 0xC0) != 0x80; });
    };
    return Count(B) > Count(A) ? B : A;
}

} // namespace

void Picture::WriteLegend(WriteBlock& Out, bool Cycle) const
{
    Out.Text("  label=\"");
    Out.Text(Watch_.Legend());
    if (Cycle) Out.Text("red: the negative cycle\\l");
    Out.Text("\";\n  labelloc=b;\n  labeljust=l;\n  fontsize=11;\n");
}

Picture::Room Picture::PageRoom() const
{
    Room Widest{"0", "0"};
    for (std::int32_t I = 0; I < G_.NoOfV; ++I) {
        const std::string AtStart = Watch_.ShownAtStart(*G_.V[I]);
        Widest.D = std::string(graphs::Widest(graphs::Widest(Widest.D, AtStart), Watch_.WidestD(I)));
        Widest.F = std::string(graphs::Widest(Widest.F, Watch_.WidestF(I)));
    }
    return Widest;
}

void Picture::WriteVertex(WriteBlock& Out, const Vertex& V, const Room* Page) const
{
    const bool ForPage = Page != nullptr;
    LabelValues Labels = Watch_.Labels();
    Out.Text("  ");
    Name(Out, V.V);
    Out.Text(" [label=\"");
    Name(Out, V.V);
    if (Labels != LabelValues::None) {
        Out.Text("\\nD");
        if (ForPage) {
            Out.Text(" = ");
            Out.Text(Page->D);
        } else {
            Value(Out, Labels == LabelValues::DAndF ? V.DFSd : V.D);
        }
        if (Labels == LabelValues::DAndF) {
            Out.Text("\\nF");
            if (ForPage) {
                Out.Text(" = ");
                Out.Text(Page->F);
            } else {
                Value(Out, V.DFSf);
            }
        }
    }
    Out.Text("\", id=\"v");
    Out.Int(V.V);
    Out.Char('"');
    if (!ForPage && V.Color == 'G') Out.Text(", fillcolor=gray80");
    if (!ForPage && V.Color == 'B') Out.Text(", fillcolor=gray25, fontcolor=white");
    if (&V == Watch_.Source()) Out.Text(", peripheries=2");
    if (!ForPage && Watch_.Unreached(V)) Out.Text(", style=\"filled,dashed\", color=gray40");
    Out.Text("];\n");
}

void Picture::WriteEdge(WriteBlock& Out, std::size_t K, bool Red, int Apart, bool ForPage) const
{
    // By Stroke, in its order.
    static constexpr std::string_view Strokes[] = {
        "", ", style=bold, penwidth=3", ", style=dashed", ", style=dotted", ", color=gray55, fontcolor=gray55",
        ", color=gray55, fontcolor=gray55"};
    const Edge& E = *G_.E[K];
    EdgeLook Look = ForPage ? EdgeLook{} : Watch_.LookOf(K);
    Out.Text("  ");
    Name(Out, E.S->V);
    Out.Text(G_.Dir != 0 ? " -> " : " -- ");
    Name(Out, E.Des->V);
    Out.Text(" [id=\"e");
    Out.Int64(static_cast<std::int64_t>(K) + 1);
    Out.Char('"');
    if (G_.Wt != 0 && Watch_.ShowsWeights()) {
        Out.Text(Apart == 2 ? ", label=\"  " : ", label=\"");
        Out.Int(E.W);
        Out.Text(Apart == 1 ? "  \"" : "\"");
    }
    Out.Text(Strokes[static_cast<int>(Look.How)]);
    if (Look.How == Stroke::Tree && G_.Dir == 0) Out.Text(Look.TowardsTail ? ", dir=back" : ", dir=forward");
    if (Red && !ForPage) Out.Text(Look.How == Stroke::Tree ? ", color=red, fontcolor=red" : ", color=red, fontcolor=red, penwidth=2");
    Out.Text("];\n");
}

void Picture::Write(ByteSink& Sink, bool ForPage) const
{
    auto Block = std::make_unique<WriteBlock>(Sink);
    WriteBlock& Out = *Block;
    const NegativeCycle* Cycle = Watch_.Cycle();
    std::vector<bool> OnCycle(G_.E.size(), false);
    if (Cycle != nullptr)
        for (std::int32_t K : Cycle->Edges) OnCycle[static_cast<std::size_t>(K)] = true;
    std::vector<char> Twins = OppositeTwins(G_);

    Out.Text(G_.Dir != 0 ? "digraph \"" : "graph \"");
    Out.Text(Name_);
    Out.Text("\" {\n");
    if (!ForPage) WriteLegend(Out, Cycle != nullptr);
    Out.Text("  node [style=filled, fillcolor=white, fontcolor=black];\n");
    const Room Page = ForPage ? PageRoom() : Room{};
    for (std::int32_t I = 0; I < G_.NoOfV; ++I) WriteVertex(Out, *G_.V[I], ForPage ? &Page : nullptr);
    for (std::size_t K = 0; K < G_.E.size(); ++K) WriteEdge(Out, K, OnCycle[K], Twins[K], ForPage);
    Out.Text("}\n");
    Out.Flush();
}

} // namespace graphs
