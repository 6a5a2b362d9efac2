// The dialogue as its read-ahead sees it: whole netdump runs on random inputs, checked by the
// oracle's model of the dialogue and the listing, whatever the input holds in the way of refusals,
// words, line ends and tokens across the end of a block, and however it is handed out. Read a
// byte at a time, the input gives the read-ahead nothing to read, so the runs with and without
// its guesses must give the same bytes, and the model's.
#include "Graph.hpp"
#include "Oracle.hpp"
#include "Programs.hpp"
#include "TestGraphs.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace graphs::test {
namespace {

struct RandomDialogue {
    std::int32_t Vertices;
    bool Directed;
    bool Weighted;
    int Attempts;
    int Oddities; // one attempt in this many is out of range, a word, a repeat or a reverse
    bool Chain = false; // edges from each vertex to the next, in order, as in a chain
    std::string Name() const
    {
        return std::string(Chain ? "Chain" : "Random") + (Directed ? "Directed" : "Undirected") + (Weighted ? "Weighted" : "Unweighted") +
               std::to_string(Vertices) + "Vertices" + std::to_string(Attempts) + "AttemptsOneIn" + std::to_string(Oddities) + "Odd";
    }
    friend void PrintTo(const RandomDialogue& R, std::ostream* Out)
    {
        *Out << (R.Chain ? "chain, " : "random, ") << (R.Directed ? "directed, " : "undirected, ") << (R.Weighted ? "weighted, " : "unweighted, ")
             << R.Vertices << " vertices, " << R.Attempts << " edge attempts, one in " << R.Oddities << " odd";
    }
};

// The answers of a dialogue of R.Attempts edge attempts, with blanks of every kind between them;
// the edge count asked for is a little more or less than the attempts accepted, so that some
// inputs end early and some carry answers beyond the last edge.
std::string MakeInput(const RandomDialogue& R, std::mt19937& Random)
{
    const char* Gaps[] = {" ", " ", " ", "\n", "\n", "\r\n", "\t", "  ", " \r\n "};
    std::string Input;
    auto Put = [&](const std::string& Token) {
        Input += Token;
        Input += Gaps[Random() % std::size(Gaps)];
    };
    auto Vertex = [&] { return static_cast<std::int32_t>(Random() % static_cast<std::uint32_t>(R.Vertices)); };
    Put(std::to_string(R.Vertices));
    Put(std::to_string(R.Attempts - R.Attempts / R.Oddities + static_cast<int>(Random() % 5) - 2));
    Put(R.Directed ? "1" : "0");
    Put(R.Weighted ? "1" : "0");
    std::vector<std::pair<std::int32_t, std::int32_t>> Made;
    for (int I = 0; I < R.Attempts; ++I) {
        std::int32_t S = R.Chain ? I % R.Vertices : Vertex();
        std::int32_t Des = R.Chain ? (I + 1) % R.Vertices : Vertex();
        if (Random() % static_cast<std::uint32_t>(R.Oddities) == 0) {
            switch (Random() % 6) {
            case 0: S = R.Vertices; break;
            case 1: Des = -1 - static_cast<std::int32_t>(Random() % 3); break;
            case 2: Put(Random() % 2 == 0 ? "x" : "99999999999"); break;
            case 3:
            case 4:
                if (!Made.empty()) std::tie(S, Des) = Made[Random() % Made.size()];
                if (Random() % 2 == 0) std::swap(S, Des);
                break;
            default: Des = S; break;
            }
        }
        Made.emplace_back(S, Des);
        Put(std::to_string(S));
        std::string Second = std::to_string(Des);
        if (Random() % 50 == 0) Second.insert(Second.begin(), '+');
        Put(Second);
        if (R.Weighted && S >= 0 && S < R.Vertices && Des >= 0 && Des < R.Vertices)
            Put(std::to_string(static_cast<std::int32_t>(Random()) >> (Random() % 32)));
    }
    return Input;
}

static_assert(CachedVertices < 20000, "the last rows below are read ahead");

class ReadAheadModel : public testing::TestWithParam<RandomDialogue> {};

TEST_P(ReadAheadModel, GivesThePlainDialoguesBytes)
{
    const RandomDialogue& R = GetParam();
    std::mt19937 Random(static_cast<unsigned>(R.Vertices * 31 + R.Attempts));
    for (int Round = 0; Round < 3; ++Round) {
        std::string Input = MakeInput(R, Random);
        Transcript Whole = RunOnText(Netdump, Input);
        ASSERT_EQ(oracle::CheckRun(oracle::NetdumpForm, Input, Whole), "") << "round " << Round;
        // A byte at a time, and reads that end anywhere.
        for (std::size_t Chunk : {std::size_t{1}, std::size_t{4093}}) {
            if (Chunk == 1 && Input.size() > 100000) continue; // long enough with the others
            Transcript Got = RunOnText(Netdump, Input, Chunk);
            ASSERT_EQ(Got.Status, Whole.Status) << "round " << Round << ", chunk " << Chunk;
            ASSERT_EQ(Got.Err, Whole.Err) << "round " << Round << ", chunk " << Chunk;
            ASSERT_EQ(Got.Out, Whole.Out) << "round " << Round << ", chunk " << Chunk;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Dialogue, ReadAheadModel,
    testing::Values(RandomDialogue{1, true, true, 40, 3}, RandomDialogue{7, false, true, 200, 4},
        RandomDialogue{300, true, false, 3000, 10}, RandomDialogue{300, false, false, 3000, 6},
        RandomDialogue{3000, true, true, 20000, 40}, RandomDialogue{3000, false, true, 20000, 500},
        RandomDialogue{40, true, true, 30000, 20},
        // Graphs large enough for the read-ahead to take part.
        RandomDialogue{20000, true, true, 30000, 25}, RandomDialogue{20000, false, false, 30000, 6},
        RandomDialogue{70000, false, true, 8000, 3},
        // Chains, on which the read-ahead rests and takes up its reading again.
        RandomDialogue{20000, true, true, 60000, 50, true}, RandomDialogue{30000, false, false, 60000, 200, true}),
    [](const testing::TestParamInfo<RandomDialogue>& Info) { return Info.param.Name(); });

} // namespace
} // namespace graphs::test
