// GraphLibrary: everything the five programs share, in one include: Graph holds the records and
// their operations, Listings the blocks the programs write, Dialogue the questions that read a
// graph.
// Time and Memory: each header says its own.
#pragma once

#include "console/Console.hpp"
#include "Dialogue.hpp"
#include "Graph.hpp"
#include "Listings.hpp"
