// FeedRead: a graph file read by the reader of its format into the FeedGraph, and every problem
// of the read said in graphfeed's form.
// Time: linear in the file (expected); a line format in one pass of blocks, a library's file read
// whole into memory first.
// Memory: a block of the file for the line formats; for a library's, its whole text and what the
// library makes of it.
//
// The line formats (edge lists, course, DIMACS, Matrix Market) are read line by line through
// their reader; DOT (cgraph), GraphML and GML (IgraphFormats) and Pajek (PajekFormat) from the
// whole text. A problem is one line on the error stream: "FILE:LINE: what", or "FILE: what" where
// a library names no line; a library's notes on the file come before it, in the same form.
#pragma once

#include "console/ByteStreams.hpp"
#include "feed/FeedGraph.hpp"
#include "feed/FeedInput.hpp"
#include "feed/FeedOptions.hpp"
#include "feed/VertexIds.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace graphs::feed {

// What the reader of a file leaves for the answers.
struct Read {
    int Status = 0; // 0: read; else the run's status, reported
    std::unique_ptr<FileNumbering> Vertices;
    bool Weighted = false;
};

// Reads In in format Opt.Kind (one this graphfeed was built with). Status 1 for a file that is
// not a graph of its format, 2 for one that cannot be read. Throws std::bad_alloc.
Read ReadGraph(const Options& Opt, FeedGraph& Graph, const std::string& Name, FeedInput& In, ByteSink& Err);

// Whether this graphfeed reads Kind, and else what it says of the library it was built without.
bool BuiltWith(Format Kind);
std::string_view WithoutLibrary(Format Kind);

// Writes Text on Err.
void Say(ByteSink& Err, const std::string& Text);
// "NAME:LINE: What", or "NAME: What" when Line is 0, as a line on Err; 1.
int FileError(ByteSink& Err, const std::string& Name, std::uint64_t Line, const std::string& What);

} // namespace graphs::feed
