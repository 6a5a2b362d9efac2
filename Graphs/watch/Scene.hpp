// Scene: what one step changes in what the page shows, as the program held it at that step.
//
// Time: in proportion to the changes written.  Memory: the scene's text until the step ends.
//
// The page (PageData.hpp) starts from the state before the first step and, to show step N, applies
// the scenes of steps 1 .. N in turn; a scene says only what its step changed, so the page never
// works out what the program did: every value it shows was written here, from the records and the
// data structures of the run. A scene is one JSON object:
//
//   "event"    the event of the step's trace line (StepLines.hpp)
//   "line"     the line of the pseudocode the step is at (from 1)
//   "says"     one sentence: what the step did and why
//   "now"      the vertex the step is about, null for none; "edge" the edge (from 1), null for none
//   "d", "f"   [[vertex, value, shown], ...]: a vertex's D (or discovery time) and F as the
//              listing prints them, and as the picture shows them ("∞", "∞ − 10", "7")
//   "color"    [[vertex, "W" | "G" | "B"], ...]
//   "out"      [[vertex, true | false], ...]: drawn as not reached from the source (dashed)
//   "look"     [[edge, look, towards], ...]: how an edge is drawn: "plain", "tree", "marker" (a
//              tree edge whose value comes from the marker), "back", "forward", "cross",
//              "accepted", "cycle"; towards is true when an undirected tree edge points to its
//              first vertex
//   "array"    the structure's array as the program holds it: the heap's every position (the live
//              part first, then the vertices taken), or the queue from Front to Rear
//   "live", "front", "rear", "pass", "clock", "round": numbers of the structure and the loops
//   "mark"     [[edge, word], ...]: what a test of the edge did in this pass ("lowered"); "clear"
//              true: every mark cleared first
//   "open"     the open visits, the first one first
//   "ending"   "listing" or "cycle": what the run writes after its last step
//   "ask"      the question a learner is asked before this step (Ask below)
// Only what the step changes is there; everything else stays as the step before left it.
//
// Limits: strings are escaped for JSON and for a script element (no "<" is written as it is).
#pragma once

#include <cstdint>
#include <vector>
#include <span>
#include <string>
#include <string_view>

namespace graphs {

// The question a learner is asked before a step (the page's #quiz): Kind is "take", "distance",
// "time", "class" or "changed"; Vertex the vertex it names (-1: none); Prompt the question;
// Answer the right answer as the page shows it; Accepted every answer taken as right, in the
// form the page compares them (lower case, no blanks).
struct Question {
    std::string_view Kind;
    std::int32_t Vertex = -1;
    std::string Prompt;
    std::string Answer;
    std::vector<std::string> Accepted;
};

class Scene {
public:
    void Event(std::string_view Name); // the trace line's event, first
    void Line(int Number);
    void Says(std::string_view Sentence);
    void Now(std::int32_t V);          // -1: none
    void Edge(std::int64_t Number);    // 0: none
    void D(std::int32_t V, std::int64_t Value, std::string_view Shown);
    void F(std::int32_t V, std::int64_t Value, std::string_view Shown);
    void Color(std::int32_t V, char C);
    void Out(std::int32_t V, bool Dashed);
    void Look(std::int64_t Edge, std::string_view How, bool TowardsFirst = false);
    // A word for an edge in the structure's table ("lowered"), and every such word cleared.
    void Mark(std::int64_t Edge, std::string_view Word);
    void ClearMarks();
    void Number(std::string_view Key, std::int64_t Value);
    void List(std::string_view Key, std::span<const std::int32_t> Values);
    // The structure's array, entry by entry.
    void BeginArray();
    void ArrayEntry(std::int32_t V);
    void Ending(std::string_view What);
    void Ask(const Question& Q);

    // The scene as a JSON object.
    std::string Json() const;

private:
    static void Pair(std::string& To, std::int64_t A, std::string_view B, bool Quoted);

    std::string Fields_; // the fields written so far, each with its leading comma
    std::string D_, F_, Color_, Out_, Look_, Mark_, Array_;
    bool HasArray_ = false;
};

// Text as a JSON string, quotes included.
std::string JsonString(std::string_view Text);

} // namespace graphs
