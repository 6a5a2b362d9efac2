// Dialogue: the questions through which the user enters a graph, and the source question.
// Time: a constant amount of work per question on top of InsertAdj.  Memory: the graph (Graph.hpp).
// Run it: netdump examples/netdump.txt
//
// MakeGraph asks for the number of vertices (numbered automatically from 0, the numbers shown),
// the number of edges, whether the graph is directed and whether it is weighted, then for each
// edge its two vertices and, in a weighted graph, its weight. An edge with a vertex out of range,
// or one that its adjacency list already holds, is refused with a message and asked again under
// the same number; in an undirected graph both ends' lists are tried, so a refused self-loop
// leaves its one node behind.
//
// Limits: the dialogue never loops without reading: every question consumes a token, and at the
// end of the input it stops with a message and no graph.
//
// Watching. The dialogue can report every edge it is given to an observer (Observer.hpp):
// EdgeAccepted once the edge is in the lists and in E, EdgeRefused just before the message that
// refuses it. The plain MakeGraph is the dialogue with NullObserver.
#pragma once

#include "console/Console.hpp"
#include "Graph.hpp"
#include "speed/EdgeReadAhead.hpp"
#include "watch/Observer.hpp"

#include <cstdint>
#include <memory>
#include <new>
#include <string_view>

namespace graphs {

// Runs the dialogue and returns the graph entered. No graph when a vertex cannot be created,
// when memory runs out, or when the input ends before the dialogue is complete; the reason has
// been written to the error stream.
std::unique_ptr<Graph> MakeGraph(Console& Io);

// The source question of the path and search programs. True with Index in 0 .. NoOfV - 1; false
// when the input ended (reported) or the index is out of range (not reported).
bool AskSourceIndex(Console& Io, const Graph& G, std::int32_t& Index);

// ---- the watched dialogue --------------------------------------------------------------------

// The edge G.E[Number - 1], just accepted.
struct EdgeAccepted {
    const Graph& G;
    std::int32_t Number;
};

enum class EdgeRefusal {
    OutOfRange,    // S or Des is not a vertex number; no weight was asked
    AlreadyListed, // see EdgeRefused
};

// The edge S, Des (weight W) refused under the number Number, to be asked again. For
// AlreadyListed: Des was already in the list of S; or, in an undirected graph when
// SecondEndListed, S was already in the list of Des, and the node of Des just added to the list
// of S stays there (which happens for a self-loop).
struct EdgeRefused {
    const Graph& G;
    std::int32_t Number;
    std::int32_t S;
    std::int32_t Des;
    std::int32_t W;
    EdgeRefusal Why;
    bool SecondEndListed;
};

namespace detail {

inline constexpr std::string_view OutOfMemory = "\nOut of memory: the graph does not fit.\n";

struct EdgeQuestions {
    std::string_view Header; // written after "\nEdge %d"
    std::string_view First;
    std::string_view Second;
};

inline constexpr EdgeQuestions Directed{" ", "\nEnter Source: ", "\nEnter destination: "};
inline constexpr EdgeQuestions Undirected{": ", "\nEnter first Vertex: ", "\nEnter second Vertex: "};

// The questions before the edges: the number of vertices (each made as it is numbered), the
// number of edges, directed or not, weighted or not. False when the dialogue cannot go on.
bool ReadShape(Console& Io, Graph& G);

// Asks for edges until NoOfE have been accepted; false when the input ends first.
template <typename Observer>
bool ReadEdges(Console& Io, Graph& G, Observer&& Watch)
{
    const EdgeQuestions& Ask = G.Dir != 0 ? Directed : Undirected;
    EdgeReadAhead Ahead(Io, G);
    std::int32_t I = 0;
    while (I < G.NoOfE) {
        Ahead.Next();
        std::int32_t S = 0;
        std::int32_t Des = 0;
        std::int32_t W = 0;
        Io.Prompt("\nEdge ");
        Io.PromptInt(I + 1);
        Io.Prompt(Ask.Header);
        if (!Io.Ask(Ask.First, S) || !Io.Ask(Ask.Second, Des)) return false;
        if (S < 0 || S >= G.NoOfV || Des < 0 || Des >= G.NoOfV) {
            Watch(EdgeRefused{G, I + 1, S, Des, W, EdgeRefusal::OutOfRange, false});
            Io.Message("\nInvalid Source or Destination try again!");
            continue;
        }
        if (G.Wt != 0 && !Io.Ask("\nEnter weight: ", W)) return false;
        // G.V[S] and G.V[Des], found from their numbers without a read of V.
        Vertex* From = G.VertexAt(S);
        Vertex* To = G.VertexAt(Des);
        bool Refused;
        bool SecondEnd = false;
        if (G.Dir != 0) {
            Refused = InsertAdj(G, From, To, W) == -1;
        } else {
            int Val1 = InsertAdj(G, From, To, W);
            int Val2 = InsertAdj(G, To, From, W);
            Refused = Val1 == -1 || Val2 == -1;
            SecondEnd = Val1 != -1;
        }
        if (Refused) {
            Watch(EdgeRefused{G, I + 1, S, Des, W, EdgeRefusal::AlreadyListed, SecondEnd});
            Io.Message("\nError making adjacency list.");
            continue;
        }
        G.E.push_back(MakeEdge(G, From, To, W));
        ++I;
        Watch(EdgeAccepted{G, I});
    }
    return true;
}

} // namespace detail

template <typename Observer>
std::unique_ptr<Graph> MakeGraph(Console& Io, Observer&& Watch)
{
    try {
        auto G = std::make_unique<Graph>();
        if (!detail::ReadShape(Io, *G) || !detail::ReadEdges(Io, *G, Watch)) return nullptr;
        return G;
    } catch (const std::bad_alloc&) {
        Io.Message(detail::OutOfMemory);
        return nullptr;
    }
}

} // namespace graphs
