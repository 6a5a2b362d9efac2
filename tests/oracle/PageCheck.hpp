// PageCheck: the JSON trace and the page's data of a run, checked against its text trace and its
// listing. Each JSON object is the line of the text trace at its place: "step" its number, the
// same numbers (vertices included) as the text, no other; the page's data parses, carries a step
// for each text line, and replayed to its last step (PageReplay.hpp) gives the values the listing
// shows.
// Time: in proportion to the data, the trace and the listing.  Memory: the parsed data.
#pragma once

#include "ProgramForms.hpp"

#include <string>
#include <string_view>

namespace graphs::oracle {

// The JSON Lines Json against the text trace Text. Empty when they agree, else what differs.
std::string CheckJsonTrace(std::string_view Json, std::string_view Text);

// The page's data Data of a run of the program of Form whose text trace is Text and whose listing
// (after the header; empty when there was none) is Listing.
std::string CheckPageData(const ProgramForm& Form, std::string_view Data, std::string_view Text, std::string_view Listing);

} // namespace graphs::oracle
