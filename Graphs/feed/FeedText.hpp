// FeedText: the bytes of graphfeed's files: lines, fields, whole numbers and blocks of output.
// Time: a look at each byte read, a copy of each byte written.
// Memory: a block of ReadBlock and one of OutputBlock bytes; a message's text (Shown).
//
// Streams: the console's (ByteSource, ByteSink), whose errors tell a failed read from the end.
// Lines: LineReader reads in blocks of ReadBlock bytes and cuts at line feeds; a line longer than
// a block is skipped unread when it is a comment, and reported otherwise, so memory stays fixed
// whatever the lines hold. Fields are cut at blanks, tabs, carriage returns, vertical tabs and
// form feeds. Whole numbers are read by hand, in full and exactly, at any length (the magnitude
// saturates past 64 bits); weights are read by FeedWeights. Writer gathers numbers in blocks of
// OutputBlock bytes.
#pragma once

#include "console/ByteStreams.hpp"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace graphs {

inline constexpr std::size_t ReadBlock = std::size_t{1} << 20;
inline constexpr std::size_t OutputBlock = std::size_t{1} << 20;

namespace feed {

constexpr bool IsBlank(char C)
{
    return C == ' ' || C == '\t' || C == '\r' || C == '\v' || C == '\f';
}

struct WholeNumber {
    bool Negative = false;
    std::uint64_t Magnitude = 0; // exact unless Beyond
    bool Beyond = false;         // the magnitude is above 2^64 - 1
};

// Cuts Line into fields at blanks: the first Max are stored, and the count of all is returned.
inline std::size_t SplitFields(std::string_view Line, std::string_view* Fields, std::size_t Max)
{
    std::size_t Count = 0;
    std::size_t Pos = 0;
    const std::size_t Size = Line.size();
    for (;;) {
        while (Pos < Size && IsBlank(Line[Pos])) ++Pos;
        if (Pos == Size) return Count;
        const std::size_t Start = Pos;
        while (Pos < Size && !IsBlank(Line[Pos])) ++Pos;
        if (Count < Max) Fields[Count] = Line.substr(Start, Pos - Start);
        ++Count;
    }
}

// A piece of the file as a message shows it: at most Most bytes (and the rest of a character
// that they cut), a printable character as it is written in UTF-8, and any other byte (a control
// character, a byte that is not UTF-8) as \xNN, so that a message is always one line of text
// and shows a name as the user wrote it.
std::string Shown(std::string_view Field, std::size_t Most = 40);

// An optional sign and at least one decimal digit, leading zeros allowed; any length is safe.
inline bool ReadWhole(std::string_view Field, WholeNumber& N)
{
    std::size_t I = 0;
    if (!Field.empty() && (Field[0] == '-' || Field[0] == '+')) {
        N.Negative = Field[0] == '-';
        I = 1;
    }
    if (I == Field.size()) return false;
    for (; I < Field.size(); ++I) {
        const char C = Field[I];
        if (C < '0' || C > '9') return false;
        const auto Digit = static_cast<std::uint64_t>(C - '0');
        if (N.Beyond) continue;
        if (N.Magnitude > (UINT64_MAX - Digit) / 10) N.Beyond = true;
        else N.Magnitude = N.Magnitude * 10 + Digit;
    }
    return true;
}

// A count of a header: a whole number from 0 to Most, no sign.
bool ReadCount(std::string_view Field, std::uint64_t Most, std::uint64_t& Count);

// The 32-bit value of N, or false when it lies outside.
inline bool ToWeight(const WholeNumber& N, std::int32_t& W)
{
    const std::uint64_t Limit = N.Negative ? std::uint64_t{2147483648} : std::uint64_t{2147483647};
    if (N.Beyond || N.Magnitude > Limit) return false;
    W = static_cast<std::int32_t>(N.Negative ? -static_cast<std::int64_t>(N.Magnitude)
                                             : static_cast<std::int64_t>(N.Magnitude));
    return true;
}

// Numbers gathered in a block of OutputBlock bytes and handed to the sink a block at a time.
class Writer {
public:
    explicit Writer(ByteSink& Sink) : Sink_(Sink), Buffer_(std::make_unique_for_overwrite<char[]>(OutputBlock)) {}
    ~Writer() { Flush(); }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    template <typename T> void Number(T Value, char After)
    {
        if (OutputBlock - Used_ < 24) Flush();
        char* const Begin = Buffer_.get() + Used_;
        auto [End, Ec] = std::to_chars(Begin, Begin + 23, Value);
        (void)Ec; // 24 bytes always hold a 64-bit number and its separator
        *End++ = After;
        Used_ = static_cast<std::size_t>(End - Buffer_.get());
    }

