// LineFormat: what graphfeed's readers of the line formats share (numbering, weights, messages).
// Time: expected constant per edge; relabelled, one search of VertexIds per end.
// Memory: that of the FeedGraph and, relabelled, of VertexIds.
//
// The line formats are edge lists, course files, DIMACS and Matrix Market; what they share is
// the numbering of the vertices, the weight rule, the edges handed on to the FeedGraph, and the
// message of the first line that cannot be read.
//
// Numbering: a vertex keeps the file's number less the base (1 in the formats that count from
// 1), so the vertex count is the largest number plus one, or the count that the header declares;
// a number is then at most MostVertices - 1 above the base. Relabelled (--relabel, or once an
// edge list names a vertex), the ids are numbered from 0 in order of first appearance, the ids
// of edges left out included; an id is then any whole number below 2^64, or a name.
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

// A vertex as a line gives it: a whole number, or a name when Name is not empty.
struct VertexField {
    std::uint64_t Id = 0;
    std::string_view Name;
};

class LineFormat : public FileNumbering {
public:
    LineFormat(const Options& Opt, FeedGraph& Graph, std::uint64_t Base);

    std::uint64_t VertexCount() const override;
    bool FindSource(std::string_view Text, std::int32_t& N, std::string& Why) const override;
    void WriteId(Writer& Out, std::size_t N) const override;
    bool Renumbered(std::string& Why) const override;

    bool Weighted = false;
    std::string Error;
    std::uint64_t ErrorLine = 0;

protected:
    bool Fail(std::string Message);

    // A whole number of at most 64 bits, not negative; Label names it in a message.
    bool ReadId(std::string_view Field, std::string_view Label, std::uint64_t& Id);
    // A weight by the weight rule.
    bool ReadWeight(std::string_view Field, std::string_view Label, std::int32_t& W)
    {
        const WeightRead Got = feed::ReadWeight(Field, Opt_.Weights, W);
        return Got == WeightRead::Taken || WeightFailed(Field, Label, Got);
    }

    // The weight of an edge in a format whose first edge decides whether the file is weighted
    // (unless --weighted or --unweighted does): Field is the weight, or null when the edge on
    // line Number has none. W is 0 when no weight is taken.
    bool EdgeWeight(const std::string_view* Field, std::uint64_t Number, std::int32_t& W)
    {
        W = 0;
        if (Opt_.Weighted == Choice::No) return true;
        if (Opt_.Weighted == Choice::Default && FirstEdgeLine_ != 0 && (Field != nullptr) == Weighted)
            return Field == nullptr || ReadWeight(*Field, "weight", W);
        return DecideWeight(Field, Number, W);
    }

    // One edge, its ends by their ids in the file, already checked against the base and any
    // declared count; names only in an edge list. Inline, as the numbered edge with both ends
    // kept is the one that a file of millions of edges repeats.
    bool AddEdge(const VertexField& S, const VertexField& Des, std::int32_t W)
    {
        if (Relabel_ || !S.Name.empty() || !Des.Name.empty()) return AddRelabelled(S, Des, W);
        const auto A = static_cast<std::int32_t>(S.Id - Base_);
        const auto B = static_cast<std::int32_t>(Des.Id - Base_);
        Largest_ = std::max<std::int64_t>(Largest_, std::max(A, B));
        // Numbered as in the file, a left-out loop is the one place where an id can appear
        // without an edge kept: an edge list that names a vertex later is numbered anew, and
        // needs it.
        if (!Declares_ && Graph_.LeftOutLoop(A, B) && !KeepLoop(S.Id)) return false;
        return Graph_.Add(A, B, W, Line_) || TooManyEdges();
    }
    bool AddEdge(std::uint64_t S, std::uint64_t Des, std::int32_t W) { return AddEdge(VertexField{S, {}}, VertexField{Des, {}}, W); }
    // The edges left over once the file has ended.
    bool Settle();

    const Options& Opt_;
    FeedGraph& Graph_;
    std::uint64_t Base_;
    std::uint64_t Line_ = 0;     // the line being read
    std::uint64_t Declared_ = 0; // the vertex count that the header declares
    bool Declares_ = false;      // the format declares its vertex count
    bool Relabel_;

private:
    bool WeightFailed(std::string_view Field, std::string_view Label, WeightRead Got);
    bool DecideWeight(const std::string_view* Field, std::uint64_t Number, std::int32_t& W);
    bool AddRelabelled(const VertexField& S, const VertexField& Des, std::int32_t W);
    bool KeepLoop(std::uint64_t Id);
    bool TooManyEdges();
    bool SwitchToNames(std::string_view Name);

    struct LeftOutLoop {
        std::size_t Before; // the edges kept before it
        std::uint64_t Id;
    };

    VertexIds Ids_;                   // relabelled
    std::int64_t Largest_ = -1;       // the largest vertex number met, numbered as in the file
    std::vector<LeftOutLoop> Loops_;  // an edge list numbered as in the file: its left-out loops
    std::uint64_t FirstEdgeLine_ = 0; // the edge that decided whether the file is weighted
    std::uint64_t FirstNameLine_ = 0; // the line of the name that numbered the vertices anew
    std::string FirstName_;
};

// A line format whose header declares the vertex count and the count of its edges (arcs,
// entries): DIMACS, Matrix Market and course files. Ids run from the base (0 or 1) to the
// count declared, less one above the base.
class DeclaredFormat : public LineFormat {
protected:
    // Item and Items name what the file counts ("arc", "arcs") in messages.
    DeclaredFormat(const Options& Opt, FeedGraph& Graph, std::uint64_t Base, std::string_view Item, std::string_view Items);

    // A vertex field: a whole number from the base up to the count declared; One and Many name
    // it ("row", "rows").
    bool DeclaredId(std::string_view Field, std::string_view One, std::string_view Many, std::uint64_t& Id);
    // One more item: false when there are more than declared.
    bool CountItem();
    // At the end: false when there are fewer than declared.
    bool AllItems();

    std::uint64_t VertexLine_ = 0; // the line that declares the vertex count
    std::uint64_t HeaderLine_ = 0; // the line that declares the count of items
    std::uint64_t DeclaredItems_ = 0;

private:
    std::uint64_t Items_ = 0;
    std::string_view Item_;
    std::string_view ItemsName_;
};

// "3 arcs", "1 entry".
std::string Plural(std::uint64_t Count, std::string_view One, std::string_view Many);

} // namespace graphs::feed
