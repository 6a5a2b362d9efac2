#include "watch/ClockWatch.hpp"

#include "console/WriteBlock.hpp"

namespace graphs {

namespace {

constexpr std::string_view Pseudocode[] = {
    "for each vertex u: u.Color \u2190 'W', u.P \u2190 none; Time \u2190 0",
    "for each vertex u in index order: if u.Color = 'W': Visit(u)",
    "Visit(u): Time \u2190 Time + 1; u.D \u2190 Time; u.Color \u2190 'G'",
    "  for each neighbour v of u: (tree, back, forward or cross)",
    "    if v.Color = 'W': v.P \u2190 u; Visit(v)",
    "  u.Color \u2190 'B'; Time \u2190 Time + 1; u.F \u2190 Time",
};

constexpr std::string_view Columns[] = {"D", "F", "Color"};

// By EdgeClass, in its order.
constexpr std::string_view Classes[] = {"tree", "back", "forward", "cross", "tree, seen again", "back, seen again"};
constexpr std::string_view Looks[] = {"tree", "back", "forward", "cross", "tree", "back"};

std::string_view ColourWord(char C)
{
    return C == 'W' ? "white" : C == 'G' ? "grey" : "black";
}

// Why an edge has its class, for the sentence.
std::string ClassSaid(EdgeClass Class, const Vertex& U, const Vertex& V)
{
    switch (Class) {
    case EdgeClass::Tree:
        return Named(V.V) + " is white, so this is a tree edge: the walk goes on from " + Named(V.V) + ".";
    case EdgeClass::Back:
        return Named(V.V) + " is grey, an open visit above " + Named(U.V) + ": a back edge.";
    case EdgeClass::Forward:
        return Named(V.V) + " is black and was discovered after " + Named(U.V) + " (" + std::to_string(V.DFSd) + " > " +
            std::to_string(U.DFSd) + "): a forward edge to a descendant.";
    case EdgeClass::Cross:
        return Named(V.V) + " is black and was discovered before " + Named(U.V) + " (" + std::to_string(V.DFSd) + " < " +
            std::to_string(U.DFSd) + "): a cross edge.";
    case EdgeClass::TreeAgain:
        return std::string("The tree edge from ") + Named(V.V) + " to " + Named(U.V) + ", seen again from the child: nothing changes.";
    case EdgeClass::BackAgain:
        return std::string("The back edge to ") + Named(U.V) + ", seen again from the ancestor, now black: nothing changes.";
    }
    return {};
}

} // namespace

ClockWatch::ClockWatch(StepWriter* Steps, const Graph& G) : ProgramWatch(&G), Steps_(Steps), Edges_(G), Classes_(G.E.size(), 'n') {}

void ClockWatch::operator()(const VertexDiscovered& E)
{
    Open_.push_back(E.U.V);
    if (Steps_ == nullptr) return;
    bool Root = E.U.P == nullptr;
    StepLine L(*Steps_, "discover");
    L << "time " << Num{"time", E.U.DFSd} << ": discover " << Vx{"u", E.U.V} << Bool{"root", Root};
    if (Root) L << " (root)" << JsonVx{"from", -1};
    else L << " (from " << Vx{"from", E.U.P->V} << ")";
    ShowD(L, E.U.V, E.U.DFSd, std::to_string(E.U.DFSd));
    if (Scene* S = L.Shown()) {
        S->Line(3);
        S->Now(E.U.V);
        S->Edge(0);
        S->Color(E.U.V, 'G');
        S->Number("clock", E.U.DFSd);
        S->List("open", Open_);
        S->Ask(Question{"time", E.U.V, Named(E.U.V) + " is discovered now: what is its discovery time?", std::to_string(E.U.DFSd),
            {std::to_string(E.U.DFSd)}});
    }
    if (!L.SentenceWanted()) return;
    std::string Why = Root ? Named(E.U.V) + " is still white when its turn comes in index order: a new tree starts there. "
                           : Named(E.U.V) + " is discovered from " + Named(E.U.P->V) + ". ";
    L.Say(Why + "Time goes up by one to " + std::to_string(E.U.DFSd) + ", its discovery time; it turns grey.");
}

void ClockWatch::operator()(const EdgeExamined& E)
{
    if (Steps_ == nullptr) return; // the picture goes by the records' times
    std::int64_t Edge = Edges_.Of(E.U.V, E.V.V);
    auto Class = static_cast<std::size_t>(E.Class);
    bool First = Edge > 0 && Classes_[static_cast<std::size_t>(Edge - 1)] == 'n';
    if (First) Classes_[static_cast<std::size_t>(Edge - 1)] = static_cast<char>(Class);
    StepLine L(*Steps_, "edge");
    L << "  edge " << Vx{"u", E.U.V} << Arrow(G()) << Vx{"v", E.V.V} << ": " << WordField{"class", Classes[Class]} << " ("
      << NamedAgain{E.V.V} << " " << WordField{"color", ColourWord(E.V.Color)} << ")" << JsonEdge{"edge", Edge};
    if (Scene* S = L.Shown()) {
        S->Line(E.Class == EdgeClass::Tree ? 5 : 4);
        S->Now(E.U.V);
        S->Edge(Edge);
        if (First) {
            const graphs::Edge& Of = *G().E[static_cast<std::size_t>(Edge - 1)];
            S->Look(Edge, Looks[Class], G().Dir == 0 && Of.S->V == E.V.V && Of.Des->V != E.V.V);
        }
        if (E.Class != EdgeClass::TreeAgain && E.Class != EdgeClass::BackAgain)
            S->Ask(Question{"class", E.V.V, std::string("What is the class of the edge ") + Named(E.U.V) + std::string(ArrowSaid(G())) + Named(E.V.V) + "?",
                std::string(Classes[Class]), {std::string(Classes[Class])}});
    }
    if (L.SentenceWanted()) L.Say(ClassSaid(E.Class, E.U, E.V));
}

void ClockWatch::operator()(const VertexFinished& E)
{
    if (!Open_.empty()) Open_.pop_back();
    if (Steps_ == nullptr) return;
    StepLine L(*Steps_, "finish");
    L << "time " << Num{"time", E.U.DFSf} << ": finish " << Vx{"u", E.U.V};
    ShowF(L, E.U.V, E.U.DFSf, std::to_string(E.U.DFSf));
    if (Scene* S = L.Shown()) {
        S->Line(6);
        S->Now(E.U.V);
        S->Edge(0);
        S->Color(E.U.V, 'B');
        S->Number("clock", E.U.DFSf);
        S->List("open", Open_);
        S->Ask(Question{"time", E.U.V, Named(E.U.V) + " is finished now: what is its finish time?", std::to_string(E.U.DFSf),
            {std::to_string(E.U.DFSf)}});
    }
    if (L.SentenceWanted())
        L.Say(std::string("Every neighbour of ") + Named(E.U.V) + " has been looked at, so its visit ends: Time goes up by one to " +
            std::to_string(E.U.DFSf) + ", its finish time; it turns black.");
}

std::string_view ClockWatch::Legend() const
{
    return "D, F: discovery and finish times; dark fill: finished\\l"
           "bold: tree (P to the child); dashed: back; dotted: forward; grey: cross\\l";
}

EdgeLook ClockWatch::LookOf(std::size_t K) const
{
    const Edge& E = *G().E[K];
    const Vertex& S = *E.S;
    const Vertex& Des = *E.Des;
    if (Des.P == &S) return EdgeLook{Stroke::Tree, false};
    if (G().Dir == 0) return S.P == &Des ? EdgeLook{Stroke::Tree, true} : EdgeLook{Stroke::Back, false};
    if (Des.DFSd <= S.DFSd && S.DFSf <= Des.DFSf) return EdgeLook{Stroke::Back, false};
    if (S.DFSd < Des.DFSd && Des.DFSf < S.DFSf) return EdgeLook{Stroke::Forward, false};
    return EdgeLook{Stroke::Cross, false};
}

PageShape ClockWatch::Shape() const
{
    return PageShape{"Depth-first search over the whole graph with the clock Time: every discovery and every finish adds one "
                     "to Time and stamps the vertex; a new tree starts at every vertex still white in index order.",
        Pseudocode, "clock", Columns};
}

void ClockWatch::WriteResultFields(WriteBlock& Out) const
{
    WriteTree(Out, G().NoOfV, [&](std::int32_t I) {
        const Vertex* P = G().V[I]->P;
        return P == nullptr ? TreeLink{} : TreeLink{P->V, Edges_.Of(P->V, I)};
    });
    Out.Text(",\"classes\":[");
    for (std::size_t K = 0; K < Classes_.size(); ++K) {
        if (K > 0) Out.Char(',');
        if (Classes_[K] == 'n') Out.Text("null");
        else Out.Text(JsonString(Looks[static_cast<std::size_t>(Classes_[K])]));
    }
    Out.Text("],\"cycle\":null");
}

} // namespace graphs
