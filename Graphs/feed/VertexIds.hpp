// VertexIds: the vertices of a graph file by their ids (numbers or names), in order of appearance.
// Time: expected constant per id (a ProbeTable search and a comparison); Append, and a Find
// after it, linear in the names.
// Memory: 8 bytes and one bit per id, a name's bytes and 4 more, the table's 4-byte slots (at
// most 7/10 full).
//
// An id is a whole number (any below 2^64) or a name (any bytes); they are numbered 0, 1, ...
// in the order they first appear.
//
// Two ways to fill it: Number and Name look each id up and number the new ones (the line formats,
// whose ids repeat on every edge); Append adds the next vertex's name as it is, without a
// search (the files that the libraries read, which number their vertices themselves and whose
// names need not be distinct).
#pragma once

#include "feed/FeedText.hpp"
#include "storage/HashSet.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace graphs::feed {

// How a reader numbered the vertices of its file, asked once the file is read.
class FileNumbering {
public:
    virtual ~FileNumbering() = default;
    virtual std::uint64_t VertexCount() const = 0;
    // The vertex that --source names (Text): true with its number in N; else false, with Why the
    // end of the message "--source X is not a vertex of the graph..." (", which has none").
    virtual bool FindSource(std::string_view Text, std::int32_t& N, std::string& Why) const = 0;
    // Writes the id in the file of vertex N (below VertexCount()), for --map.
    virtual void WriteId(Writer& Out, std::size_t N) const = 0;
    // Whether the numbers differ from the file's own ids, so that the run must say so: true with
    // Why, what made them differ, for the note "the vertices are numbered 0 to N in the order
    // they first appear, since WHY" ("the file names them").
    virtual bool Renumbered(std::string& Why) const = 0;
};

class VertexIds {
public:
    // The number of an id; a new one gets the next number unless Most ids are held already
    // (false). Throw std::bad_alloc when memory runs out.
    bool Number(std::uint64_t Id, std::size_t Most, std::int32_t& N);
    bool Name(std::string_view Name, std::size_t Most, std::int32_t& N);

    // The next vertex, called Name. Throws std::bad_alloc.
    void Append(std::string_view Name);

    std::size_t Size() const { return Keys_.size(); }

    // How many vertices Text names (0, 1 or more), and the first of them in N. A whole number
    // names the vertex of that number id, and a name the vertices of that name.
    std::size_t Find(std::string_view Text, std::int32_t& N) const;

    // Writes the id of vertex N (below Size()) as it stands in the file, a name byte for byte.
    void Write(Writer& Out, std::size_t N) const;

    // Whether every vertex N is the whole number N + Base, as a number or a name, or as a name
    // of the same letters before it ("V3" as the programs name vertex 3, "n3" as igraph and yEd
    // write GraphML): the numbering is then the file's own.
    bool NumbersItsOwn(std::uint64_t Base) const;

    // The name of vertex N, one that Name or Append gave.
    std::string_view NameOf(std::size_t N) const { return NameAt(N); }

private:
    std::string_view NameAt(std::size_t N) const;
    std::uint64_t HashOf(std::size_t N) const;
    template <typename Same> bool Lookup(std::uint64_t Hash, const Same& Matches, std::size_t& At) const;
    bool Insert(std::size_t At, std::uint64_t Key, bool IsName, std::size_t Most, std::int32_t& N);

    std::vector<std::uint64_t> Keys_; // the id, or where its name starts in Names_
    std::vector<bool> IsName_;
    std::string Names_;               // each name's length in 4 bytes, then its bytes
    ProbeTable<std::uint32_t, 0> Table_; // a vertex's number plus one
};

} // namespace graphs::feed
