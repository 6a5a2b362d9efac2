// GraphFeed: the program graphfeed, which reads a graph file and writes the answers of the graph
// dialogue for it (vertex count, edge count, directed and weighted flags, one line per edge, and
// the source index when one is given), so that the file can be piped into any program of the
// suite. Formats: an edge list ("u v" or "u v w" a line, # and % comments), DIMACS shortest-path
// files (.gr: c, p sp N M, a U V W, numbered from 1) and Matrix Market coordinate matrices (.mtx:
// integer, pattern or real, general or symmetric, numbered from 1). The command line is read by
// FeedOptions, the file's lines and numbers by FeedText; this module turns them into edges.
//
// What is written is exactly what the dialogue accepts: an edge that it would refuse (a repeat;
// in an undirected graph the reverse of an edge already written, or a self-loop) is left out and
// counted in one summary line on the error stream, so the edge count always equals the edges
// written. A directed self-loop is written once. The first of several copies of an edge is the
// one kept, with its weight. Vertices keep the file's numbers, less one in the formats that count
// from 1 (an edge list counts from --base, 0 by default); the vertex count is the largest number
// plus one, or the count that the header declares; --relabel numbers the ids instead from 0 in
// order of first appearance, the ids of left-out edges included.
//
// The --map file is checked and created (or emptied, as > does) when the run starts, and written
// once the whole file has been read. Nothing is written to the output before the whole file has been read: a line that cannot be
// read ends the run with "FILE:LINE: what is wrong" on the error stream, status 1 and no output.
//
// Reading (FeedText): lines cut at line feeds, fields at blanks and tabs, a line longer than the
// read block skipped when it is a comment and an error otherwise. Vertex ids are whole numbers
// (an optional sign, then digits, leading zeros allowed), weights 32-bit whole numbers; a Matrix
// Market real value is taken, exactly, only when it is a whole number in 32-bit range.
//
// Costs: one look at each input byte; per edge one probe sequence of the set of pairs seen
// (LinkSet, expected constant; its slot is prefetched a few edges ahead, as the set outgrows the
// caches) and, with --relabel, two of the id table; output costs a copy of each byte, written in
// blocks of WriteBlock bytes. Memory: 12 bytes for every edge written (held until the file ends,
// because the edge count comes first; stored in fixed blocks, never copied), the set of pairs
// seen (8-byte slots, at most 7/10 full: 11 to 23 bytes a pair), and with --relabel 8 bytes per
// distinct id plus its table (4-byte slots, at most half full); one block each for reading and
// writing. Memory that cannot be had is reported ("not enough memory"), status 1.
//
// Limits: without --relabel a vertex number is at most 2147483646 above the base, so that the
// count fits the dialogue's 32 bits; with it an id is any whole number below 2^64. At most 2147483647 edges and
// vertices are written. Weights are 32-bit signed values.
#pragma once

#include "Console.hpp"
#include "FeedText.hpp"
#include "RunFiles.hpp"

#include <span>
#include <string_view>

namespace graphs {

// The whole program. Args are the command-line arguments after the program's name; a FILE of
// "-", or none, is read from Stdin, any other is opened by name (and so is the --map file); Fds
// are the standard streams' descriptors, for the checks of the paths (RunFiles.hpp).
// Status: 0 after the answers (or the help or version text) are written; 1 for a line of the
// file that cannot be read, a --source that is not a vertex of the graph, memory that cannot be
// had, or output (the answers, the help, the --map file) that cannot be written whole; 2 for a
// bad option, a file that cannot be opened or read, or a --map file that cannot be created or
// is refused (the input, standard output's or standard error's file). Parses options with
// getopt_long, whose state it resets first: one run at a time.
int GraphfeedMain(std::span<const std::string_view> Args, ByteSource& Stdin, ByteSink& Out, ByteSink& Err,
    StandardFds Fds = {});

} // namespace graphs
