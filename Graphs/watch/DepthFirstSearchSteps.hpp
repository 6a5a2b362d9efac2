// DepthFirstSearchSteps: what a run of DFS tells its observer (Observer.hpp), step by step, and
// the class of each edge the walk examines.
// Time and Memory: each event is a reference or two, made only when someone watches.
//
// The order, as it happens: VertexDiscovered when a vertex has its discovery time (its P set,
// null for a root), EdgeExamined for every node of a list as the walk reaches it, with the class
// of the edge, and VertexFinished when a vertex has its finish time. A tree edge is examined just
// before the discovery it leads to.
//
// Edge classes. In a directed graph: tree (the neighbour is white), back (grey: an open visit,
// the vertex itself included), forward (black, discovered after the vertex: a descendant) or
// cross (black, discovered before it). In an undirected graph each edge stands in both lists and
// is examined from both ends; it is classed at its first sight, as tree or back, and its second
// sight says which it was: the tree edge seen again from the child (the neighbour is the grey
// parent), or the back edge seen again from the ancestor (the neighbour is black by then).
#pragma once

#include "Graph.hpp"

namespace graphs {

enum class EdgeClass : char {
    Tree,
    Back,
    Forward,
    Cross,
    TreeAgain, // undirected: the tree edge, seen from the child
    BackAgain, // undirected: a back edge, seen from the ancestor
};

// The class of the edge from U, whose visit is open, to its neighbour V, as the walk of U's list
// reaches it (see above).
inline EdgeClass ClassOfEdge(const Graph& G, const Vertex& U, const Vertex& V)
{
    if (V.Color == 'W') return EdgeClass::Tree;
    if (G.Dir != 0) {
        if (V.Color == 'G') return EdgeClass::Back;
        return V.DFSd > U.DFSd ? EdgeClass::Forward : EdgeClass::Cross;
    }
    if (V.Color == 'G') return &V == U.P ? EdgeClass::TreeAgain : EdgeClass::Back;
    return EdgeClass::BackAgain;
}

// U has its discovery time U.DFSd; U.P is the vertex it was discovered from, null for a root.
struct VertexDiscovered {
    const Vertex& U;
};

struct EdgeExamined {
    const Vertex& U;
    const Vertex& V;
    EdgeClass Class;
};

// U has its finish time U.DFSf.
struct VertexFinished {
    const Vertex& U;
};

} // namespace graphs
