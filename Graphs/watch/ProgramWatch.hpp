// ProgramWatch: what every program's watching parts give the trace, the picture and the page, and
// the helpers they share.
//
// Time: EdgeIndex is made in O(E log E) and answers in O(log E); the rest O(1) a call.
// Memory: EdgeIndex 16 bytes an edge; the widest values 24 bytes a vertex. Both are made only
// when the run is watched.
//
// Each program has one watch (DialogueWatch, HeapWatch, QueueWatch, RelaxationWatch, ClockWatch),
// in a file of its own: the observer (Observer.hpp) of its algorithm, which writes every step as a
// trace line with its sentence and its scene (StepLines.hpp, Scene.hpp), keeps what the picture
// needs beyond the records, and says how the picture and the page show the program: the legend,
// the look of every vertex and edge, the pseudocode, the columns of the table. Picture.hpp and
// PageData.hpp ask a ProgramWatch for these and know nothing of any program.
#pragma once

#include "Graph.hpp"
#include "watch/StepLines.hpp"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace graphs {

class WriteBlock;
struct NegativeCycle;

// How the picture draws an edge.
enum class Stroke { Plain, Tree, Back, Forward, Cross, FromMarker };
struct EdgeLook {
    Stroke How = Stroke::Plain;
    bool TowardsTail = false; // an undirected tree edge whose child is its first vertex
};

// What a vertex's label shows beside its name.
enum class LabelValues { None, D, DAndF };

// What the page shows of a program beside the picture and the steps.
struct PageShape {
    std::string_view Summary;                   // a sentence or two above the controls
    std::span<const std::string_view> Pseudocode;
    std::string_view Structure;                 // "heap", "queue", "pass", "clock" or "dialogue"
    std::span<const std::string_view> Columns;  // of the table of vertices: "D", "F", "Color"
    std::span<const std::string_view> Notes{};  // the rules the pseudocode does not say, a sentence each
};

class ProgramWatch {
public:
    // G: the graph watched; null until the dialogue has made it (Bind).
    explicit ProgramWatch(const Graph* G) : G_(G) {}
    virtual ~ProgramWatch() = default;
    ProgramWatch(const ProgramWatch&) = delete;
    ProgramWatch& operator=(const ProgramWatch&) = delete;

    // ---- the picture ------------------------------------------------------------------------
    // The legend, a line a "\l"-ended line of DOT; Cycle: the run found a negative cycle.
    virtual std::string_view Legend() const = 0;
    virtual LabelValues Labels() const = 0;
    // Whether the edges are labelled with their weights (in a weighted graph).
    virtual bool ShowsWeights() const = 0;
    // The vertex the picture gives a double outline, null for none.
    virtual const Vertex* Source() const = 0;
    // Whether V is drawn as not reached from the source (a dashed outline), as the run ended.
    virtual bool Unreached(const Vertex& V) const = 0;
    // How edge number K (from 0) of G is drawn, as the run ended.
    virtual EdgeLook LookOf(std::size_t K) const = 0;
    // The negative cycle the run found, null for none.
    virtual const NegativeCycle* Cycle() const { return nullptr; }

    // ---- the page ---------------------------------------------------------------------------
    virtual PageShape Shape() const = 0;
    // The value of V as the page shows it before the first step (D, or the discovery time), and
    // how every edge is drawn then.
    virtual std::string ShownAtStart(const Vertex& V) const;
    virtual std::string_view LookAtStart() const { return "plain"; }
    // The widest texts of V's D and F that a step showed (the picture is laid out with room for
    // them), empty when none was shown.
    const std::string& WidestD(std::int32_t V) const;
    const std::string& WidestF(std::int32_t V) const;

    // ---- the run's records in a JSON trace --------------------------------------------------
    // The last record's fields after "vertices" (the tree, the cycle), each with its comma.
    virtual void WriteResultFields(WriteBlock& Out) const = 0;

    // The graph watched, once it is known.
    void Bind(const Graph& G) { G_ = &G; }
    const Graph& G() const { return *G_; }

protected:
    // D (or F) of V in the scene of L, shown as Shown; notes the widest text.
    void ShowD(StepLine& L, std::int32_t V, std::int64_t Value, const std::string& Shown);
    void ShowF(StepLine& L, std::int32_t V, std::int64_t Value, const std::string& Shown);

private:
    const Graph* G_;
    std::vector<std::string> WidestD_;
    std::vector<std::string> WidestF_;
};

// ---- helpers the watches share --------------------------------------------------------------

// Where a vertex's value came from, for the result's tree: the vertex (-1: none), the edge (from
// 1; 0: none), and whether the value comes from the source (Known false: not said).
struct TreeLink {
    std::int32_t P = -1;
    std::int64_t Edge = 0;
    bool Known = false;
    bool FromSource = false;
};

// ',"tree":[{"v":0,"p":null,"edge":null},...]' for the Count vertices, Link(I) giving vertex I's.
template <typename LinkOf>
void WriteTree(WriteBlock& Out, std::int32_t Count, LinkOf&& Link);
void WriteTreeEntry(WriteBlock& Out, std::int32_t V, const TreeLink& L);

void WriteTreeEnd(WriteBlock& Out, bool Empty);

template <typename LinkOf>
void WriteTree(WriteBlock& Out, std::int32_t Count, LinkOf&& Link)
{
    for (std::int32_t I = 0; I < Count; ++I) WriteTreeEntry(Out, I, Link(I));
    WriteTreeEnd(Out, Count <= 0);
}

// " -> " in a directed graph, " - " in an undirected one.
std::string_view Arrow(const Graph& G);
// The same for a sentence: " → " or " – ".
std::string_view ArrowSaid(const Graph& G);

// A vertex's name, "V%d".
std::string Named(std::int32_t V);

// A value as a sentence or a label shows it: the marker as "∞"; a value that comes from the marker
// rather than the source (FromMarker) as "∞ − k" or "∞ + k"; anything else as the number.
std::string ShownValue(std::int64_t Value, bool FromMarker);

// The number (from 1) of the edge of G between two vertices, by the order of its ends as entered
// (either order in an undirected graph), for the events that name a list node and not its edge.
// Made at the first question, so that a run that never asks (a picture alone) pays nothing.
class EdgeIndex {
public:
    explicit EdgeIndex(const Graph& G) : G_(G) {}
    // The number of the edge from S to Des; 0 when there is none. Throws std::bad_alloc.
    std::int64_t Of(std::int32_t S, std::int32_t Des);

private:
    static std::uint64_t Key(std::int32_t S, std::int32_t Des);
    const Graph& G_;
    std::vector<std::pair<std::uint64_t, std::int64_t>> Keys_;
    bool Made_ = false;
};

// "From + W = Sum", with a negative W in parentheses; Sum is what the rule offers (PathSums.hpp),
// or the exact sum when it lies above the 32-bit range and offers nothing. WeightNamed: the line
// already has W as a field, so it is written here as text alone.
void Offered(StepLine& L, std::int32_t From, std::int32_t W, bool WeightNamed = false);
// The same as a sentence writes it, and the sum it gives.
std::string OfferedSaid(std::int32_t From, std::int32_t W);

} // namespace graphs