    // A number without a separator after it.
    template <typename T> void Digits(T Value)
    {
        if (OutputBlock - Used_ < 24) Flush();
        char* const Begin = Buffer_.get() + Used_;
        auto [End, Ec] = std::to_chars(Begin, Begin + 24, Value);
        (void)Ec; // 24 bytes always hold a 64-bit number
        Used_ = static_cast<std::size_t>(End - Buffer_.get());
    }

    void Text(std::string_view Bytes)
    {
        while (!Bytes.empty()) {
            if (Used_ == OutputBlock) Flush();
            const std::size_t Size = std::min(Bytes.size(), OutputBlock - Used_);
            std::memcpy(Buffer_.get() + Used_, Bytes.data(), Size);
            Used_ += Size;
            Bytes.remove_prefix(Size);
        }
    }

    void Flush()
    {
        if (Used_ > 0) Sink_.Write(Buffer_.get(), Used_);
        Used_ = 0;
    }

private:
    ByteSink& Sink_;
    std::unique_ptr<char[]> Buffer_;
    std::size_t Used_ = 0;
};

// Cuts the input into lines, handed out without their line feed and valid until the next call.
// A line too long for the block is passed to IsComment(start of the line, its number): when that
// says yes, the rest of the line is skipped unread; otherwise the result is TooLong.
class LineReader {
public:
    enum class Result { Line, TooLong, End, Failed };

    explicit LineReader(ByteSource& In) : In_(In), Buffer_(std::make_unique_for_overwrite<char[]>(ReadBlock)) {}

    template <typename CommentTest> Result Next(std::string_view& Line, const CommentTest& IsComment)
    {
        for (;;) {
            char* const Data = Buffer_.get();
            const auto* Feed = static_cast<const char*>(std::memchr(Data + Begin_, '\n', End_ - Begin_));
            if (Skipping_) {
                if (!Feed) {
                    Begin_ = End_ = 0;
                } else {
                    Begin_ = static_cast<std::size_t>(Feed - Data) + 1;
                    Skipping_ = false;
                    continue;
                }
            } else if (Feed) {
                Line = std::string_view(Data + Begin_, static_cast<std::size_t>(Feed - Data) - Begin_);
                Begin_ = static_cast<std::size_t>(Feed - Data) + 1;
                ++Number_;
                return Result::Line;
            } else if (Ended_) {
                if (Begin_ == End_) return In_.Error() != 0 ? Result::Failed : Result::End;
                Line = std::string_view(Data + Begin_, End_ - Begin_); // the last line has no line feed
                Begin_ = End_;
                ++Number_;
                return Result::Line;
            } else {
                std::memmove(Data, Data + Begin_, End_ - Begin_);
                End_ -= Begin_;
                Begin_ = 0;
                if (End_ == ReadBlock) {
                    ++Number_;
                    if (!IsComment(std::string_view(Data, End_), Number_)) return Result::TooLong;
                    Skipping_ = true;
                    Begin_ = End_ = 0;
                }
            }
            if (Ended_) return In_.Error() != 0 ? Result::Failed : Result::End;
            const std::size_t Got = In_.Read(Data + End_, ReadBlock - End_);
            if (Got == 0) Ended_ = true;
            End_ += Got;
        }
    }

    // The number of the line last handed out (from 1), or of the lines read at the end.
    std::uint64_t Number() const { return Number_; }

private:
    ByteSource& In_;
    std::unique_ptr<char[]> Buffer_;
    std::size_t Begin_ = 0; // the unread bytes are Begin_ .. End_ of the block
    std::size_t End_ = 0;
    bool Ended_ = false;
    bool Skipping_ = false; // inside a long comment line
    std::uint64_t Number_ = 0;
};

} // namespace feed
} // namespace graphs
