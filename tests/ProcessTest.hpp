// Runs a built program as a real process: standard input from a byte string, both output
// streams captured, an optional address-space limit; or in a folder of its own, with each
// standard stream set up as a shell sets it (a file, a device, a pipe, closed, 2>&1) and a time
// limit.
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

// A process run with its standard streams set up as a shell would set them, in a working folder,
// ended by SIGKILL when it takes longer than a limit (a run that hangs then fails its test
// instead of hanging the suite).
struct StreamSetup {
    enum class Kind {
        Captured, // a pipe that the test reads to the end (for standard input: Bytes written to it)
        File,     // Path in the folder: opened to read, or created or emptied to write, as < and > do
        Device,   // Path as it is, such as /dev/full, opened to write
        Closed,   // no stream at all (<&-, >&-, 2>&-)
        LikeOut,  // standard error only: the same pipe or file as standard output (2>&1)
    };
    Kind How = Kind::Captured;
    std::string Path;  // File, Device
    std::string Bytes; // Captured standard input: what it holds (under 64 KiB)
};

struct FolderRun {
    std::string Folder;   // the working folder
    StreamSetup In, Out, Err;
    std::string ReadFifo; // a FIFO in the folder that the test reads while the process runs, if any
    int Seconds = 20;     // the limit
};

struct FolderResult {
    int Status = -1; // the exit status, or -1 when the process did not exit normally
    int Signal = 0;
    bool TimedOut = false;
    std::string Out; // captured standard output (with standard error, when LikeOut)
    std::string Err; // captured standard error
    std::string Fifo; // what came through ReadFifo
};

FolderResult RunProcess(const char* Path, const std::vector<std::string>& Args, const FolderRun& Run);

} // namespace graphs::test
