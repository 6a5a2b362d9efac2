// WriteBlock: output gathered in a block and handed to its sink when the block fills and at Flush.
// Time: writing a text or a number costs a copy of its bytes.  Memory: one block of 64 KiB.
#pragma once

#include "console/ByteStreams.hpp"
#include "console/Decimal.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace graphs {

// Output gathered in a block of Size bytes and handed to its sink when the block fills and at
// Flush. Writing a text or a number costs a copy of its bytes.
//
// A writer that puts several pieces together asks for Room once, writes at the place it is
// given (with PutText and PutInt of Decimal.hpp) and hands the end to Advance; the pieces then
// cost no test of the room each.
class WriteBlock {
public:
    static constexpr std::size_t Size = 1 << 16;

    explicit WriteBlock(ByteSink& Sink) : Sink_(Sink) {}
    ~WriteBlock() { Flush(); }
    WriteBlock(const WriteBlock&) = delete;
    WriteBlock& operator=(const WriteBlock&) = delete;

    void Text(std::string_view Bytes)
    {
        if (Bytes.size() > Size - Used_) {
            WriteLong(Bytes);
            return;
        }
        Advance(PutText(Buf_ + Used_, Bytes));
    }
    void Char(char C)
    {
        if (Used_ == Size) Flush();
        Buf_[Used_++] = C;
    }
    void Int(std::int32_t Value) { Advance(PutInt(Room(MaxIntBytes), Value)); }
    void Int64(std::int64_t Value);
    void Flush();

    // The place to write at least Bytes (at most Size) bytes, after a flush when the block has
    // less room left; Advance(End) then takes the bytes written there, up to End.
    char* Room(std::size_t Bytes)
    {
        if (Size - Used_ < Bytes) Flush();
        return Buf_ + Used_;
    }
    void Advance(const char* End) { Used_ = static_cast<std::size_t>(End - Buf_); }
    ByteSink& Sink() const { return Sink_; }
    bool Empty() const { return Used_ == 0; }

private:
    void WriteLong(std::string_view Bytes);

    ByteSink& Sink_;
    std::size_t Used_ = 0;
    char Buf_[Size];
};

} // namespace graphs
