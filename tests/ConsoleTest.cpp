#include "console/Console.hpp"
#include "Oracle.hpp"
#include "TestGraphs.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <memory>
#include <optional>
#include <random>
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
    const char* Name;
    const char* Input;
    std::vector<std::string> Expected;
    friend void PrintTo(const TokenCase& C, std::ostream* Out) { *Out << testing::PrintToString(std::string(C.Input)); }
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
        TokenCase{"Empty", "", {}},
        TokenCase{"OnlyBlanks", " \t\r\n\v\f", {}},
        TokenCase{"OneNumber", "7", {"7"}},
        TokenCase{"EveryKindOfBlankBetween", "1 2\n3\r\n4\t5\v6\f7", {"1", "2", "3", "4", "5", "6", "7"}},
        TokenCase{"SignsAndLeadingZeros", "+5 -0 007 -007", {"5", "0", "7", "-7"}},
        TokenCase{"TheEndsOfTheRange", "2147483647 -2147483648", {"2147483647", "-2147483648"}},
        TokenCase{"BeyondTheRange", "2147483648 -2147483649 99999999999999999999999", {"?", "?", "?"}},
        TokenCase{"ManyLeadingZeros", "0000000000000000000002147483647", {"2147483647"}},
        TokenCase{"NotNumbers", "- + -- +-1 1- 1a a1 1.5 0x10 ,", {"?", "?", "?", "?", "?", "?", "?", "?", "?", "?"}},
        TokenCase{"AWordThenANumber", "abc 4", {"?", "4"}}),
    [](const testing::TestParamInfo<TokenCase>& Info) { return std::string(Info.param.Name); });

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

// The oracle's tokens of Input, shown as Tokens shows them.
std::vector<std::string> PlainTokens(std::string_view Input)
{
    std::vector<std::string> Seen;
    for (const oracle::InputToken& Token : oracle::CutTokens(Input)) Seen.push_back(Token.Number ? std::to_string(Token.Value) : "?");
    return Seen;
}

// Random byte strings of several blocks, made mostly of numbers and blanks with words, signs,
// NUL bytes, long digit runs and values at the ends of the range mixed in, cut by the console in
// reads of every size that puts a token across the end of a block: the plain tokens every time.
TEST(Console, TokensOfRandomBytesAreThoseOfThePlainForm)
{
    std::mt19937 Random(17);
    const std::vector<std::string> Pieces{" ", " ", " ", "\n", "\r\n", "\t", "\v\f", "7", "42", "-3", "+12",
        "99999", "2147483647", "2147483648", "-2147483648", "-2147483649", "0000000000012", "12345678901",
        "9999999999", "-", "+", "x", "1a", "-+", std::string(1, '\0'), "\xff", "0x1", "--5"};
    for (int Round = 0; Round < 6; ++Round) {
        std::string Input;
        while (Input.size() < 3 * Console::InputBlock) {
            if (Random() % 3 == 0) {
                Input += std::to_string(static_cast<std::int32_t>(Random()) >> (Random() % 32));
            } else {
                Input += Pieces[Random() % Pieces.size()];
            }
        }
        std::vector<std::string> Expected = PlainTokens(Input);
        for (std::size_t Chunk : {SIZE_MAX, std::size_t{1}, std::size_t{3}, std::size_t{4093}, Console::InputBlock - 1})
            ASSERT_EQ(Tokens(Input, Chunk), Expected) << "round " << Round << ", chunk " << Chunk;
    }
}

// A token that starts at every place from 12 bytes before the end of a block to its end, so that
// its sign, its digits or the blank after it fall into the next block, or the block ends right
// after it.
TEST(Console, ATokenAcrossTheEndOfABlockReadsAsOne)
{
    for (std::string Token : {"2147483647", "-2147483648", "2147483648", "-12", "+7", "1x", "00000000001"}) {
        for (std::size_t Before = Console::InputBlock - 12; Before <= Console::InputBlock; ++Before) {
            // Tokens before it, so that it is not the first of the input.
            std::string Input;
            while (Input.size() + 2 <= Before) Input += "1 ";
            Input.resize(Before, ' ');
            Input += Token;
            for (std::string End : {"", " ", "5", "\n3"}) {
                std::string Whole = Input + End;
                ASSERT_EQ(Tokens(Whole), PlainTokens(Whole)) << Token << " at " << Before << " then '" << End << "'";
            }
        }
    }
}

