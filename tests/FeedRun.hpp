// FeedRun: graphfeed run in-process on a text or a file, for the tests of its formats.
#pragma once

#include "console/ByteStreams.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace graphs::test {

struct FeedRun {
    std::string Out;
    std::string Err;
    int Status = -1;
};

// graphfeed with Args, Stdin as its standard input handed out Chunk bytes at a time.
FeedRun Feed(std::vector<std::string_view> Args, std::string_view Stdin = "", std::size_t Chunk = SIZE_MAX);

// The path of examples/NAME, and of tests/feed/NAME (the files written for these tests).
std::string Example(std::string_view Name);
std::string Fixture(std::string_view Name);

std::string ReadFile(const std::string& Path);

// The note of a run that numbers the vertices anew, 0 to Last, for the reason Why ("--relabel asks so").
std::string RenumberNote(std::uint64_t Last, std::string_view Why);

} // namespace graphs::test
