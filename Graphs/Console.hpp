// Console: every byte the programs read or write passes through here.
//
// Input is pulled from a ByteSource in blocks of InputBlock bytes and cut into tokens by hand:
// white space is blank, tab, line feed, carriage return, vertical tab and form feed; a token is a
// run of any other bytes; it is a number when it is an optional sign followed by decimal digits
// whose value fits in 32 signed bits (leading zeros allowed). A token of any length is consumed
// without being stored, so the memory used is the two fixed blocks, whatever the input holds.
// The common token, a number of at most ten digits that ends before the end of the block, is
// read on the spot (ReadCommonNumber): up to seven digits in one piece of 8 bytes, and no test
// of the position, as marks that are neither blank nor digit follow the buffered bytes. Every
// other token, and one that reaches the marks, is read by the general loop, across blocks.
//
// Output is gathered in a block of OutputBlock bytes and handed to the sink when the block fills,
// when the program is about to wait for input that is not yet buffered (so a prompt is on the
// screen before the program waits), before anything is written to the error stream (so a
// message always appears after the prompt it answers) and when the console goes. Piped input is
// read a block at a time, so a prompt costs no write of its own.
//
// Costs: a token costs one look at each of its bytes; writing a text or a number costs a copy of
// its bytes (numbers and short texts by the moves of Decimal.hpp, without a call). The console
// never allocates after construction and never ends the process: end of input and bad tokens
// are results, and the caller decides what follows.
#pragma once

#include "Decimal.hpp"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

namespace graphs {

struct LineEnd;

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

// What each byte is to the tokenizer.
enum class ByteKind : std::uint8_t { Word, Blank, Digit };

inline constexpr auto ByteKinds = [] {
    std::array<ByteKind, 256> Kinds{};
    for (unsigned char C : {' ', '\t', '\n', '\r', '\v', '\f'}) Kinds[C] = ByteKind::Blank;
    for (unsigned char C = '0'; C <= '9'; ++C) Kinds[C] = ByteKind::Digit;
    return Kinds;
}();

constexpr ByteKind KindOf(char C)
{
    return ByteKinds[static_cast<unsigned char>(C)];
}

// The bytes that follow the buffered input: every one of them neither blank nor digit, and as
// many as ReadCommonNumber reads at once.
inline constexpr std::size_t EndMarks = 8;

// The number of leading digits among the 8 bytes of Word (in memory order, the first byte the
// lowest), 8 when all of them are digits. A byte is no digit when it lies below '0' or above
// '9'; the borrows and carries of the two sums reach only bytes after the first that is no
// digit, which do not count.
inline unsigned LeadingDigits(std::uint64_t Word)
{
    constexpr std::uint64_t Ones = 0x0101010101010101u;
    constexpr std::uint64_t Highs = 0x8080808080808080u;
    std::uint64_t Below = (Word - Ones * '0') & ~Word & Highs;
    std::uint64_t Above = (Word + Ones * (0x80 - '9' - 1)) | Word;
    std::uint64_t NoDigit = (Below | Above) & Highs;
    return NoDigit == 0 ? 8u : static_cast<unsigned>(std::countr_zero(NoDigit)) / 8;
}

// The value of the first Count (1 to 7) digits of Word, the first the most significant: the
// digits moved to the top, then combined in pairs, fours and eights by three multiplications.
inline std::uint32_t DigitsValue(std::uint64_t Word, unsigned Count)
{
    Word <<= 8 * (8 - Count); // the missing leading digits come in as zero bytes
    Word = ((Word & 0x0F0F0F0F0F0F0F0Fu) * (10 * 256 + 1)) >> 8;
    Word = ((Word & 0x00FF00FF00FF00FFu) * (100 * 65536 + 1)) >> 16;
    return static_cast<std::uint32_t>(((Word & 0x0000FFFF0000FFFFu) * (10000 * (std::uint64_t{1} << 32) + 1)) >> 32);
}

// The next token from P on when it has the common form of a number: blanks, a sign or none, one
// to ten digits of a 32-bit value, then a blank. Gives the place right after its last digit and
// sets Value; null, with Value untouched, for a token of any other form. The bytes from P on
// must end with EndMarks bytes that are neither blank nor digit (Console's marks), which stop
// every run without a test of the position and make room for reading 8 bytes at once; a token
// may not reach them, as it might go on past them. Up to seven digits are read in one piece;
// longer runs a digit at a time.
inline const char* ReadCommonNumber(const char* P, std::int32_t& Value)
{
    while (KindOf(*P) == ByteKind::Blank) ++P;
    bool Negative = *P == '-';
    P += (*P == '-' || *P == '+') ? 1 : 0;
    std::uint64_t Word;
    std::memcpy(&Word, P, sizeof Word);
    if constexpr (std::endian::native != std::endian::little) Word = __builtin_bswap64(Word);
    unsigned Count = LeadingDigits(Word);
    std::uint64_t Magnitude = 0;
    if (Count == 0) return nullptr;
    if (Count < 8) {
        Magnitude = DigitsValue(Word, Count);
        P += Count;
    } else {
        const char* Digits = P;
        while (KindOf(*P) == ByteKind::Digit && P - Digits < 10) {
            Magnitude = Magnitude * 10 + static_cast<std::uint64_t>(*P - '0');
            ++P;
        }
        if (Magnitude > std::uint64_t{2147483647} + (Negative ? 1u : 0u)) return nullptr;
    }
    if (KindOf(*P) != ByteKind::Blank) return nullptr;
    Value = Negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(Magnitude)) : static_cast<std::int32_t>(Magnitude);
    return P;
}

