// LineEnds: the standard streams of a run, each knowing where the last line written to it
// stands, so that a message of the program's own, or a step of the trace, starts on a line of
// its own.
// Time: a look at the last byte of every write handed on (a block at a time), and three fstat
// calls and a terminal query at the start. Memory: none.
//
// Standard output and standard error may go to one file (a terminal, a pipe, 2>&1): their sinks
// then share one LineEnd, which tells what that file got last, from either stream. Input typed
// at a terminal that echoes it ends the line on the screen (the user pressed Enter). Nothing here
// adds a byte to the dialogue's own texts: a line feed is added only where the caller asks
// (WriteOnALine, KeepOffLinesOf) and the console's trace (Console::SetScreen).
#pragma once

#include "console/Console.hpp"
#include "console/RunFiles.hpp"

#include <cstddef>
#include <string_view>

namespace graphs {

struct LineEnd {
    bool Open = false;              // the last byte written was not a line feed
    const ByteSink* Writer = nullptr; // the sink that wrote it; null once a typed line ended it
};

// A sink that hands every byte on to To and keeps End up to date.
class LineSink final : public ByteSink {
public:
    LineSink(ByteSink& To, LineEnd& End) : To_(To), End_(End) {}
    void Write(const char* Data, std::size_t Size) override;

    const LineEnd& End() const { return End_; }
    // Text, after a line feed when the last line written to this sink's file is open.
    void WriteOnALine(std::string_view Text);
    // Bytes written here never continue a line that Other left open in the file the two share:
    // a line feed goes to Other first (for standard output without prompts, which would end a
    // message's line).
    void KeepOffLinesOf(LineSink* Other) { Other_ = Other; }

private:
    ByteSink& To_;
    LineEnd& End_;
    LineSink* Other_ = nullptr;
};

// A source whose reads end the line of each given LineEnd (null: none): input typed at a
// terminal that echoes it.
class TypedSource final : public ByteSource {
public:
    TypedSource(ByteSource& From, LineEnd* First, LineEnd* Second) : From_(From), Ends_{First, Second} {}
    std::size_t Read(char* Buffer, std::size_t Capacity) override;

private:
    ByteSource& From_;
    LineEnd* Ends_[2];
};

// The three standard streams of one run.
class StandardStreams {
public:
    StandardStreams(ByteSource& In, ByteSink& Out, ByteSink& Err, StandardFds Fds);
    StandardStreams(const StandardStreams&) = delete;
    StandardStreams& operator=(const StandardStreams&) = delete;

    ByteSource& In() { return Typed_; }
    LineSink& Out() { return Out_; }
    LineSink& Err() { return Err_; }
    // True when standard output and standard error go to one file.
    bool Shared() const { return ErrEnd_ == &OutEnd_; }

private:
    LineEnd OutEnd_;
    LineEnd OwnErrEnd_;
    LineEnd* ErrEnd_; // OutEnd_ when the two streams share a file
    LineSink Out_;
    LineSink Err_;
    TypedSource Typed_;
};

} // namespace graphs
