#include "Console.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace graphs {
namespace {

// Cuts Input into tokens with a fresh console; a number token is shown as its value, a token
// that is not a number as "?".
std::vector<std::string> Tokens(std::string_view Input, std::size_t Chunk = SIZE_MAX)
{
    StringSource In(Input, Chunk);
    StringSink Out;
    StringSink Err;
    auto Io = std::make_unique<Console>(In, Out, Err);
    std::vector<std::string> Seen;
    for (;;) {
        std::int32_t Value = 12345;
        Console::Token T = Io->NextToken(Value);
        if (T == Console::Token::End) break;
        Seen.push_back(T == Console::Token::Number ? std::to_string(Value) : "?");
    }
    return Seen;
}

struct TokenCase {
    const char* Input;
    std::vector<std::string> Expected;
};

class TokenTable : public testing::TestWithParam<TokenCase> {};

TEST_P(TokenTable, CutsAndReads)
{
    const TokenCase& C = GetParam();
    EXPECT_EQ(Tokens(C.Input), C.Expected) << C.Input;
    // A token split over many reads reads the same.
    EXPECT_EQ(Tokens(C.Input, 1), C.Expected) << C.Input;
}

INSTANTIATE_TEST_SUITE_P(Console, TokenTable,
    testing::Values(
        TokenCase{"", {}},
        TokenCase{" \t\r\n\v\f", {}},
        TokenCase{"7", {"7"}},
        TokenCase{"1 2\n3\r\n4\t5\v6\f7", {"1", "2", "3", "4", "5", "6", "7"}},
        TokenCase{"+5 -0 007 -007", {"5", "0", "7", "-7"}},
        TokenCase{"2147483647 -2147483648", {"2147483647", "-2147483648"}},
        TokenCase{"2147483648 -2147483649 99999999999999999999999", {"?", "?", "?"}},
        TokenCase{"0000000000000000000002147483647", {"2147483647"}},
        TokenCase{"- + -- +-1 1- 1a a1 1.5 0x10 ,", {"?", "?", "?", "?", "?", "?", "?", "?", "?", "?"}},
        TokenCase{"abc 4", {"?", "4"}}),
    [](const testing::TestParamInfo<TokenCase>& Info) { return "Row" + std::to_string(Info.index); });

TEST(Console, TokenWithNulByteIsNotANumber)
{
    EXPECT_EQ(Tokens(std::string_view("1\0002 3", 5)), (std::vector<std::string>{"?", "3"}));
}

TEST(Console, VeryLongTokenIsConsumedWhole)
{
    std::string Input(300000, '9');
    Input += " 8";
    EXPECT_EQ(Tokens(Input), (std::vector<std::string>{"?", "8"}));
}

TEST(Console, AskRepeatsTheQuestionAfterATokenThatIsNotANumber)
{
    StringSource In("x y 5");
    StringSink Out;
    StringSink Err;
    std::int32_t Value = 0;
    {
        auto Io = std::make_unique<Console>(In, Out, Err);
        EXPECT_TRUE(Io->Ask("Q: ", Value));
    }
    EXPECT_EQ(Value, 5);
    EXPECT_EQ(Out.Text, "Q: Q: Q: ");
    EXPECT_EQ(Err.Text, "\nA whole number from -2147483648 to 2147483647 is expected, try again!\nA whole number from -2147483648 to 2147483647 is expected, try again!");
}

TEST(Console, AskAtTheEndOfInputFailsAndLeavesTheValue)
{
    StringSource In("  ");
    StringSink Out;
    StringSink Err;
    std::int32_t Value = 77;
    {
        auto Io = std::make_unique<Console>(In, Out, Err);
        EXPECT_FALSE(Io->Ask("Q: ", Value));
        EXPECT_FALSE(Io->Ask("R: ", Value));
    }
    EXPECT_EQ(Value, 77);
    EXPECT_EQ(Out.Text, "Q: R: ");
    EXPECT_EQ(Err.Text, "\nThe input ended before this question was answered.\n"
                        "\nThe input ended before this question was answered.\n");
}

TEST(Console, NumbersAndLongTextsAreWrittenWhole)
{
    StringSource In("");
    StringSink Out;
    StringSink Err;
    std::string Long(Console::OutputBlock + 10, 'x');
    {
        auto Io = std::make_unique<Console>(In, Out, Err);
        Io->Int(-2147483647 - 1);
        Io->Char(' ');
        Io->Int(2147483647);
        Io->Text(Long);
        for (int I = 0; I < 20000; ++I) Io->Int(-1000000000);
    }
    std::string Expected = "-2147483648 2147483647" + Long;
    for (int I = 0; I < 20000; ++I) Expected += "-1000000000";
    EXPECT_EQ(Out.Text, Expected);
}

// One log of both streams in the order the bytes reached them, and of every wait for input.
struct Log {
    std::string Text;
};

class LogSink final : public ByteSink {
public:
    LogSink(Log& L, const char* Tag) : L_(L), Tag_(Tag) {}
    void Write(const char* Data, std::size_t Size) override
    {
        L_.Text += Tag_;
        L_.Text.append(Data, Size);
        ++Writes;
    }
    int Writes = 0;

private:
    Log& L_;
    const char* Tag_;
};

// Hands out one line per read, as a terminal does, and notes each wait in the log.
class LineSource final : public ByteSource {
public:
    LineSource(Log& L, std::vector<std::string> Lines) : L_(L), Lines_(std::move(Lines)) {}
    std::size_t Read(char* Buffer, std::size_t Capacity) override
    {
        L_.Text += "[wait]";
        if (Next_ == Lines_.size()) return 0;
        const std::string& Line = Lines_[Next_++];
        return Line.copy(Buffer, Capacity);
    }

private:
    Log& L_;
    std::vector<std::string> Lines_;
    std::size_t Next_ = 0;
};

TEST(Console, OnATerminalEachPromptIsShownBeforeTheWaitAndEachMessageAfterItsPrompt)
{
    Log L;
    LineSource In(L, {"2 x\n", "1\n"});
    LogSink Out(L, "[out]");
    LogSink Err(L, "[err]");
    std::int32_t A = 0;
    std::int32_t B = 0;
    {
        auto Io = std::make_unique<Console>(In, Out, Err);
        ASSERT_TRUE(Io->Ask("A: ", A));
        ASSERT_TRUE(Io->Ask("B: ", B));
        Io->Text("done");
    }
    EXPECT_EQ(L.Text, "[out]A: [wait][out]B: [err]\nA whole number from -2147483648 to 2147483647 is expected, try again![out]B: [wait][out]done");
}

TEST(Console, PipedInputCostsNoWritePerPrompt)
{
    std::string Input;
    for (int I = 0; I < 5000; ++I) Input += std::to_string(I) + "\n";
    Log L;
    StringSource In(Input);
    LogSink Out(L, "");
    LogSink Err(L, "");
    {
        auto Io = std::make_unique<Console>(In, Out, Err);
        std::int32_t Value = 0;
        for (int I = 0; I < 5000; ++I) {
            ASSERT_TRUE(Io->Ask("Next: ", Value));
            ASSERT_EQ(Value, I);
        }
    }
    // The first read waits after the first prompt; the rest of the input is buffered already.
    EXPECT_LE(Out.Writes, 1 + static_cast<int>(5000 * 6 / Console::OutputBlock) + 1);
    EXPECT_EQ(In.Reads(), 1u);
}

TEST(Console, RunOnTextGivesBothStreamsAndTheStatus)
{
    auto Result = RunOnText(
        [](Console& Io) {
            std::int32_t V = 0;
            if (!Io.Ask("n? ", V)) return 1;
            Io.Message("err");
            Io.Int(V);
            return 3;
        },
        "42");
    EXPECT_EQ(Result.Out, "n? 42");
    EXPECT_EQ(Result.Err, "err");
    EXPECT_EQ(Result.Status, 3);
}

} // namespace
} // namespace graphs
