// RunFiles: the files of one run (the input it reads, the outputs it writes), checked together,
// then opened, then closed, and the line that reports an output's write error.
// Time: a few system calls a file. Memory: the paths.
//
// Every check comes before any output is created or emptied, so that a refused run leaves every
// file as it was:
// - the input FILE must exist and not be a folder (standard input is taken as it comes);
// - no output may be the input, by whatever name (a hard or symbolic link, /dev/stdin, the file
//   that standard input is redirected from, its pipe); nor standard input's pipe or FIFO, which
//   the run holds and never drains; nor the regular file that standard output or standard error
//   already writes to (two descriptors on one file, each from its own offset, write over each
//   other); nor a regular file that another output names. A terminal, a pipe or a device such
//   as /dev/null may take several streams. Files are told apart by device and inode, a file yet
//   to be created by its folder's and its name;
// - each output must be one that can be created: an existing one writable and not a folder, a
//   new one's folder there and writable.
// The run may read other files whole (a learner's trace): these are checked as the input is, and
// no output may be one of them either.
// Then the inputs are opened, then every FIFO among the outputs (without waiting: a FIFO that no
// process reads is reported, not waited for), then every other output. An output that is a
// regular file, or none yet, is written beside its place, in a new file of the same folder
// (".NAME.XXXXXX"), and put in its place by Commit once the run has written it whole, so that a
// run that fails (Discard, or no Commit) leaves the file as it was before the run; it takes the
// old file's permissions, or those a new file would have. Any other output (a FIFO, a terminal, a
// device, a path under /dev or /proc) is written as the run goes. A descriptor of the run's own
// never takes the number of a closed standard stream (0, 1 or 2), so that the stream's bytes
// cannot go into it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace graphs {

// The descriptors of the process's standard streams, for the checks; -1 for a stream that is not
// one of this process's (in-memory streams in tests), which then takes part in none.
struct StandardFds {
    int In = -1;
    int Out = -1;
    int Err = -1;
};

// A file of the run beside the input: the name its messages give it ("the trace's file") and its
// path.
struct OutputFile {
    std::string_view Role;
    std::string Path;
};
using ReadFile = OutputFile;

class RunFiles {
public:
    RunFiles(std::string_view Program, StandardFds Fds) : Program_(Program), Fds_(Fds) {}
    ~RunFiles();
    RunFiles(const RunFiles&) = delete;
    RunFiles& operator=(const RunFiles&) = delete;

    // Checks the input (InputPath; empty: standard input) and the outputs as above, then opens
    // them. Gives the message ("PROGRAM: what is wrong\n") when one is refused or cannot be
    // opened, for the exit status 2; empty when all are open.
    // Reads are the other files read whole.
    std::string Open(const std::string& InputPath, const std::vector<OutputFile>& Outputs, const std::vector<ReadFile>& Reads = {});

    // The input FILE's descriptor, -1 without one; output I's and read file I's descriptors, in
    // the order given.
    int InputFd() const { return InputFd_; }
    int OutputFd(std::size_t I) const { return Outputs_[I].Fd; }
    int ReadFd(std::size_t I) const { return ReadFds_[I]; }

    // Closes output I and, when Keep, puts it in its place: 0, or the reason its bytes may not
    // all have been kept. Without Keep a file written beside its place is removed, and the file
    // there stays as it was.
    int CloseOutput(std::size_t I, bool Keep = true);

private:
    std::string Refusal(const std::string& InputPath, const std::vector<OutputFile>& Outputs) const;
    std::string OpenAll(const std::string& InputPath, const std::vector<OutputFile>& Outputs);

    struct Opened {
        int Fd = -1;
        std::string Beside; // the file written beside its place; empty: written in place
        std::string Place;  // where it goes
    };

    std::string_view Program_;
    StandardFds Fds_;
    int InputFd_ = -1;
    std::vector<Opened> Outputs_;
    std::vector<int> ReadFds_;
};

// The line that reports output that could not be written: "PROGRAM: write error: reason\n" for
// standard output (an empty Path), "PROGRAM: write error on 'PATH': reason\n" for a file.
std::string WriteErrorLine(std::string_view Program, std::string_view Path, int Error);

} // namespace graphs
