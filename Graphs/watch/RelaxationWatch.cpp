#include "watch/RelaxationWatch.hpp"

#include "PathSums.hpp"
#include "console/WriteBlock.hpp"

namespace graphs {

namespace {

constexpr std::string_view Pseudocode[] = {
    "for each vertex v: v.D \u2190 \u221e (2000000000, a number like any other in the sums); S.D \u2190 0",
    "repeat NoOfV \u2212 1 passes (stop after one that lowers nothing):",
    "  for each edge (s, des, W) in the order entered:",
    "    if s.D + W < des.D: des.D \u2190 s.D + W",
    "check pass: for each edge (s, des, W):",
    "  if s.D + W < des.D: a negative cycle",
    "no edge can lower a distance: D is final",
};

constexpr std::string_view Columns[] = {"D", "Color"};

constexpr std::string_view Notes[] = {
    "The marker \u221e is the number 2000000000 in every sum: an edge out of a vertex the source does not reach "
    "offers 2000000000 + W, which can lower a distance (shown as \u221e \u2212 k, grey) though no path from the "
    "source leads there.",
    "A sum below the least 32-bit value is held at that value; one above the largest lowers nothing.",
    "Red, once the check finds it: a cycle of negative total weight.",
};


} // namespace

RelaxationWatch::RelaxationWatch(StepWriter* Steps, const Graph& G) : ProgramWatch(&G), Steps_(Steps), Record_(G) {}

void RelaxationWatch::EdgeNamed(StepLine& L, std::int32_t K) const
{
    const Edge& E = *G().E[static_cast<std::size_t>(K)];
    L << "edge " << Num{"edge", K + 1} << " (" << Vx{"s", E.S->V} << " -> " << Vx{"des", E.Des->V};
    L << ", W = " << Num{"w", E.W} << ")";
}

std::string RelaxationWatch::EdgeSaid(std::int32_t K) const
{
    const Edge& E = *G().E[static_cast<std::size_t>(K)];
    return std::string("edge ") + std::to_string(K + 1) + " (" + Named(E.S->V) + " \u2192 " + Named(E.Des->V) + ")";
}

void RelaxationWatch::operator()(const RelaxationStarted& E)
{
    Record_(E);
    Source_ = &E.Source;
    if (Steps_ == nullptr) return;
    StepLine L(*Steps_, "start");
    L << "start: source " << Vx{"source", E.Source.V} << ", D " << Num{"d", 0} << ", every other D " << Num{"other", InfinityMarker}
      << "; at most " << Num{"passes", E.Passes} << (E.Passes == 1 ? " pass" : " passes") << " over ";
    auto Edges = static_cast<std::int64_t>(G().E.size());
    L << Num{"edges", Edges} << (Edges == 1 ? " edge" : " edges");
    if (Scene* S = L.Shown()) {
        S->Line(1);
        for (std::int32_t I = 0; I < G().NoOfV; ++I) {
            std::int32_t D = &E.Source == G().V[I] ? 0 : InfinityMarker;
            ShowD(L, I, D, ShownValue(D, false));
            S->Out(I, D != 0);
        }
    }
    L.Say(std::string("Every vertex starts at D = \u221e, which the sums treat as the number 2000000000, and the source ") + Named(E.Source.V) +
        " at 0; at most NoOfV \u2212 1 = " + std::to_string(E.Passes) + " passes follow.");
}

void RelaxationWatch::operator()(const PassBegun& E)
{
    Lowered_ = 0;
    if (Steps_ == nullptr) return;
    StepLine L(*Steps_, "pass");
    L << "pass " << Num{"pass", E.Pass};
    if (Scene* S = L.Shown()) {
        S->Line(2);
        S->Number("pass", E.Pass);
        S->Number("check", 0);
        S->Edge(0);
        S->Now(-1);
        S->ClearMarks();
    }
    L.Say(std::string("Pass ") + std::to_string(E.Pass) + " tests the " + std::to_string(G().E.size()) + " edges in the order entered.");
}

void RelaxationWatch::operator()(const EdgeLowered& E)
{
    bool FromMarker = !Record_.FromSource(E.S);
    std::int32_t Was = Record_.LastLowering(E.Des);
    Record_(E);
    ++Lowered_;
    if (Steps_ == nullptr) return;
    StepLine L(*Steps_, "lower");
    L << "  ";
    EdgeNamed(L, E.Edge);
    L << " lowers " << NamedAgain{E.Des} << " from " << Num{"old", E.Old} << " to " << Num{"new", E.New} << JsonNum{"pass", E.Pass}
      << JsonNum{"from", E.From};
    L << Bool{"marker", FromMarker};
    if (FromMarker) L << ", from the marker (" << NamedAgain{E.S} << " unreached)";
    ShowD(L, E.Des, E.New, ShownValue(E.New, FromMarker));
    if (Scene* S = L.Shown()) {
        S->Line(4);
        S->Edge(E.Edge + 1);
        S->Now(E.Des);
        S->Out(E.Des, FromMarker);
        if (Was >= 0 && Was != E.Edge) S->Look(Was + 1, "plain");
        S->Look(E.Edge + 1, FromMarker ? "marker" : "tree");
        S->Mark(E.Edge + 1, "lowered");
        S->Ask(Question{"distance", E.Des, std::string("What is D(") + Named(E.Des) + ") after the test of " + EdgeSaid(E.Edge) + "?",
            std::to_string(E.New), {std::to_string(E.New)}});
    }
    if (!L.SentenceWanted()) return;
    std::string Why = EdgeSaid(E.Edge) + ": " + OfferedSaid(E.From, E.W) + " is below " + std::to_string(E.Old) + ", so D(" +
        Named(E.Des) + ") becomes " + std::to_string(E.New) + ".";
    if (FromMarker)
        Why += std::string(" The sum starts from the marker: ") + Named(E.S) + " is not reached from the source, and \u221e counts as the number 2000000000.";
    L.Say(Why);
}

void RelaxationWatch::Unchanged(StepLine& L, std::int32_t K, std::int32_t From, std::int32_t Target, bool InCheck)
{
    const Edge& E = *G().E[static_cast<std::size_t>(K)];
    L << "  ";
    EdgeNamed(L, K);
    L << (InCheck ? " cannot lower " : " leaves ") << NamedAgain{E.Des->V} << (InCheck ? " from " : " at ") << Num{"d", Target} << ": ";
    Offered(L, From, E.W, true);
    L << ", not below " << std::to_string(Target);
    if (Scene* S = L.Shown()) {
        S->Line(InCheck ? 6 : 4);
        S->Edge(K + 1);
        S->Now(E.Des->V);
        S->Mark(K + 1, "no change");
        if (!InCheck)
            S->Ask(Question{"distance", E.Des->V, std::string("What is D(") + Named(E.Des->V) + ") after the test of " + EdgeSaid(K) + "?",
                std::to_string(Target), {std::to_string(Target)}});
    }
    if (L.SentenceWanted())
        L.Say(EdgeSaid(K) + ": " + OfferedSaid(From, E.W) + " is not below " + std::to_string(Target) + ", so nothing changes.");
}

void RelaxationWatch::operator()(const EdgeKept& E)
{
    if (Steps_ == nullptr) return;
    StepLine L(*Steps_, "kept");
    Unchanged(L, E.Edge, E.From, E.Target, false);
    L << JsonNum{"pass", E.Pass};
}

void RelaxationWatch::operator()(const PassEnded& E)
{
    if (Steps_ == nullptr) return;
    StepLine L(*Steps_, "passed");
    L << "pass " << Num{"pass", E.Pass} << " lowered ";
    if (Lowered_ == 0) L << "nothing" << JsonNum{"lowered", 0};
    else L << Num{"lowered", Lowered_};
    if (Scene* S = L.Shown()) {
        S->Line(2);
        S->Edge(0);
        S->Now(-1);
        S->Ask(Question{"changed", -1, std::string("Did pass ") + std::to_string(E.Pass) + " change any distance?", Lowered_ > 0 ? "yes" : "no",
            {Lowered_ > 0 ? "yes" : "no", Lowered_ > 0 ? "y" : "n"}});
    }
    if (!L.SentenceWanted()) return;
    if (Lowered_ == 0)
        L.Say(std::string("Pass ") + std::to_string(E.Pass) + " lowered nothing: every later pass would test the same sums, so the passes stop here.");
    else
        L.Say(std::string("Pass ") + std::to_string(E.Pass) + " lowered " + std::to_string(Lowered_) + (Lowered_ == 1 ? " distance" : " distances") +
            ", so another pass follows, if there are passes left.");
}

void RelaxationWatch::operator()(const CheckBegun&)
{
    if (Steps_ == nullptr) return;
    StepLine L(*Steps_, "check");
    L << "check pass";
    if (Scene* S = L.Shown()) {
        S->Line(5);
        S->Number("pass", 0);
        S->Number("check", 1);
        S->Edge(0);
        S->Now(-1);
        S->ClearMarks();
    }
    L.Say("The check pass tests every edge once more: an edge that can still lower its head after the passes means a negative cycle.");
}

void RelaxationWatch::operator()(const CheckKept& E)
{
    if (Steps_ == nullptr) return;
    const Edge& Of = *G().E[static_cast<std::size_t>(E.Edge)];
    StepLine L(*Steps_, "check-kept");
    Unchanged(L, E.Edge, Of.S->D, Of.Des->D, true);
}

void RelaxationWatch::operator()(const CheckFoundEdge& E)
{
    Record_(E);
    if (Steps_ != nullptr) {
        const Edge& Found = *G().E[static_cast<std::size_t>(E.Edge)];
        std::int32_t Offer = 0;
        OfferedDistance(Found.S->D, Found.W, Offer);
        StepLine L(*Steps_, "check-found");
        L << "check pass: ";
        EdgeNamed(L, E.Edge);
        L << " can still lower " << NamedAgain{Found.Des->V} << " from " << Num{"old", Found.Des->D} << " to " << Num{"new", Offer};
        if (Scene* S = L.Shown()) {
            S->Line(6);
            S->Edge(E.Edge + 1);
            S->Now(Found.Des->V);
            S->Mark(E.Edge + 1, "can lower");
        }
        if (L.SentenceWanted())
            L.Say(EdgeSaid(E.Edge) + " can still lower " + Named(Found.Des->V) + ": " + OfferedSaid(Found.S->D, Found.W) + " is below " +
                std::to_string(Found.Des->D) + " after every pass, which only a cycle of negative weight allows.");
    }
    WriteCycle();
}

void RelaxationWatch::operator()(const CheckFoundNone& E)
{
    if (Steps_ == nullptr) return;
    StepLine L(*Steps_, "check-none");
    L << "check pass: no edge can lower a distance" << Bool{"below-range", E.BelowRange};
    if (E.BelowRange) L << ", but some sums lie below " << Num{"below", INT32_MIN};
    else L << JsonNum{"below", INT32_MIN};
    if (Scene* S = L.Shown()) {
        S->Line(7);
        S->Edge(0);
        S->Now(-1);
        if (!E.BelowRange) S->Ending("listing");
    }
    if (!L.SentenceWanted()) return;
    if (E.BelowRange)
        L.Say("No edge can lower a distance, but some sums lie below the least 32-bit value, where they are held: only an exact "
              "search can tell whether a negative cycle hides there.");
    else
        L.Say("No edge can lower a distance: the distances are final, and the listing follows.");
}

void RelaxationWatch::operator()(const ExactSearchDone& E)
{
    Record_(E);
    if (Steps_ != nullptr) {
        StepLine L(*Steps_, "exact");
        L << "exact search in " << Num{"bits", 64} << " bits: " << Bool{"found", E.Search.Found};
        if (E.Search.Found) {
            L << "a negative cycle, found at ";
            EdgeNamed(L, E.Search.Edge);
        } else {
            L << "no negative cycle" << JsonEdge{"edge", 0} << JsonVx{"s", -1} << JsonVx{"des", -1} << JsonVx{"w", -1};
        }
        if (Scene* S = L.Shown()) {
            S->Line(5);
            S->Edge(E.Search.Found ? E.Search.Edge + 1 : 0);
            if (!E.Search.Found) S->Ending("listing");
        }
        L.Say(E.Search.Found ? "The search in 64-bit arithmetic finds a negative cycle." :
                               "The search in 64-bit arithmetic finds no negative cycle: the distances are final.");
    }
    if (E.Search.Found) WriteCycle();
}

void RelaxationWatch::WriteCycle()
{
    if (Steps_ == nullptr) return;
    const NegativeCycle* Cycle = Record_.Cycle();
    StepLine L(*Steps_, "cycle");
    L << "negative cycle: ";
    bool Named_ = Cycle != nullptr && !Cycle->Edges.empty();
    if (Scene* S = L.Shown()) {
        S->Line(6);
        S->Edge(0);
        S->Now(-1);
        S->Ending("cycle");
        if (Named_)
            for (std::int32_t K : Cycle->Edges) S->Look(K + 1, "cycle");
    }
    if (!Named_) {
        L << "not found along the recorded edges";
        L.BeginList("cycle", true).EndList() << JsonNum{"weight", 0};
        L.Say("A negative cycle exists, but the recorded edges do not lead back to it.");
        return;
    }
    L.BeginList("cycle");
    std::string Around;
    for (std::int32_t K : Cycle->Edges) {
        std::int32_t S = G().E[static_cast<std::size_t>(K)]->S->V;
        L.ListVertex(S).ListSeparator(" -> ");
        Around += Named(S) + " \u2192 ";
    }
    std::int32_t First = G().E[static_cast<std::size_t>(Cycle->Edges.front())]->S->V;
    L.ListVertex(First);
    L.EndList();
    L << ", weight " << Num{"weight", Cycle->Weight};
    L.Say(std::string("The cycle ") + Around + Named(First) + " weighs " + std::to_string(Cycle->Weight) +
        ": going round it lowers every distance on it without end, so no listing is written, only the report.");
}

std::string_view RelaxationWatch::Legend() const
{
    return "D: distance from the source (double outline), \u221e: 2000000000\\l"
           "bold: the edge that last lowered D; grey: a D that comes from the marker\\l"
           "dashed outline: D does not come from the source\\l";
}

EdgeLook RelaxationWatch::LookOf(std::size_t K) const
{
    const Edge& E = *G().E[K];
    if (Record_.LastLowering(E.Des->V) != static_cast<std::int32_t>(K)) return EdgeLook{};
    return Unreached(*E.Des) ? EdgeLook{Stroke::FromMarker, false} : EdgeLook{Stroke::Tree, false};
}

PageShape RelaxationWatch::Shape() const
{
    return PageShape{"Bellman-Ford over the edges in the order entered, each only in its entered direction, from the source "
                     "(double outline). The marker \u221e is the number 2000000000 in every sum, so vertices the source does "
                     "not reach take part too.",
        Pseudocode, "pass", Columns, Notes};
}

void RelaxationWatch::WriteResultFields(WriteBlock& Out) const
{
    WriteTree(Out, G().NoOfV, [&](std::int32_t I) {
        std::int32_t Last = Record_.LastLowering(I);
        return TreeLink{Last < 0 ? -1 : G().E[static_cast<std::size_t>(Last)]->S->V, Last + 1, true, Record_.FromSource(I)};
    });
    Out.Text(",\"cycle\":");
    const NegativeCycle* Cycle = Record_.Cycle();
    if (Cycle == nullptr) {
        Out.Text("null");
        return;
    }
    Out.Text("{\"edges\":[");
    for (std::size_t I = 0; I < Cycle->Edges.size(); ++I) {
        if (I > 0) Out.Char(',');
        Out.Int(Cycle->Edges[I] + 1);
    }
    Out.Text("],\"vertices\":[");
    for (std::size_t I = 0; I < Cycle->Edges.size(); ++I) {
        if (I > 0) Out.Char(',');
        Out.Int(G().E[static_cast<std::size_t>(Cycle->Edges[I])]->S->V);
    }
    Out.Text("],\"weight\":");
    Out.Int64(Cycle->Weight);
    Out.Char('}');
}

} // namespace graphs
