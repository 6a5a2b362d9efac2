// GraphLibrary: everything the five programs share, in one include. Graph holds the records and
// their operations, GraphStorage where the records live, Listings the blocks the programs write,
// Dialogue the questions that read a graph; each header says what it costs.
#pragma once

#include "Console.hpp"
#include "Dialogue.hpp"
#include "Graph.hpp"
#include "Listings.hpp"
