// Runs a built program as a real process: standard input from a byte string, both output
// streams captured, an optional address-space limit.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace graphs::test {

struct ProcessResult {
    int Status = -1;  // the exit status, or -1 when the process did not exit normally
    int Signal = 0;   // the signal that ended it, if one did
    std::string Out;
    std::string Err;
};

ProcessResult RunProcess(const char* Path, const std::string& Input, std::size_t AddressLimit = 0);

// Where a process's standard output goes, when it is not captured.
struct StandardOutput {
    const char* Path = nullptr; // a file to write, such as /dev/full; null: captured
    bool Closed = false;        // no standard output at all
};

// RunProcess with arguments after the program's name, and standard output as Where says.
ProcessResult RunProcess(const char* Path, const std::vector<std::string>& Args, const std::string& Input,
    StandardOutput Where = {});

} // namespace graphs::test
