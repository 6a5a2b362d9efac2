#include "watch/QueueWatch.hpp"

#include "console/WriteBlock.hpp"

#include <algorithm>

namespace graphs {

namespace {

constexpr std::string_view Pseudocode[] = {
    "for each vertex v: v.Color \u2190 'W', v.D \u2190 \u221e, v.P \u2190 none",
    "S.Color \u2190 'G', S.D \u2190 0; Enqueue(Q, S)",
    "while Q is not empty:",
    "  u \u2190 Dequeue(Q): the vertex at Front",
    "  for each neighbour v of u:",
    "    if v.Color = 'W':",
    "      v.Color \u2190 'G', v.D \u2190 u.D + 1, v.P \u2190 u; Enqueue(Q, v) at Rear",
    "  u.Color \u2190 'B'",
};

constexpr std::string_view Columns[] = {"D", "Color"};

std::string_view ColourWord(char C)
{
    return C == 'W' ? "white" : C == 'G' ? "grey" : "black";
}

} // namespace

void QueueWatch::Held(StepLine& L, const QueueView& Queue, std::int32_t V)
{
    if (Slots_.empty()) Slots_.assign(static_cast<std::size_t>(std::max(Queue.MaxSize, 0)), -1);
    if (Queue.Rear >= 0 && static_cast<std::size_t>(Queue.Rear) < Slots_.size()) Slots_[static_cast<std::size_t>(Queue.Rear)] = V;
    if (Scene* S = L.Shown()) S->List("held", Slots_);
}

void QueueWatch::QueueFields(StepLine& L, const QueueView& Queue, bool InText)
{
    if (InText) L << "  queue: ";
    L.BeginList("queue", !InText);
    if (InText && Queue.Count() == 0) L << "empty";
    for (std::int32_t I = 0; I < Queue.Count(); ++I) {
        if (I > 0) L.ListSeparator(", ");
        L.ListVertex(Queue.At(I)->V);
    }
    L.EndList();
    if (InText) L << " (Front " << Num{"front", Queue.Front} << ", Rear " << Num{"rear", Queue.Rear} << ")";
    else L << JsonNum{"front", Queue.Front} << JsonNum{"rear", Queue.Rear};
    Scene* S = L.Shown();
    if (S == nullptr) return;
    S->BeginArray();
    for (std::int32_t I = 0; I < Queue.Count(); ++I) S->ArrayEntry(Queue.At(I)->V);
    S->Number("front", Queue.Front);
    S->Number("rear", Queue.Rear);
}

void QueueWatch::operator()(const SearchStarted& E)
{
    Source_ = &E.Source;
    if (Steps_ == nullptr) return;
    {
        StepLine L(*Steps_, "start");
        L << "start: source " << Vx{"source", E.Source.V} << ", D " << Num{"d", E.Source.D} << ", P none";
        if (Scene* S = L.Shown()) {
            S->Line(2);
            S->BeginArray();
            for (std::int32_t I = 0; I < E.Queue.Count(); ++I) S->ArrayEntry(E.Queue.At(I)->V);
            S->Number("front", E.Queue.Front);
            S->Number("rear", E.Queue.Rear);
            S->Number("slots", E.Queue.MaxSize);
            if (E.Queue.Count() > 0) Held(L, E.Queue, E.Source.V);
            for (std::int32_t I = 0; I < G().NoOfV; ++I) {
                const Vertex& V = *G().V[I];
                ShowD(L, I, V.D, ShownValue(V.D, false));
                S->Color(I, V.Color);
                S->Out(I, V.Color == 'W');
            }
        }
        L.Say(std::string("Every vertex starts white at D = \u221e with no P; the source ") + Named(E.Source.V) +
            " turns grey at depth 0 and enters the queue.");
    }
    StepLine L(*Steps_, "queue");
    QueueFields(L, E.Queue, true);
    if (Scene* S = L.Shown()) {
        S->Line(2);
        S->Number("slots", E.Queue.MaxSize);
    }
    L.Say(std::string("The queue holds the source alone, at Front ") + std::to_string(E.Queue.Front) + " and Rear " + std::to_string(E.Queue.Rear) + ".");
}

void QueueWatch::operator()(const TakenFromQueue& E)
{
    ++Round_;
    if (Steps_ == nullptr) return;
    StepLine L(*Steps_, "take");
    L << "round " << Num{"round", Round_} << ": take " << Vx{"u", E.U.V};
    QueueFields(L, E.Queue, false);
    if (Scene* S = L.Shown()) {
        S->Line(4);
        S->Now(E.U.V);
        S->Edge(0);
        S->Number("round", Round_);
        S->Ask(Question{"take", -1, "Which vertex leaves the queue next?", Named(E.U.V), {std::string("v") + std::to_string(E.U.V), std::to_string(E.U.V)}});
    }
    if (L.SentenceWanted())
        L.Say(Named(E.U.V) + " leaves the queue: it stood at its front, the vertex that has waited longest (depth " +
            std::to_string(E.U.D) + "); " + (E.Queue.Count() == 0 ? "the queue is now empty." : "Front moves on to slot " +
            std::to_string(E.Queue.Front) + "."));
}

void QueueWatch::operator()(const VertexReached& E)
{
    if (Steps_ == nullptr) return;
    std::int64_t Edge = Edges_.Of(E.U.V, E.V.V);
    StepLine L(*Steps_, "reach");
    L << "  reach " << Vx{"v", E.V.V} << ": D " << Num{"d", E.V.D} << ", P " << Vx{"p", E.U.V} << JsonEdge{"edge", Edge};
    QueueFields(L, E.Queue, false);
    if (Scene* S = L.Shown()) {
        S->Line(7);
        S->Now(E.V.V);
        S->Edge(Edge);
        Held(L, E.Queue, E.V.V);
        S->Color(E.V.V, 'G');
        S->Out(E.V.V, false);
        if (Edge > 0) {
            const graphs::Edge& Of = *G().E[static_cast<std::size_t>(Edge - 1)];
            S->Look(Edge, "tree", G().Dir == 0 && Of.S->V == E.V.V && Of.Des->V != E.V.V);
        }
        S->Ask(Question{"distance", E.V.V, std::string("What depth D does ") + Named(E.V.V) + " get?", std::to_string(E.V.D), {std::to_string(E.V.D)}});
    }
    ShowD(L, E.V.V, E.V.D, std::to_string(E.V.D));
    if (L.SentenceWanted())
        L.Say(Named(E.V.V) + " is white, so it is reached: it turns grey at depth " + std::to_string(E.U.D) + " + 1 = " +
            std::to_string(E.V.D) + " with P = " + Named(E.U.V) + ", and enters the queue at Rear " + std::to_string(E.Queue.Rear) + ".");
}

void QueueWatch::operator()(const NeighbourSeen& E)
{
    if (Steps_ == nullptr) return;
    std::int64_t Edge = Edges_.Of(E.U.V, E.V.V);
    StepLine L(*Steps_, "seen");
    L << "  " << Vx{"v", E.V.V} << " already reached (" << WordField{"color", ColourWord(E.V.Color)} << "): not queued again"
      << JsonVx{"u", E.U.V} << JsonEdge{"edge", Edge};
    if (Scene* S = L.Shown()) {
        S->Line(6);
        S->Now(E.V.V);
        S->Edge(Edge);
    }
    if (L.SentenceWanted())
        L.Say(Named(E.V.V) + " is " + std::string(ColourWord(E.V.Color)) + ": it was reached before, at depth " + std::to_string(E.V.D) +
            ", so nothing changes.");
}

void QueueWatch::operator()(const StepFinished& E)
{
    if (Steps_ == nullptr) return;
    StepLine L(*Steps_, "queue");
    QueueFields(L, E.Queue, true);
    if (Scene* S = L.Shown()) {
        S->Line(8);
        S->Color(E.U.V, 'B');
        S->Now(E.U.V);
        S->Edge(0);
    }
    if (L.SentenceWanted())
        L.Say(Named(E.U.V) + " is finished (black); the queue holds " + std::to_string(E.Queue.Count()) +
            (E.Queue.Count() == 1 ? " vertex." : " vertices."));
}

std::string_view QueueWatch::Legend() const
{
    return "D: depth from the source (double outline), \u221e: 2000000000\\l"
           "bold: the tree of the search, P to the child\\l"
           "dark fill: finished; light: in the queue; white, dashed outline: not reached\\l";
}

EdgeLook QueueWatch::LookOf(std::size_t K) const
{
    const Edge& E = *G().E[K];
    if (E.Des->P == E.S) return EdgeLook{Stroke::Tree, false};
    if (G().Dir == 0 && E.S->P == E.Des) return EdgeLook{Stroke::Tree, true};
    return EdgeLook{};
}

PageShape QueueWatch::Shape() const
{
    return PageShape{"Breadth-first search over a circular queue from the source (double outline): the queue is an array of "
                     "NoOfV slots, Front the slot that leaves next and Rear the slot filled last.",
        Pseudocode, "queue", Columns};
}

void QueueWatch::WriteResultFields(WriteBlock& Out) const
{
    WriteTree(Out, G().NoOfV, [&](std::int32_t I) {
        const Vertex* P = G().V[I]->P;
        return P == nullptr ? TreeLink{} : TreeLink{P->V, Edges_.Of(P->V, I)};
    });
    Out.Text(",\"cycle\":null");
}

} // namespace graphs
