// PageCheck: the JSON trace and the page's data of a run, checked against its text trace and its
// listing. The JSON trace begins with the run's record and ends with its result; each object
// between is the line of the text trace at its place: "step" its number, every number of the text
// (vertices included) among its values, and the same fields as every other object of its event.
// The page's data parses, carries a scene for each text line with its event, its pseudocode line
// and its sentence; its heap or queue at every step is what their definitions give
// (StructureModel.hpp); and its scenes applied to the last step (PageScenes.hpp) give the values
// the listing shows.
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
