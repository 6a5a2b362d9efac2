// ContentFormat: what the first bytes of a graph file say its format is, and whether that agrees
// with what the options and the file's name say.
// Time: a few looks at each byte of the start of the file (at most FeedInput's HeadSize bytes).
// Memory: none beyond the start of the file, which the caller holds.
//
// Each format that has a mark of its own is known by it: GraphML by its XML (a declaration, a
// comment or the element <graphml> first), Matrix Market by its banner %%MatrixMarket, Pajek by
// *Vertices or *Network as its first line (after % comments), DIMACS by its problem line "p WORD
// N M" after c comments, DOT by [strict] graph or digraph, an optional id, then "{", GML by
// "graph [" after any top-level pairs such as Creator "..." and Version 1, and a course file by
// its two counts alone on its first two lines. None of these marks can begin an edge list that
// reads as a graph, so an edge list is what has none of them; and a file of blanks alone is
// empty. A mark must stand within the start given: a file whose mark lies further on is not known
// by its content, and its name or --format decides.
#pragma once

#include "feed/FeedOptions.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace graphs::feed {

struct Content {
    enum class Kind { Unknown, Empty, Known, OtherXml };
    Kind What = Kind::Unknown;
    Format Is = Format::Edges; // when Known
    std::uint64_t Line = 1;    // the line of the mark
    std::string Mark;          // the mark as a message shows it: "<graphml>", "%%MatrixMarket", "digraph"
};

// Head is the start of the file (after any byte-order mark, unpacked), and Whole says whether it
// is all of it.
Content ContentOf(std::string_view Head, bool Whole);

// The format to read the file in, from the content and the hint of the options (--format, or
// else the name's ending): the content's when it is known, else the hint's, else an edge list.
// False, with Problem "LINE: the file is GraphML (<graphml>), but ...", when the content and the
// hint disagree, or the file is XML but not GraphML.
bool ChooseFormat(const Options& Opt, const Content& Seen, Format& Kind, std::string& Problem);

// The format's name in a message: "GraphML", "an edge list".
std::string_view FormatTitle(Format F);

} // namespace graphs::feed
