#include "watch/HeapWatch.hpp"

#include "console/WriteBlock.hpp"

#include <algorithm>

namespace graphs {

namespace {

constexpr std::string_view Pseudocode[] = {
    "for each vertex v: v.D \u2190 \u221e (2000000000); S.D \u2190 0",
    "Q \u2190 a min-heap of every vertex by D (its array: heap order, not sorted)",
    "while Q is not empty:",
    "  u \u2190 ExtractMin(Q): the last entry moves to the top, not sifted",
    "  for each neighbour v of u, by an edge of weight W:",
    "    if v is still in Q (white) and u.D + W < v.D:",
    "      v.D \u2190 u.D + W (in place: the heap's array stays as it is)",
    "  rebuild Q over the vertices left; u.Color \u2190 'B'",
};

constexpr std::string_view Columns[] = {"D", "Color"};

constexpr std::string_view Notes[] = {
    "ExtractMin swaps the top with the last live entry and shrinks the heap by one, without sifting: until the "
    "rebuild the new top may be out of heap order.",
    "A lowered D is changed in the vertex alone: the heap keeps no positions and is not told, so its array stays as "
    "it is and an entry may now be smaller than its parent (marked).",
    "After the round the whole heap is rebuilt (MinHeapify from the last parent up to the top), which restores heap "
    "order. A heap that sifts each lowered key up at once can end a round with another array, though the same top.",
};

std::size_t At(std::int32_t V)
{
    return static_cast<std::size_t>(V);
}

} // namespace

HeapWatch::HeapWatch(StepWriter* Steps, const Graph& G)
    : ProgramWatch(&G), Steps_(Steps), Edges_(G), Tree_(At(std::max(G.NoOfV, 0)), 0), From_(Tree_.size(), -1),
      FromSource_(Tree_.size(), 0)
{
}

void HeapWatch::ShowArray(StepLine& L, HeapView Heap) const
{
    Scene* S = L.Shown();
    if (S == nullptr) return;
    S->BeginArray();
    for (std::int32_t I = 0; I < G().NoOfV; ++I) S->ArrayEntry(Heap.Q[I]->V);
    S->Number("live", Heap.Size);
}

void HeapWatch::HeapLine(HeapView Heap, bool Rebuilt)
{
    StepLine L(*Steps_, "heap");
    L << "  heap array: ";
    L.BeginList("heap");
    if (Heap.Size == 0) L << "empty";
    for (std::int32_t I = 0; I < Heap.Size; ++I) {
        if (I > 0) L.ListSeparator(", ");
        L.ListPair(Heap.Q[I]->V, Heap.Q[I]->D);
    }
    L.EndList();
    L << JsonNum{"size", Heap.Size};
    ShowArray(L, Heap);
    if (Scene* S = L.Shown()) {
        S->Line(Rebuilt ? 8 : 2);
        S->Edge(0);
        S->Now(Rebuilt && U_ != nullptr ? U_->V : -1);
        if (Rebuilt && U_ != nullptr) S->Color(U_->V, 'B');
    }
    if (!L.SentenceWanted()) return;
    std::string Top = Heap.Size > 0 ? Named(Heap.Q[0]->V) + " (D = " + ShownValue(Heap.Q[0]->D, !FromSource_[At(Heap.Q[0]->V)]) + ")" : "";
    if (!Rebuilt)
        L.Say(std::string("Every vertex is in the heap, built in heap order: each D at most its children's, ") + Top + " on top.");
    else if (Heap.Size == 0)
        L.Say(std::string("The heap is empty: ") + Named(U_->V) + " is finished, and so is every vertex.");
    else
        L.Say(std::string("The heap is rebuilt over the ") + std::to_string(Heap.Size) + " vertices left, so heap order holds again: " + Top +
            " is on top; " + Named(U_->V) + " is finished.");
}

void HeapWatch::operator()(const HeapBuilt& E)
{
    Source_ = &E.Source;
    FromSource_[At(E.Source.V)] = 1;
    if (Steps_ == nullptr) return;
    {
        StepLine L(*Steps_, "start");
        L << "start: source " << Vx{"source", E.Source.V} << ", D " << Num{"d", E.Source.D};
        if (L.Shown() != nullptr) {
            L.Shown()->Line(1);
            for (std::int32_t I = 0; I < G().NoOfV; ++I) {
                const Vertex& V = *G().V[I];
                ShowD(L, I, V.D, ShownValue(V.D, false));
                L.Shown()->Out(I, &V != &E.Source);
            }
        }
        L.Say(std::string("Every vertex starts at D = \u221e (the marker 2000000000), the source ") + Named(E.Source.V) + " at 0.");
    }
    HeapLine(E.Heap, false);
}

void HeapWatch::operator()(const TakenFromHeap& E)
{
    U_ = &E.U;
    ++Round_;
    if (Steps_ == nullptr) return;
    std::int32_t Moved = E.Heap.Size > 0 ? E.Heap.Q[0]->V : -1;
    StepLine L(*Steps_, "take");
    L << "round " << Num{"round", Round_} << ": take " << Vx{"u", E.U.V} << ", D " << Num{"d", E.U.D};
    if (Moved >= 0) L << "; " << NamedAgain{Moved} << " moves to the top";
    else L << "; the heap is now empty";
    L << JsonVx{"moved", Moved};
    L.BeginList("heap", true);
    for (std::int32_t I = 0; I < E.Heap.Size; ++I) L.ListPair(E.Heap.Q[I]->V, E.Heap.Q[I]->D);
    L.EndList();
    L << JsonNum{"size", E.Heap.Size};
    ShowArray(L, E.Heap);
    if (Scene* S = L.Shown()) {
        S->Line(4);
        S->Now(E.U.V);
        S->Edge(0);
        S->Number("round", Round_);
        S->Ask(Question{"take", -1, "Which vertex leaves the heap next?", Named(E.U.V),
            {std::string("v") + std::to_string(E.U.V), std::to_string(E.U.V)}});
    }
    if (!L.SentenceWanted()) return;
    std::string Why = Named(E.U.V) + " leaves the heap: it is on top, its D = " + ShownValue(E.U.D, !FromSource_[At(E.U.V)]) +
        " the least of the vertices still in the heap";
    if (Moved >= 0)
        Why += std::string("; the last entry, ") + Named(Moved) + ", moves to the top and stays there unsifted until the rebuild.";
    else
        Why += ", the last one.";
    L.Say(Why);
}

void HeapWatch::Lowered(StepLine& L, const DistanceLowered& E, std::int64_t Edge)
{
    bool FromMarker = FromSource_[At(E.U.V)] == 0;
    Scene* S = L.Shown();
    if (S != nullptr) {
        std::int64_t Was = Tree_[At(E.V.V)];
        if (Was != 0 && Was != Edge) S->Look(Was, "plain");
        if (Edge > 0) {
            const graphs::Edge& Of = *G().E[static_cast<std::size_t>(Edge - 1)];
            S->Look(Edge, FromMarker ? "marker" : "tree", G().Dir == 0 && Of.S->V == E.V.V && Of.Des->V != E.V.V);
        }
        S->Out(E.V.V, FromMarker);
    }
    ShowD(L, E.V.V, E.V.D, ShownValue(E.V.D, FromMarker));
}

void HeapWatch::operator()(const DistanceLowered& E)
{
    bool FromMarker = FromSource_[At(E.U.V)] == 0;
    std::int64_t Edge = 0; // asked only for the lines: the picture goes by the vertex the lowering came from
    if (Steps_ != nullptr) {
        Edge = Edges_.Of(E.U.V, E.V.V);
        StepLine L(*Steps_, "lower");
        L << "  lower " << Vx{"v", E.V.V} << " from " << Num{"old", E.Old} << " to " << Num{"new", E.V.D} << " (W = " << Num{"w", E.W}
          << ")" << JsonVx{"u", E.U.V} << JsonEdge{"edge", Edge} << Bool{"marker", FromMarker};
        Lowered(L, E, Edge);
        if (Scene* S = L.Shown()) {
            S->Line(7);
            S->Now(E.V.V);
            S->Edge(Edge);
            S->Ask(Question{"distance", E.V.V, std::string("What is D(") + Named(E.V.V) + ") after this edge's test?", std::to_string(E.V.D),
                {std::to_string(E.V.D)}});
        }
        if (L.SentenceWanted())
            L.Say(Named(E.V.V) + " is still in the heap and " + OfferedSaid(E.U.D, E.W) + " is below its D = " +
                ShownValue(E.Old, FromSource_[At(E.V.V)] == 0) + ", so D(" + Named(E.V.V) + ") becomes " + std::to_string(E.V.D) +
                ", in place: the heap's array keeps its order until the rebuild.");
    }
    Tree_[At(E.V.V)] = Edge;
    From_[At(E.V.V)] = E.U.V;
    FromSource_[At(E.V.V)] = FromMarker ? 0 : 1;
}

void HeapWatch::operator()(const NeighbourLeft& E)
{
    if (Steps_ == nullptr) return;
    std::int64_t Edge = Edges_.Of(E.U.V, E.V.V);
    bool Taken = E.Taken;
    StepLine L(*Steps_, Taken ? "taken" : "kept");
    L << "  " << Vx{"v", E.V.V} << (Taken ? " already taken: " : " not lowered: ");
    Offered(L, E.U.D, E.W);
    if (Taken) L << " not applied";
    else L << ", not below " << Num{"d", E.V.D};
    L << JsonVx{"u", E.U.V} << JsonEdge{"edge", Edge};
    if (Taken) L << JsonNum{"d", E.V.D};
    if (Scene* S = L.Shown()) {
        S->Line(6);
        S->Now(E.V.V);
        S->Edge(Edge);
        if (!Taken)
            S->Ask(Question{"distance", E.V.V, std::string("What is D(") + Named(E.V.V) + ") after this edge's test?", std::to_string(E.V.D),
                {std::to_string(E.V.D)}});
    }
    if (!L.SentenceWanted()) return;
    if (Taken)
        L.Say(Named(E.V.V) + " has already left the heap, so it is passed over whatever the sum (" + OfferedSaid(E.U.D, E.W) +
            "): its D = " + std::to_string(E.V.D) + " stays.");
    else
        L.Say(Named(E.V.V) + ": " + OfferedSaid(E.U.D, E.W) + " is not below its D = " +
            ShownValue(E.V.D, FromSource_[At(E.V.V)] == 0) + ", so nothing changes.");
}

void HeapWatch::operator()(const HeapRepaired& E)
{
    if (Steps_ != nullptr) HeapLine(E.Heap, true);
}

std::string_view HeapWatch::Legend() const
{
    return "D: distance from the source (double outline), \u221e: 2000000000\\l"
           "bold: the edge that gave D; grey: a D that comes from the marker\\l"
           "dashed outline: not reached from the source\\l"
           "dark fill: taken from the heap (every vertex at the end)\\l";
}

bool HeapWatch::Unreached(const Vertex& V) const
{
    return FromSource_[At(V.V)] == 0;
}

EdgeLook HeapWatch::LookOf(std::size_t K) const
{
    // The edge whose ends are a vertex and the vertex its D last came from (a list holds a vertex
    // once, so no other edge joins the two).
    const Edge& E = *G().E[K];
    auto Lowered = [&](const Vertex& Head) { return Unreached(Head) ? EdgeLook{Stroke::FromMarker, false} : EdgeLook{Stroke::Tree, false}; };
    if (From_[At(E.Des->V)] == E.S->V) return Lowered(*E.Des);
    if (G().Dir == 0 && From_[At(E.S->V)] == E.Des->V) {
        EdgeLook Look = Lowered(*E.S);
        Look.TowardsTail = Look.How == Stroke::Tree;
        return Look;
    }
    return EdgeLook{};
}

PageShape HeapWatch::Shape() const
{
    return PageShape{"Dijkstra's algorithm over a binary min-heap of the vertices, from the source (double outline). "
                     "The heap is the program's own: ExtractMin moves the last entry to the top without sifting, D is "
                     "lowered in place, and the whole heap is rebuilt after each round.",
        Pseudocode, "heap", Columns, Notes};
}

void HeapWatch::WriteResultFields(WriteBlock& Out) const
{
    WriteTree(Out, G().NoOfV, [&](std::int32_t I) { return TreeLink{From_[At(I)], Tree_[At(I)], true, FromSource_[At(I)] != 0}; });
    Out.Text(",\"cycle\":null");
}

} // namespace graphs
