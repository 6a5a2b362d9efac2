// PictureCheck: a program's DOT picture checked against the dialogue and the listing: a node line
// for each vertex in order, labelled with the listing's results (none when there is no
// listing), then an edge line for each edge accepted, in order; red exactly on the negative
// cycle's edges.
// Time: in proportion to the picture and the listing.  Memory: the picture's lines.
#pragma once

#include "DialogueModel.hpp"
#include "ProgramForms.hpp"

#include <string>
#include <string_view>

namespace graphs::oracle {

// Cycle is the trace's "negative cycle: ..." line, empty when there was none. Empty when all
// is well, else what is wrong.
std::string CheckPicture(const ProgramForm& Form, const Dialogue& D, bool Directed, std::string_view Listing,
    std::string_view Cycle, std::string_view Picture);

} // namespace graphs::oracle
