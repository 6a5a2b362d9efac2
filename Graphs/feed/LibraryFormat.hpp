// LibraryFormat: what graphfeed's readers of the files that a library reads share.
// Time: linear in the vertices and edges, after the library's read.
// Memory: the names' bytes and 12 more a vertex, beside what the library holds of the file.
//
// The readers are DOT with cgraph, and GraphML, GML and Pajek with igraph; they share the
// vertices by the names the file gives them, the edges handed on to the FeedGraph with their
// weights, and the library's own messages reworded into graphfeed's "FILE:LINE: reason".
//
// The vertices are numbered 0, 1, ... in the library's order, which is the order they first
// appear in the file. The kind of graph is the file's, unless the options say otherwise. An edge
// has a weight when the library gives it one; the file is weighted when an edge has a weight,
// and then every edge must have one.
#pragma once

#include "feed/FeedGraph.hpp"
#include "feed/FeedOptions.hpp"
#include "feed/VertexIds.hpp"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace graphs::feed {

// An edge as the library gives it.
struct LibraryEdge {
    std::int32_t S = 0;
    std::int32_t Des = 0;
    bool BothWays = false; // an undirected edge of a directed graph (a Pajek file of *Arcs and *Edges): its two arcs
    bool HasWeight = false;
    std::string_view Text; // the weight as text; empty when it came as a number
    double Value = 0;
};

class LibraryFormat : public FileNumbering {
public:
    LibraryFormat(const Options& Opt, FeedGraph& Graph) : Opt_(Opt), Graph_(Graph) {}

    std::uint64_t VertexCount() const override { return Ids_.Size(); }
    bool FindSource(std::string_view Text, std::int32_t& N, std::string& Why) const override;
    void WriteId(Writer& Out, std::size_t N) const override { Ids_.Write(Out, N); }
    // The vertices are numbered as the file names them, unless every vertex N is named N (or
    // "V" N, "n" N ...; in a format that counts from 1, N + 1), which VertexIds tells.
    bool Renumbered(std::string& Why) const override;

    bool Weighted = false;
    std::string Error;
    std::uint64_t ErrorLine = 0; // 0 when the message names no line
    // Notes on the file, said before the answers ("LINE: what" or "what"): the library's warnings,
    // and what graphfeed took otherwise than the file might be thought to say.
    std::vector<std::string> Notes;
    std::vector<std::uint64_t> NoteLines;

protected:
    bool Fail(std::string Message, std::uint64_t Line = 0);

    // A library's message as graphfeed says it: its first line, the line it names taken out into
    // Line (0 when it names none), the file's format left out ("in GML file"), lower case first.
    static std::string Reworded(std::string_view Message, std::uint64_t& Line);
    bool FailWith(std::string_view Message)
    {
        std::uint64_t Line = 0;
        std::string Text = Reworded(Message, Line);
        return Fail(std::move(Text), Line);
    }
    void Note(std::string Text, std::uint64_t Line)
    {
        Notes.push_back(std::move(Text));
        NoteLines.push_back(Line);
    }
    // A warning of the library, reworded.
    void Note(std::string_view Warning)
    {
        std::uint64_t Line = 0;
        std::string Text = Reworded(Warning, Line);
        Note(std::move(Text), Line);
    }

    // The kind of graph, from the file's own (Directed) and the options.
    void SetKind(bool Directed);

    // With --weight-attr=NAME, false (the message lists Names, the attributes that the file's
    // edges have) when Has, whether the file has the attribute NAME, is false.
    bool WeightAttributeThere(bool Has, const std::vector<std::string>& Names);

    // Every edge, Edge(K) giving edge K (from 0) with both ends numbered, in the file's order.
    template <typename EdgeAt> bool AddEdges(std::size_t Count, const EdgeAt& Edge)
    {
        std::size_t Weighed = Count;   // the first edge with a weight
        std::size_t Unweighed = Count; // the first without
        for (std::size_t K = 0; K < Count && (Weighed == Count || Unweighed == Count); ++K) {
            if (!Edge(K).HasWeight) Unweighed = std::min(Unweighed, K);
            else Weighed = std::min(Weighed, K);
        }
        if (!DecideWeights(Count, Weighed, Unweighed, Edge)) return false;
        for (std::size_t K = 0; K < Count; ++K) {
            const LibraryEdge E = Edge(K);
            std::int32_t W = 0;
            if (Weighted && !Weight(K, E, W)) return false;
            if (!Graph_.Add(E.S, E.Des, W, K) || (E.BothWays && E.S != E.Des && !Graph_.Add(E.Des, E.S, W, K)))
                return Fail("more than 2147483647 edges");
        }
        return Graph_.Settle() || Fail("more than 2147483647 edges");
    }

    // The edge as a message names it: "edge 3 (a -> b)".
    std::string EdgeName(std::size_t K, const LibraryEdge& E) const;

    const Options& Opt_;
    FeedGraph& Graph_;
    VertexIds Ids_;
    bool FileDirected_ = true;
    std::uint64_t Base_ = 0; // the number of the first vertex, where the file numbers them

private:
    template <typename EdgeAt>
    bool DecideWeights(std::size_t Count, std::size_t Weighed, std::size_t Unweighed, const EdgeAt& Edge)
    {
        Weighted = Opt_.Weighted == Choice::Yes || (Opt_.Weighted == Choice::Default && Weighed < Count);
        if (!Weighted || Unweighed == Count) return true;
        if (Opt_.Weighted == Choice::Yes)
            return Fail(EdgeName(Unweighed, Edge(Unweighed)) + " has no weight, and --weighted asks for one on every edge");
        return Fail(EdgeName(Unweighed, Edge(Unweighed)) + " has no weight, but " + EdgeName(Weighed, Edge(Weighed)) +
                    " has one (--unweighted leaves every weight out; --weight-attr=NAME takes them from another attribute)");
    }
    bool Weight(std::size_t K, const LibraryEdge& E, std::int32_t& W);
};

} // namespace graphs::feed
