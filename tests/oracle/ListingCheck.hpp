// ListingCheck: a whole run of a program checked against the dialogue its input must produce:
// the exit status; prompts and messages exactly as the dialogue writes them; the header only
// after a complete dialogue (and a source in range); then one block per vertex in order, every
// vertex number below NoOfV, each adjacency list as the dialogue built it, the colours the
// program may leave, every edge block as accepted; for timewalk every time from 1 to 2 x NoOfV
// used once, the spans nested as a depth-first search nests them. The results themselves are
// certified (Certificates.hpp): levelwalk's depths, heappaths' distances when no weight is
// negative, relaxpaths' verdict and, without a cycle, its distances.
// Time: O(V A) at most (the cycle test); the rest in proportion to the input and the output.
// Memory: the dialogue model and a few numbers a vertex.
#pragma once

#include "Certificates.hpp"
#include "console/Console.hpp"
#include "DialogueModel.hpp"
#include "ProgramForms.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace graphs::oracle {

// The listing after the header, against the dialogue D. Empty when all is well, else what is wrong.
std::string CheckListing(const ProgramForm& Form, const Dialogue& D, std::string_view Listing);

// One run of the program of Form on Input. Empty when all is well, else what is wrong.
std::string CheckRun(const ProgramForm& Form, std::string_view Input, const Transcript& Run);

// The edges as entered, the arcs that relaxpaths relaxes.
std::vector<check::Arc> EnteredArcs(const Dialogue& D);

} // namespace graphs::oracle
