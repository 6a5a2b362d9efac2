// ByteStreams: where the programs' bytes come from and go to: a file descriptor, or a string.
// Time: a read or a write is one system call (or a copy), repeated when interrupted.
// Memory: none of their own; StringSink holds what it was given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace graphs {

// Where the bytes come from. Read returns how many bytes it stored (at most Capacity), 0 at the
// end, and 0 also when the read failed: Error tells the two apart, for a reader that must (the
// dialogue takes a failed read as the end of its input).
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual std::size_t Read(char* Buffer, std::size_t Capacity) = 0;
    // 0 while every read has gone through, else the error of the one that failed.
    int Error() const { return Error_; }

protected:
    int Error_ = 0;
};

// Where the bytes go. A sink that cannot take its bytes keeps the error number of the first
// failure and takes nothing more.
class ByteSink {
public:
    virtual ~ByteSink() = default;
    virtual void Write(const char* Data, std::size_t Size) = 0;
    // 0 while every write has gone through, else the error of the first that failed.
    int Error() const { return Error_; }

protected:
    int Error_ = 0;
};

// A file descriptor as source or sink (standard input, output, error, or a file). Interrupted
// calls are repeated; a read error ends the input and is kept (Error); a write error is kept
// (Error) and every later write is dropped. A broken pipe ends the process by its signal, as
// for any console tool.
class FdSource final : public ByteSource {
public:
    explicit FdSource(int Fd) : Fd_(Fd) {}
    std::size_t Read(char* Buffer, std::size_t Capacity) override;

private:
    int Fd_;
};

class FdSink final : public ByteSink {
public:
    explicit FdSink(int Fd) : Fd_(Fd) {}
    void Write(const char* Data, std::size_t Size) override;

private:
    int Fd_;
};

// In-memory input, handed out at most Chunk bytes a read (to imitate a terminal or a pipe).
class StringSource final : public ByteSource {
public:
    explicit StringSource(std::string_view Text, std::size_t Chunk = SIZE_MAX) : Text_(Text), Chunk_(Chunk) {}
    std::size_t Read(char* Buffer, std::size_t Capacity) override;
    std::size_t Reads() const { return Reads_; }

private:
    std::string_view Text_;
    std::size_t Chunk_;
    std::size_t Reads_ = 0;
};

// In-memory output.
class StringSink final : public ByteSink {
public:
    void Write(const char* Data, std::size_t Size) override { Text.append(Data, Size); }
    std::string Text;
};

} // namespace graphs
