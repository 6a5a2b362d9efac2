#include "watch/DialogueWatch.hpp"

#include "console/WriteBlock.hpp"

namespace graphs {

namespace {

constexpr std::string_view Pseudocode[] = {
    "read NoOfV, NoOfE, directed, weighted",
    "for each edge: read its two vertices (and W)",
    "  a vertex out of range: refused, asked again",
    "  the second already in the first's list: refused, asked again",
    "  add it to the lists (both, undirected); keep the edge in E",
};

constexpr std::string_view Columns[] = {"D"};

} // namespace

void DialogueWatch::Begin(const Graph& G)
{
    Bind(G);
    if (!Started_ && BeforeFirst) BeforeFirst(G);
    Started_ = true;
}

void DialogueWatch::operator()(const EdgeAccepted& E)
{
    Begin(E.G);
    if (Steps_ == nullptr) return;
    const Edge& Accepted = *E.G.E[static_cast<std::size_t>(E.Number - 1)];
    StepLine L(*Steps_, "accepted");
    L << "edge " << Num{"edge", E.Number} << " accepted: " << Vx{"s", Accepted.S->V} << Arrow(E.G) << Vx{"des", Accepted.Des->V};
    if (E.G.Wt != 0) L << " (W = " << Num{"w", Accepted.W} << ")";
    else L << JsonNum{"w", Accepted.W};
    if (Scene* S = L.Shown()) {
        S->Line(5);
        S->Edge(E.Number);
        S->Look(E.Number, "accepted");
    }
    if (L.SentenceWanted())
        L.Say(std::string("Edge ") + std::to_string(E.Number) + " (" + Named(Accepted.S->V) + std::string(ArrowSaid(E.G)) + Named(Accepted.Des->V) +
            ") is accepted: it joins the adjacency list" + (E.G.Dir != 0 ? std::string(" of ") + Named(Accepted.S->V) : "s of both ends") +
            " and takes its place in E.");
}

void DialogueWatch::operator()(const EdgeRefused& E)
{
    Begin(E.G);
    if (Steps_ == nullptr) return;
    if (E.Why == EdgeRefusal::OutOfRange) {
        StepLine L(*Steps_, "out-of-range");
        // The numbers as given: they are not vertices.
        std::int32_t Bad = E.S < 0 || E.S >= E.G.NoOfV ? E.S : E.Des;
        L << "edge " << Num{"edge", E.Number} << " refused: " << Num{"s", E.S} << Arrow(E.G) << Num{"des", E.Des};
        L << ", vertex " << Num{"vertex", Bad} << " is out of range";
        if (E.G.NoOfV > 0) L << " " << Num{"first", 0} << " to " << Num{"last", E.G.NoOfV - 1};
        else L << ": there are no vertices" << JsonVx{"first", -1} << JsonVx{"last", -1};
        if (Scene* S = L.Shown()) {
            S->Line(3);
            S->Edge(0);
        }
        L.Say(std::to_string(Bad) + " is not a vertex number, so edge " + std::to_string(E.Number) + " is asked again.");
        return;
    }
    StepLine L(*Steps_, "repeated");
    L << "edge " << Num{"edge", E.Number} << " refused: " << Vx{"s", E.S} << Arrow(E.G) << Vx{"des", E.Des};
    if (E.G.Wt != 0) L << " (W = " << Num{"w", E.W} << ")";
    else L << JsonNum{"w", E.W};
    L << Bool{"second-end", E.SecondEndListed};
    if (E.SecondEndListed) {
        L << ", " << NamedAgain{E.S} << " is already in the list of " << NamedAgain{E.Des};
        L << "; the node just added to the list of " << NamedAgain{E.S} << " stays";
    } else {
        L << ", " << NamedAgain{E.Des} << " is already in the list of " << NamedAgain{E.S};
    }
    if (Scene* S = L.Shown()) {
        S->Line(4);
        S->Edge(0);
    }
    L.Say(std::string("A list never holds a vertex twice, so edge ") + std::to_string(E.Number) + " is refused and asked again.");
}

std::string_view DialogueWatch::Legend() const
{
    return "every vertex and every edge as entered\\l";
}

PageShape DialogueWatch::Shape() const
{
    return PageShape{"The dialogue builds the graph: each edge given, accepted or refused.", Pseudocode, "dialogue", Columns};
}

void DialogueWatch::WriteResultFields(WriteBlock& Out) const
{
    Out.Text(",\"tree\":null,\"cycle\":null");
}

} // namespace graphs
