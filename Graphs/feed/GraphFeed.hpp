// GraphFeed: the program graphfeed, which writes the graph dialogue's answers for a graph file.
// Time: linear in the file (expected).
// Memory: 12 bytes an edge written and the set of pairs seen (FeedGraph), the ids' table when
// relabelled (VertexIds); for a library's file (DOT, GraphML, GML, Pajek) also its text and the
// library's graph.
// Run it on a bundled example: graphfeed examples/feed-road.gr --source 1 | heappaths -q
//
// It writes the vertex count, the edge count, the directed and weighted flags, one line per
// edge and the source index when one is given, so that the file can be piped into any program
// of the suite.
//
// The driver: the options (FeedOptions), the start of the file (FeedInput: unpacked, its
// byte-order mark passed over) and the format it shows (ContentFormat), the reader of that format
// (FeedRead: EdgeListFormat, CourseFormat, DimacsFormat, MatrixMarketFormat, DotFormat,
// IgraphFormats, PajekFormat), then the --map file and the answers, and the notes after them:
// that the vertices are numbered anew (unless --map says how), and the edges left out. The --map
// file is checked when the run starts, written beside its place once the whole file has been
// read, and put in its place once the answers are written: a run that fails leaves it as it was. Nothing is written to the output before the whole file has been
// read: a file that cannot be read ends the run with "FILE:LINE: what is wrong" (or "FILE: what
// is wrong" where no line can be named) on the error stream, status 1 and no output. Memory that
// cannot be had is reported ("not enough memory"), status 1.
#pragma once

#include "console/ByteStreams.hpp"
#include "feed/FeedText.hpp"
#include "console/RunFiles.hpp"

#include <span>
#include <string_view>

namespace graphs {

// The whole program. Args are the command-line arguments after the program's name; a FILE of
// "-", or none, is read from Stdin, any other is opened by name (and so is the --map file); Fds
// are the standard streams' descriptors, for the checks of the paths (RunFiles.hpp).
// Status: 0 after the answers (or the help or version text) are written; 1 for a file that
// cannot be read as a graph, a --source that is not a vertex of the graph, memory that cannot
// be had, or output (the answers, the help, the --map file) that cannot be written whole; 2 for
// a bad option, a file that cannot be opened or read, a format this graphfeed was built
// without, or a --map file that cannot be created or is refused (the input, standard output's
// or standard error's file). Parses options with getopt_long, whose state it resets first: one
// run at a time.
int GraphfeedMain(std::span<const std::string_view> Args, ByteSource& Stdin, ByteSink& Out, ByteSink& Err,
    StandardFds Fds = {});

} // namespace graphs
