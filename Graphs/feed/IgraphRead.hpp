// IgraphRead: one read of a file's text by the igraph C library, with its messages caught, and
// what graphfeed asks of the graph it makes: the vertices' names and the edges' attributes.
// Time: igraph's read; a name or an attribute's value in constant time.
// Memory: igraph's graph and attributes (some hundreds of bytes an edge), beside the text.
//
// igraph reports through handlers of the whole process, which the read sets and puts back: its
// first error and every warning are kept, as igraph words them. GraphML is read from its first
// graph. Several reads may follow one another; each graph is destroyed with its IgraphGraph.
#pragma once

#include "feed/FeedOptions.hpp"
#include "feed/LibraryFormat.hpp"

#include <igraph.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace graphs::feed {

// A graph that igraph made, destroyed with the object.
class IgraphGraph {
public:
    IgraphGraph() = default;
    ~IgraphGraph();
    IgraphGraph(const IgraphGraph&) = delete;
    IgraphGraph& operator=(const IgraphGraph&) = delete;

    igraph_t G;
    bool Made = false;
};

struct IgraphMessages {
    std::string FirstError;
    std::vector<std::string> Warnings;
};

// Reads Text as a file of format Kind (graphml, gml or pajek) into Graph. False with the error in
// Got; Got's warnings either way. Throws std::bad_alloc when igraph runs out of memory.
bool ReadIgraph(const std::string& Text, Format Kind, IgraphGraph& Graph, IgraphMessages& Got);

// The type of the attribute Name of vertices or edges (IGRAPH_ATTRIBUTE_NUMERIC, ...), or -1
// when the graph has none of that name.
int AttributeType(const igraph_t& G, igraph_attribute_elemtype_t Of, const char* Name);

// A vertex's name: the first of Names that is a string attribute with a value, else the numeric
// attribute NumberName, else its place in the file counted from First.
std::string VertexName(const igraph_t& G, igraph_integer_t V, std::initializer_list<const char*> Names, const char* NumberName,
                       igraph_integer_t First);

// Edge E as igraph holds it: its ends (an undirected graph's low end first, as igraph keeps no
// direction), and its weight, the attribute WeightName of type WeightType (-1 for none; a NaN
// is none, and a string weight is held by the graph).
LibraryEdge IgraphEdge(const igraph_t& G, igraph_integer_t E, bool Directed, int WeightType, const char* WeightName);

// The names of the edges' attributes.
std::vector<std::string> EdgeAttributeNames(const igraph_t& G);

} // namespace graphs::feed