// Runs of 1 to 11 digits, with or without a sign, followed by every byte value: the reading of
// several digits at once must stop at exactly the same byte as a look at each byte would.
TEST(Console, EveryByteAfterADigitRunEndsOrSpoilsTheNumberAsItShould)
{
    for (std::size_t Count = 1; Count <= 11; ++Count) {
        for (std::string Sign : {"", "-", "+"}) {
            for (int Byte = 0; Byte < 256; ++Byte) {
                std::string Input = "3 " + Sign + std::string("98765432101").substr(0, Count);
                Input += static_cast<char>(Byte);
                Input += " 5 ";
                ASSERT_EQ(Tokens(Input), PlainTokens(Input)) << Count << " digits, then byte " << Byte;
            }
        }
    }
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

// PutInt's bytes against std::to_chars: every value around a change in the number of digits, the
// ends of the range, every value of up to five digits (each group of four digits whole, and the
// leading group alone), and values of every bit length at random.
TEST(Decimal, PutIntWritesWhatToCharsWrites)
{
    std::vector<std::int32_t> Values{std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
    for (std::int64_t Power = 1; Power <= 10000000000; Power *= 10)
        for (std::int64_t Near = Power - 2; Near <= Power + 2; ++Near)
            for (std::int64_t Signed : {Near, -Near})
                if (Signed >= std::numeric_limits<std::int32_t>::min() && Signed <= std::numeric_limits<std::int32_t>::max())
                    Values.push_back(static_cast<std::int32_t>(Signed));
    for (std::int32_t V = -99999; V <= 99999; ++V) Values.push_back(V);
    std::mt19937 Random(11);
    for (int I = 0; I < 200000; ++I) {
        auto Bits = static_cast<std::uint32_t>(Random()) >> (Random() % 32);
        Values.push_back(static_cast<std::int32_t>(Bits));
    }
    for (std::int32_t V : Values) {
        char Want[MaxIntBytes];
        char Got[MaxIntBytes + 4];
        std::fill(std::begin(Got), std::end(Got), '#');
        std::size_t WantSize = static_cast<std::size_t>(std::to_chars(Want, Want + sizeof Want, V).ptr - Want);
        char* End = PutInt(Got, V);
        ASSERT_EQ(std::string_view(Got, static_cast<std::size_t>(End - Got)), std::string_view(Want, WantSize)) << V;
        ASSERT_EQ(std::string_view(End, 4), "####") << V; // nothing past the digits
    }
}

// Numbering counts 0, 1, 2, ... as PutInt writes them, through every change in the number of
// digits up to seven, each number followed by one blank and nothing after it.
TEST(Decimal, NumberingWritesTheNumbersInTurn)
{
    Numbering Count;
    std::string Got(32, '#');
    for (std::int32_t V = 0; V <= 1000100; ++V) {
        char Want[MaxIntBytes + 1];
        char* WantEnd = PutInt(Want, V);
        *WantEnd++ = ' ';
        std::fill(Got.begin(), Got.end(), '#');
        char* End = Count.Put(Got.data());
        ASSERT_EQ(std::string_view(Got.data(), static_cast<std::size_t>(End - Got.data())), std::string_view(Want, static_cast<std::size_t>(WantEnd - Want))) << V;
    }
}

// PutText copies every size, from 0 past the longest of its fixed moves, whole and exactly: the
// text sits at the very end of its own allocation, so a read past it is a fault under the
// address sanitizer, and the bytes after the copy stay as they were.
TEST(Decimal, PutTextCopiesEveryLengthExactly)
{
    for (std::size_t Size = 0; Size <= 70; ++Size) {
        auto Text = std::make_unique<char[]>(Size + 1);
        for (std::size_t I = 0; I < Size; ++I) Text[I] = static_cast<char>('a' + I % 26);
        std::string Out(Size + 8, '#');
        char* End = PutText(Out.data(), std::string_view(Text.get(), Size));
        EXPECT_EQ(static_cast<std::size_t>(End - Out.data()), Size);
        EXPECT_EQ(Out, std::string(Text.get(), Size) + "########") << Size;
    }
}

// Room and Advance across the end of the block: pieces put together by hand come out whole and
// in order, whatever the place of the block's end.
TEST(Console, PiecesWrittenInRoomComeOutInOrder)
{
    StringSource In("");
    StringSink Out;
    StringSink Err;
    std::string Expected;
    {
        auto Io = std::make_unique<Console>(In, Out, Err);
        std::mt19937 Random(5);
        while (Expected.size() < 3 * Console::OutputBlock) {
            auto Value = static_cast<std::int32_t>(Random());
            std::string Label(Random() % 20, 'L');
            char* P = Io->Out().Room(64);
            P = PutText(P, Label);
            P = PutInt(P, Value);
            *P++ = ';';
            Io->Out().Advance(P);
            Expected += Label + std::to_string(Value) + ";";
            if (Random() % 7 == 0) {
                Io->Int(Value);
                Expected += std::to_string(Value);
            }
        }
    }
    EXPECT_EQ(Out.Text, Expected);
}

TEST(Console, RunOnTextGivesBothStreamsAndTheStatus)
{
    auto Result = test::RunOnText(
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
