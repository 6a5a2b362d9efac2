// Console: the dialogue's reads and writes: tokens from standard input, prompts and listings to
// standard output, messages to standard error, and the trace beside them.
// Time: a token costs one look at each of its bytes; a text or a number written, a copy of its bytes.
// Memory: an input block of 64 KiB and an output block of 64 KiB, whatever the input holds.
//
// Input is pulled from a ByteSource a block at a time and cut into tokens: white space is blank,
// tab, line feed, carriage return, vertical tab and form feed; a token is a run of any other
// bytes; it is a number when it is an optional sign and decimal digits whose value fits in 32
// signed bits (leading zeros allowed). A token of any length is consumed without being stored.
// The common token is read on the spot (NumberScan.hpp); every other by the general loop, across
// blocks.
//
// Output is gathered in a WriteBlock and handed over when the block fills, when the program is
// about to wait for input that is not yet buffered (so a prompt is on the screen before the
// program waits), before anything is written to the error stream (so a message appears after the
// prompt it answers) and when the console goes. The console never allocates after construction
// and never ends the process: end of input and bad tokens are results, and the caller decides.
#pragma once

#include "console/ByteStreams.hpp"
#include "console/Decimal.hpp"
#include "console/NumberScan.hpp"
#include "console/WriteBlock.hpp"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace graphs {

struct LineEnd;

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
    void SetPrompts(bool On) { Prompts_ = On; }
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

// What a run over in-memory streams wrote, and its exit status.
struct Transcript {
    std::string Out;
    std::string Err;
    int Status = 0;
};

} // namespace graphs
