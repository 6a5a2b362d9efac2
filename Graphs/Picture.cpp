#include "Picture.hpp"

#include <algorithm>

namespace graphs {

Picture::Picture(const Graph& G, PictureKind Kind, std::string_view Name, ByteSink& Sink)
    : G_(G), Kind_(Kind), Name_(Name), Out_(std::make_unique<WriteBlock>(Sink))
{
    auto Count = static_cast<std::size_t>(std::max(G.NoOfV, std::int32_t{0}));
    if (Kind == PictureKind::HeapDistances) LoweredFrom_.assign(Count, -1);
    if (Kind == PictureKind::RelaxedDistances) Relaxed_.emplace(G);
}

namespace {

// The ways an edge is drawn.
enum class Stroke { Plain, Tree, Back, Forward, Cross };

constexpr std::string_view StrokeAttributes[] = {
    "",
    "style=bold",
    "style=dashed",
    "style=dotted",
    "color=gray55, fontcolor=gray55",
};

// The class of the directed edge from U to V after the search, from the times.
Stroke TimedStroke(const Vertex& U, const Vertex& V)
{
    if (V.P == &U) return Stroke::Tree;
    if (V.DFSd <= U.DFSd && U.DFSf <= V.DFSf) return Stroke::Back;
    if (U.DFSd < V.DFSd && V.DFSf < U.DFSf) return Stroke::Forward;
    return Stroke::Cross;
}

void Name(WriteBlock& Out, std::int32_t V)
{
    Out.Char('V');
    Out.Int(V);
}

// " = %d", with the unreached marker as ∞.
void Value(WriteBlock& Out, std::int32_t D)
{
    Out.Text(" = ");
    // Only the exact marker becomes ∞; a distance lowered from it, such as 1999999995, is printed
    // as a number.
    if (D == InfinityMarker) Out.Text("\u221e");
    else Out.Int(D);
}

} // namespace

void Picture::Write()
{
    WriteBlock* Out = Out_.get();
    const bool Directed = G_.Dir != 0;
    Out->Text(Directed ? "digraph \"" : "graph \"");
    Out->Text(Name_);
    Out->Text("\" {\n");
    switch (Kind_) {
    case PictureKind::Graph:
        break;
    case PictureKind::HeapDistances:
    case PictureKind::RelaxedDistances:
        Out->Text("  // D: the distance from the source (double outline); bold: the edge by which it was last lowered\n");
        if (Kind_ == PictureKind::RelaxedDistances) Out->Text("  // red: the negative cycle\n");
        break;
    case PictureKind::Depths:
        Out->Text("  // D: the depth from the source (double outline); bold: the tree of the search\n");
        break;
    case PictureKind::Times:
        Out->Text("  // D, F: discovery and finish times; bold: tree, dashed: back, dotted: forward, grey: cross\n");
        break;
    }
    Out->Text("  node [style=filled, fillcolor=white, fontcolor=black];\n");

    for (std::int32_t I = 0; I < G_.NoOfV; ++I) {
        const Vertex& V = *G_.V[I];
        Out->Text("  ");
        Name(*Out, I);
        Out->Text(" [label=\"");
        Name(*Out, I);
        if (Kind_ != PictureKind::Graph) {
            Out->Text("\\nD");
            Value(*Out, Kind_ == PictureKind::Times ? V.DFSd : V.D);
            if (Kind_ == PictureKind::Times) {
                Out->Text("\\nF");
                Value(*Out, V.DFSf);
            }
        }
        Out->Char('"');
        if (V.Color == 'G') Out->Text(", fillcolor=gray80");
        if (V.Color == 'B') Out->Text(", fillcolor=gray25, fontcolor=white");
        if (&V == Source_) Out->Text(", peripheries=2");
        Out->Text("];\n");
    }

    const NegativeCycle* Cycle = Relaxed_ ? Relaxed_->Cycle() : nullptr;
    std::vector<bool> OnCycle;
    if (Cycle != nullptr) {
        OnCycle.assign(G_.E.size(), false);
        for (std::int32_t K : Cycle->Edges) OnCycle[static_cast<std::size_t>(K)] = true;
    }
    for (std::size_t K = 0; K < G_.E.size(); ++K) {
        const Edge& E = *G_.E[K];
        const Vertex& S = *E.S;
        const Vertex& Des = *E.Des;
        Stroke How = Stroke::Plain;
        switch (Kind_) {
        case PictureKind::Graph:
            break;
        case PictureKind::HeapDistances:
            if (LoweredFrom_[static_cast<std::size_t>(Des.V)] == S.V ||
                (!Directed && LoweredFrom_[static_cast<std::size_t>(S.V)] == Des.V))
                How = Stroke::Tree;
            break;
        case PictureKind::RelaxedDistances:
            if (Relaxed_->LastLowering(Des.V) == static_cast<std::int32_t>(K)) How = Stroke::Tree;
            break;
        case PictureKind::Depths:
            if (Des.P == &S || (!Directed && S.P == &Des)) How = Stroke::Tree;
            break;
        case PictureKind::Times:
            if (Directed) How = TimedStroke(S, Des);
            else How = Des.P == &S || S.P == &Des ? Stroke::Tree : Stroke::Back;
            break;
        }
        bool Red = !OnCycle.empty() && OnCycle[K];

        Out->Text("  ");
        Name(*Out, S.V);
        Out->Text(Directed ? " -> " : " -- ");
        Name(*Out, Des.V);
        std::string_view Attributes = StrokeAttributes[static_cast<int>(How)];
        if (G_.Wt == 0 && Attributes.empty() && !Red) {
            Out->Text(";\n");
            continue;
        }
        Out->Text(" [");
        const char* Separator = "";
        if (G_.Wt != 0) {
            Out->Text("label=\"");
            Out->Int(E.W);
            Out->Char('"');
            Separator = ", ";
        }
        if (!Attributes.empty()) {
            Out->Text(Separator);
            Out->Text(Attributes);
            Separator = ", ";
        }
        if (Red) {
            Out->Text(Separator);
            Out->Text("color=red, fontcolor=red, penwidth=2");
        }
        Out->Text("];\n");
    }
    Out->Text("}\n");
    Out->Flush();
}

} // namespace graphs
