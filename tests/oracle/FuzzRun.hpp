// FuzzRun: what every fuzz target does with the fuzzer's bytes.
// Time: three runs of the program and the oracle's checks of them.  Memory: the runs' output.
//
// A target passes the bytes to RunFuzzInput with its program. The bytes become the program's
// standard input after one change (CapVertexCount): a vertex count above VertexCap is brought
// below it. The count is the first whole number the program reads, and a count of two thousand
// million makes a program hold a record for every vertex and write a block for each, so one
// short input would cost gigabytes and minutes and show nothing that a few thousand vertices do
// not. Edge counts stay as they are: every edge must come from the input, so they cost only what
// the input holds. The programs themselves are not changed: they still accept every count, and
// the cap lives in the harness alone.
//
// The program runs twice, on the whole input at once and a byte a read, and both runs must give
// the same bytes; the run is checked (ListingCheck.hpp); then it runs a third time, watched, and
// that run is checked against it (WatchedCheck.hpp). The first fault aborts with a message on
// standard error, so that the fuzzer keeps the input.
#pragma once

#include "Programs.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace graphs::oracle {

// The vertex counts the harness feeds are at most VertexCap.
inline constexpr std::int32_t VertexCap = 4096;

// Input with its first whole-number token rewritten as its value modulo VertexCap when that
// value is above VertexCap; otherwise Input unchanged. Tokens are cut as the console cuts them.
std::string CapVertexCount(std::string_view Input);

// The whole of a fuzz target: caps the vertex count, runs the program twice, checks, runs it
// watched and checks that, and aborts with a message on stderr on the first fault, so that the
// fuzzer keeps the input. Returns 0.
int RunFuzzInput(const ProgramRow& Row, const std::uint8_t* Data, std::size_t Size);

} // namespace graphs::oracle