class Console {
public:
    static constexpr std::size_t InputBlock = 1 << 16;
    static constexpr std::size_t OutputBlock = WriteBlock::Size;

    enum class Token { Number, NotNumber, End };

    // The byte kept EndMarks times right after the buffered input: neither blank nor digit.
    static constexpr char EndMark = '\0';
    static_assert(KindOf(EndMark) == ByteKind::Word, "the mark ends every run of blanks and digits");

    Console(ByteSource& In, ByteSink& Out, ByteSink& Err) : In_(In), Out_(Out), Err_(Err)
    {
        std::memset(InBuf_, EndMark, EndMarks);
    }
    ~Console() { Flush(); }
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    // Prompts: the dialogue's own output on standard output, left out in quiet mode.
    void SetPrompts(bool Shown) { Prompts_ = Shown; }
    void Prompt(std::string_view Bytes)
    {
        if (Prompts_) Text(Bytes);
    }
    void PromptInt(std::int32_t Value)
    {
        if (Prompts_) Int(Value);
    }
    // The next number of Count and a blank, as a prompt ("0 ", "1 ", ...); in quiet mode
    // nothing, and Count stays where it is.
    void PromptNext(Numbering& Count)
    {
        if (Prompts_) Out_.Advance(Count.Put(Out_.Room(20)));
    }

    // Standard output, buffered.
    void Text(std::string_view Bytes) { Out_.Text(Bytes); }
    void Char(char C) { Out_.Char(C); }
    void Int(std::int32_t Value) { Out_.Int(Value); }
    // The block of standard output itself, for writers that put pieces together (WriteBlock::Room).
    WriteBlock& Out() { return Out_; }
    // Hands over what the trace and standard output hold, in that order.
    void Flush();

    // A block for an algorithm's steps (null when none are traced): flushed before standard
    // output, so that steps written to the error stream stay in order with the messages.
    void SetTrace(WriteBlock* Trace) { Trace_ = Trace; }
    WriteBlock* Trace() const { return Trace_; }
    // The trace and standard output go to one file (a terminal, or 2>&1), whose last line Screen
    // tells (LineEnds.hpp): each step then goes to the file after everything written before it,
    // and on a line of its own. Null: they do not.
    void SetScreen(const LineEnd* Screen) { Screen_ = Screen; }
    // The trace (which must be set), ready for a new line: when the trace shares the error stream
    // and the last message there left its line open (the dialogue's messages end without a line
    // feed), a line feed first, so that a step never runs on from a message; on a shared screen
    // likewise after a prompt.
    WriteBlock& TraceLine()
    {
        if (Screen_ != nullptr) return ScreenTraceLine();
        if (MessageLineOpen_ && &Trace_->Sink() == &Err_) Trace_->Char('\n');
        MessageLineOpen_ = false;
        return *Trace_;
    }

    // Standard error: standard output and the trace are flushed first, then the text is written
    // at once.
    void Message(std::string_view Bytes);

    // The next token of the input. Value is set only when the result is Number.
    Token NextToken(std::int32_t& Value);

    // One question of the dialogue: writes Question (as a prompt) and reads a number. A token that
    // is not a number is reported and the question asked again; at the end of the input a message
    // is written and the result is false, with Value untouched.
    bool Ask(std::string_view Question, std::int32_t& Value)
    {
        Prompt(Question);
        if (const char* After = ReadCommonNumber(InBuf_ + InPos_, Value)) {
            InPos_ = static_cast<std::size_t>(After - InBuf_);
            return true;
        }
        return AnswerAnyForm(Question, Value);
    }

    // The input read and not yet taken, up to the end of the block (the marks follow it), and the
    // number of blocks read so far: for a reader that looks ahead. Both change only when a token
    // is taken.
    std::string_view Buffered() const { return {InBuf_ + InPos_, InEnd_ - InPos_}; }
    std::uint64_t BlocksRead() const { return BlocksRead_; }

private:
    bool Refill();
    WriteBlock& ScreenTraceLine();
    // The rest of Ask, once the token ahead does not have the common form: reads it in any form
    // (the question has been asked).
    bool AnswerAnyForm(std::string_view Question, std::int32_t& Value);
    // NextToken for every form of token and wherever it lies: from InPos_ on, over refills.
    Token NextTokenAnyForm(std::int32_t& Value);

    ByteSource& In_;
    WriteBlock Out_;
    ByteSink& Err_;
    WriteBlock* Trace_ = nullptr;
    const LineEnd* Screen_ = nullptr;
    bool MessageLineOpen_ = false;
    std::size_t InPos_ = 0;
    std::size_t InEnd_ = 0;
    std::uint64_t BlocksRead_ = 0;
    bool InEnded_ = false;
    bool Prompts_ = true;
    char InBuf_[InputBlock + EndMarks]; // the bytes read, then EndMarks marks
};

// A whole run on a console, giving the exit status.
using Program = std::function<int(Console&)>;

// Runs Program over in-memory streams: Input is the whole standard input, handed out at most
// Chunk bytes a read; Out and Err receive what was written.
struct Transcript {
    std::string Out;
    std::string Err;
    int Status = 0;
};
Transcript RunOnText(Program Run, std::string_view Input, std::size_t Chunk = SIZE_MAX);

} // namespace graphs
