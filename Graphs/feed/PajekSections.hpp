// PajekSections: a Pajek file cut at its section lines (*Vertices, *Arcs, *Edges, *Arcslist,
// *Edgeslist, *Matrix), so that igraph reads the vertices with one section of edges at a time,
// and so that each edge keeps the direction of its own section.
// Time: one look at each byte of the file; a text for igraph a section, its vertices' lines and
// the section's.
// Memory: 24 bytes a line of the file, and the text of the read being made.
//
// igraph 0.10 gives every edge of a file the kind of its last section (a file of *Edges then
// *Arcs becomes all arcs, one of *Arcs then *Edges all edges), refuses the attributes that
// NetworkX and Pajek write after a vertex's coordinates or an edge's value, and gives an edge
// written without its value the weight 0. So each section is read on its own, its header made
// *Arcs (or *Arcslist) when the file mixes the kinds, so that igraph keeps each edge as written;
// a vertex line is handed to igraph as its number and label alone, which is all that graphfeed
// takes of it; an edge line, when igraph refuses it as written, as its ends and value alone; and
// which lines of *Arcs and *Edges have a value is told here. Lines before the first section, and
// blank and % comment lines, are left to igraph and out of its text. A second *Network (or a
// second *Vertices) is refused; the sections of a Pajek project that hold no edges (*Partition,
// *Vector ...) are left out, and named in a note.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace graphs::feed {

class PajekSections {
public:
    enum class Kind { Arcs, Edges, Matrix };
    struct Section {
        Kind Of;
        bool List;             // *Arcslist, *Edgeslist
        std::uint64_t Line;    // of the header
        std::size_t First = 0; // its lines in Lines_
        std::size_t End = 0;
    };
    struct Skipped {
        std::string Header; // "*Partition"
        std::uint64_t Line;
    };

    // Cuts Text, which must outlive this object. False with Error and ErrorLine for a second
    // network. Throws std::bad_alloc.
    bool Cut(std::string_view Text);

    std::vector<Section> Sections;
    std::vector<Skipped> Left;
    // Whether the file has sections of both kinds: *Arcs (or *Arcslist, *Matrix) and *Edges.
    bool Mixed() const;

    // The text of igraph's read of section K (Sections.size(): the vertices alone), LineOf each
    // of its lines in the file. AsArcs: the header as *Arcs or *Arcslist; Bare: each edge line as
    // its ends and value alone.
    std::string ReadText(std::size_t K, bool AsArcs, bool Bare, std::vector<std::uint64_t>& LineOf) const;
    // Whether each edge line of section K has a value; empty for a section of lists or a matrix.
    std::vector<bool> Values(std::size_t K) const;

    std::string Error;
    std::uint64_t ErrorLine = 0;

private:
    bool Header(std::string_view Line, std::string_view Word, std::uint64_t Number, bool& Skipping, bool& Network);

    struct Line {
        std::string_view Text;
        std::uint64_t Number;
    };
    std::vector<Line> Lines_;        // the lines kept: every one but blank and comment lines
    std::size_t Before_ = 0;         // Lines_[0, Before_): before the first section
    std::size_t VerticesHeader_ = 0; // Lines_ index of *Vertices, or SIZE_MAX
    std::size_t VerticesEnd_ = 0;
    bool Started_ = false;           // a section line has been met
};

} // namespace graphs::feed
