// Oracle: everything the tests and the fuzz targets check a run with, in one include.
//
//   Tokens          the input cut as the console cuts it
//   DialogueModel   the dialogue an input must produce, worked out plainly
//   ProgramForms    what each program's output looks like
//   ListingReader   reading output back, quoting where it differs
//   ListingCheck    a whole run against the dialogue: streams, status, listing, results
//   Certificates    results checked from the graph alone (depths, distances, negative cycles)
//   TraceCheck      the trace, a line at a time
//   PictureCheck    the DOT picture against the dialogue and the listing
//   PageScenes      the page's data brought to the state after any step
//   StructureModel  the heap and the queue by their definitions, over the page's steps
//   PageCheck       the JSON trace against the text one, the page's data against the listing
//   WatchedCheck    a watched run against the plain one
//   FuzzRun         what every fuzz target does with its bytes
#pragma once

#include "Certificates.hpp"
#include "DialogueModel.hpp"
#include "FuzzRun.hpp"
#include "ListingCheck.hpp"
#include "ListingReader.hpp"
#include "PageCheck.hpp"
#include "PageScenes.hpp"
#include "StructureModel.hpp"
#include "PictureCheck.hpp"
#include "ProgramForms.hpp"
#include "Tokens.hpp"
#include "TraceCheck.hpp"
#include "WatchedCheck.hpp"
