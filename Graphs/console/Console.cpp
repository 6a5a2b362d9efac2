#include "console/Console.hpp"

#include "console/LineEnds.hpp"

namespace graphs {

void Console::Flush()
{
    if (Trace_ != nullptr) Trace_->Flush();
    Out_.Flush();
}

WriteBlock& Console::ScreenTraceLine()
{
    // What the trace holds came before what standard output holds: a step goes after both.
    if (!Out_.Empty()) {
        Trace_->Flush();
        Out_.Flush();
    }
    if (Trace_->Empty() && Screen_->Open) Trace_->Char('\n');
    MessageLineOpen_ = false;
    return *Trace_;
}

void Console::Message(std::string_view Bytes)
{
    Flush();
    Err_.Write(Bytes.data(), Bytes.size());
    if (!Bytes.empty()) MessageLineOpen_ = Bytes.back() != '\n';
}

bool Console::Refill()
{
    if (InEnded_) return false;
    // About to wait for the user: whatever was asked must be visible first.
    Flush();
    InPos_ = 0;
    InEnd_ = In_.Read(InBuf_, InputBlock);
    std::memset(InBuf_ + InEnd_, EndMark, EndMarks);
    ++BlocksRead_;
    if (InEnd_ == 0) InEnded_ = true;
    return InEnd_ != 0;
}

namespace {

constexpr bool IsSpace(char C)
{
    return KindOf(C) == ByteKind::Blank;
}

} // namespace

Console::Token Console::NextToken(std::int32_t& Value)
{
    if (const char* After = ReadCommonNumber(InBuf_ + InPos_, Value)) {
        InPos_ = static_cast<std::size_t>(After - InBuf_);
        return Token::Number;
    }
    return NextTokenAnyForm(Value);
}

Console::Token Console::NextTokenAnyForm(std::int32_t& Value)
{
    for (;;) {
        while (InPos_ < InEnd_ && IsSpace(InBuf_[InPos_])) ++InPos_;
        if (InPos_ < InEnd_) break;
        if (!Refill()) return Token::End;
    }

    // The magnitude is kept below Beyond, which is past every 32-bit value, so that a long run
    // of digits cannot overflow it.
    constexpr std::uint64_t Beyond = std::uint64_t{1} << 32;
    std::uint64_t Magnitude = 0;
    bool Negative = false;
    bool First = true;
    bool Digits = false;
    bool Other = false;
    for (;;) {
        while (InPos_ < InEnd_) {
            char C = InBuf_[InPos_];
            if (IsSpace(C)) goto Done;
            ++InPos_;
            if (C >= '0' && C <= '9') {
                Digits = true;
                Magnitude = Magnitude * 10 + static_cast<std::uint64_t>(C - '0');
                if (Magnitude > Beyond) Magnitude = Beyond;
            } else if (First && (C == '-' || C == '+')) {
                Negative = C == '-';
            } else {
                Other = true;
            }
            First = false;
        }
        if (!Refill()) break;
    }
Done:
    if (Other || !Digits) return Token::NotNumber;
    if (Magnitude > (Negative ? std::uint64_t{2147483648} : std::uint64_t{2147483647})) return Token::NotNumber;
    Value = Negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(Magnitude))
                     : static_cast<std::int32_t>(Magnitude);
    return Token::Number;
}

bool Console::AnswerAnyForm(std::string_view Question, std::int32_t& Value)
{
    for (;;) {
        switch (NextTokenAnyForm(Value)) {
        case Token::Number:
            return true;
        case Token::NotNumber:
            Message("\nA whole number from -2147483648 to 2147483647 is expected, try again!");
            Prompt(Question);
            break;
        case Token::End:
            Message("\nThe input ended before this question was answered.\n");
            return false;
        }
    }
}

} // namespace graphs
