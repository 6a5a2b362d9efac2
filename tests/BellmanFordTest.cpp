#include "FastForms.hpp"
#include "BellmanFord.hpp"
#include "watch/NegativeCycle.hpp"
#include "Certificates.hpp"
#include "FailingAllocation.hpp"
#include "ProcessTest.hpp"
#include "Programs.hpp"
#include "TestGraphs.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <random>
#include <span>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

namespace graphs::test {
namespace {

constexpr std::int32_t M = Marker;

struct RelaxCase {
    const char* Name;
    std::int32_t Count;
    std::vector<TestEdge> Edges;
    bool Directed;
    std::int32_t Source;
    std::int32_t Result;
    std::vector<std::int32_t> D; // every distance on return
};

void PrintTo(const RelaxCase& C, std::ostream* Os) { *Os << C.Name; }

class Relaxation : public testing::TestWithParam<RelaxCase> {};

// An observer that keeps nothing: a run with it is watched.
const auto Watching = [](const auto&) {};

TEST_P(Relaxation, GivesResultAndDistancesWatchedOrNotAndWithTheDistancesInTheRecords)
{
    const RelaxCase& C = GetParam();
    auto Plain = BuildGraph(C.Count, C.Edges, C.Directed);
    ASSERT_EQ(Plain->NoOfE, static_cast<std::int32_t>(C.Edges.size()));
    EXPECT_EQ(BellmanFord(*Plain, *Plain->V[C.Source]), C.Result);
    EXPECT_EQ(Distances(*Plain), C.D);
    auto Watched = BuildGraph(C.Count, C.Edges, C.Directed);
    EXPECT_EQ(BellmanFord(*Watched, *Watched->V[C.Source], Watching), C.Result);
    EXPECT_EQ(Distances(*Watched), C.D);
    auto InRecords = BuildGraph(C.Count, C.Edges, C.Directed);
    RecordDistances D;
    EXPECT_EQ(BellmanFord(*InRecords, *InRecords->V[C.Source], D, NullObserver{}), C.Result);
    EXPECT_EQ(Distances(*InRecords), C.D);
    for (std::int32_t I = 0; I < Plain->NoOfV; ++I) {
        EXPECT_EQ(Plain->V[I]->Color, 'W');
        EXPECT_EQ(Plain->V[I]->P, nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(BellmanFord, Relaxation,
    testing::Values(
        // Needs all three passes (the third lowers V3 to 3), in array order.
        RelaxCase{"WorkedExample", 4, {{2, 3, 1}, {1, 2, -2}, {0, 1, 4}, {0, 2, 3}}, true, 0, 0, {0, 4, 2, 3}},
        // Exactly two passes, then the check stops at the second edge without changing anything.
        RelaxCase{"NegativeCycleExample", 3, {{0, 1, 1}, {1, 2, -3}, {2, 1, 1}}, true, 0, 1, {0, -3, -4}},
        RelaxCase{"NegativeSelfLoop", 3, {{0, 1, 2}, {2, 2, -1}}, true, 0, 1, {0, 2, M - 2}},
        RelaxCase{"ZeroSelfLoop", 2, {{0, 0, 0}, {0, 1, 3}}, true, 0, 0, {0, 3}},
        RelaxCase{"OneVertexNegativeSelfLoop", 1, {{0, 0, -1}}, true, 0, 1, {0}},
        RelaxCase{"OneVertexZeroSelfLoop", 1, {{0, 0, 0}}, true, 0, 0, {0}},
        RelaxCase{"ZeroWeightCycle", 3, {{0, 1, 2}, {1, 2, -5}, {2, 1, 5}}, true, 0, 0, {0, 2, -3}},
        RelaxCase{"UnreachableNegativeCycle", 4, {{0, 1, 1}, {2, 3, -1}, {3, 2, -1}}, true, 0, 1, {0, 1, M - 6, M - 5}},
        RelaxCase{"MarkerMinusTwo", 3, {{1, 2, -2}}, true, 0, 0, {0, M, M - 2}},
        RelaxCase{"UndirectedFromEnteredEnd", 2, {{0, 1, 5}}, false, 0, 0, {0, 5}},
        RelaxCase{"UndirectedFromOtherEnd", 2, {{0, 1, 5}}, false, 1, 0, {M, 0}},
        RelaxCase{"UndirectedNegativeEdgeIsNoCycle", 2, {{0, 1, -3}}, false, 0, 0, {0, -3}},
        RelaxCase{"Unweighted", 4, {{0, 1}, {1, 2}, {3, 3}}, true, 0, 0, {0, 0, 0, M}},
        RelaxCase{"NoEdges", 3, {}, true, 1, 0, {M, 0, M}},
        // Sums above the 32-bit range (the marker plus a large weight) never lower a distance.
        RelaxCase{"PathHeavierThanMarker", 3, {{0, 1, 1000000000}, {1, 2, 1050000000}}, true, 0, 0, {0, 1000000000, M}},
        RelaxCase{"SumAboveRange", 3, {{0, 1, Max}, {1, 2, Max}, {2, 0, Max}}, true, 0, 0, {0, M, M}},
        // Sums below the range are stored as the least value; that alone is no cycle.
        RelaxCase{"ClampedChain", 3, {{0, 1, Min}, {1, 2, Min}}, true, 0, 0, {0, Min, Min}},
        RelaxCase{"ClampedChainRises", 4, {{0, 1, Min}, {1, 2, Min}, {2, 3, Max}}, true, 0, 0, {0, Min, Min, -1}},
        RelaxCase{"ClampedZeroCycle", 3, {{0, 1, Min}, {1, 2, -Max}, {2, 1, Max}}, true, 0, 0, {0, Min, Min}},
        RelaxCase{"ClampedUndirected", 3, {{0, 1, Min}, {1, 2, Min}}, false, 0, 0, {0, Min, Min}},
        // Negative cycles whose distances sank to the least value stop relaxing under the rule;
        // they are still negative cycles.
        RelaxCase{"ClampedTwoCycle", 2, {{0, 1, Min}, {1, 0, Min}}, true, 0, 1, {Min, Min}},
        RelaxCase{"ClampedSelfLoop", 2, {{0, 0, Min}}, true, 0, 1, {Min, M}},
        RelaxCase{"ClampedCycleWithRise", 3, {{0, 1, Min}, {1, 2, -3}, {2, 1, 2}}, true, 0, 1, {0, Min, Min}},
        RelaxCase{"ClampedUnreachableCycle", 4, {{2, 3, Min}, {3, 2, -1}, {0, 1, 7}}, true, 0, 1, {0, 7, Min, Min}},
        RelaxCase{"OneVertexClampedSelfLoop", 1, {{0, 0, Min}}, true, 0, 1, {0}}),
    [](const testing::TestParamInfo<RelaxCase>& Info) { return std::string(Info.param.Name); });

TEST(BellmanFord, ASecondCallStartsAgain)
{
    auto G = BuildGraph(3, {{0, 1, 4}, {1, 2, -1}});
    EXPECT_EQ(BellmanFord(*G, *G->V[0]), 0);
    EXPECT_EQ(BellmanFord(*G, *G->V[1]), 0);
    EXPECT_EQ(G->V[0]->D, M);
    EXPECT_EQ(G->V[1]->D, 0);
    EXPECT_EQ(G->V[2]->D, -1);
}

TEST(BellmanFord, LongChainNeedsEveryPass)
{
    // Edges entered from the far end: each pass carries the distance one vertex further.
    constexpr std::int32_t Count = 50;
    std::vector<TestEdge> Edges;
    for (std::int32_t I = Count - 2; I >= 0; --I) Edges.push_back({I, I + 1, -1});
    auto G = BuildGraph(Count, Edges);
    EXPECT_EQ(BellmanFord(*G, *G->V[0]), 0);
    for (std::int32_t I = 0; I < Count; ++I) EXPECT_EQ(G->V[I]->D, -I) << "V" << I;
}

TEST(BellmanFord, LongClampedNegativeCycleIsFound)
{
    // A ring of least-value edges: the rule holds every distance at the least value.
    constexpr std::int32_t Count = 40;
    std::vector<TestEdge> Edges;
    for (std::int32_t I = 0; I < Count; ++I) Edges.push_back({I, (I + 1) % Count, I == 0 ? -1 : Min});
    auto G = BuildGraph(Count, Edges);
    EXPECT_EQ(BellmanFord(*G, *G->V[0]), 1);
}

TEST(BellmanFord, LongClampedPathWithoutCycleIsNotACycle)
{
    // The path from V0 to V20 weighs twenty times (least value + 1), far below 32 bits; twenty
    // largest-value edges lead back to V0 and close a cycle of total weight exactly 0.
    constexpr std::int32_t Half = 20;
    std::vector<TestEdge> Edges;
    for (std::int32_t I = 0; I < Half; ++I) Edges.push_back({I, I + 1, Min + 1});
    for (std::int32_t I = Half; I < 2 * Half; ++I) Edges.push_back({I, (I + 1) % (2 * Half), Max});
    auto G = BuildGraph(2 * Half, Edges);
    EXPECT_EQ(BellmanFord(*G, *G->V[0]), 0);
    EXPECT_EQ(G->V[Half]->D, Min);
}

// An independent answer: Floyd-Warshall in 64 bits, a negative cycle when some vertex reaches
// itself at a negative total.
bool ReferenceNegativeCycle(std::int32_t Count, const std::vector<TestEdge>& Edges)
{
    constexpr std::int64_t None = std::numeric_limits<std::int64_t>::max();
    std::vector<std::vector<std::int64_t>> W(Count, std::vector<std::int64_t>(Count, None));
    for (std::int32_t I = 0; I < Count; ++I) W[I][I] = 0;
    for (const TestEdge& E : Edges) W[E.S][E.Des] = std::min<std::int64_t>(W[E.S][E.Des], E.W);
    for (std::int32_t K = 0; K < Count; ++K)
        for (std::int32_t I = 0; I < Count; ++I)
            for (std::int32_t J = 0; J < Count; ++J)
                if (W[I][K] != None && W[K][J] != None) W[I][J] = std::min(W[I][J], W[I][K] + W[K][J]);
    for (std::int32_t I = 0; I < Count; ++I)
        if (W[I][I] < 0) return true;
    return false;
}

// Weights from both ends of the range and near zero, so that sums leave the range both ways.
const Numbers EndsAndSmallWeights = {Min, Min + 1, -Max, -1000000000, -3, -1, 0, 1, 2, 1000000000, Max - 1, Max};

TEST(BellmanFord, AgreesWithAnIndependentCycleTestAtBothEndsOfTheRange)
{
    const Numbers& Weights = EndsAndSmallWeights;
    std::mt19937 Random(12345);
    int Cycles = 0;
    int Clean = 0;
    for (int Round = 0; Round < 4000; ++Round) {
        std::int32_t Count = 1 + static_cast<std::int32_t>(Random() % 6);
        // The first of a repeated pair only, as the graph keeps it, for the independent test.
        std::vector<TestEdge> Edges;
        for (const TestEdge& E : RandomEdges(Random, Count, Random() % 12, Weights)) {
            bool Taken = false;
            for (const TestEdge& Kept : Edges) Taken = Taken || (Kept.S == E.S && Kept.Des == E.Des);
            if (!Taken) Edges.push_back(E);
        }
        std::int32_t Source = static_cast<std::int32_t>(Random() % static_cast<std::uint32_t>(Count));
        auto G = BuildGraph(Count, Edges);
        bool Expected = ReferenceNegativeCycle(Count, Edges);
        ASSERT_EQ(BellmanFord(*G, *G->V[Source]), Expected ? 1 : 0) << "round " << Round;
        std::vector<check::Arc> Arcs;
        for (const TestEdge& E : Edges) Arcs.push_back({E.S, E.Des, E.W});
        ASSERT_EQ(check::HasNegativeCycle(Count, Arcs), Expected) << "round " << Round;
        if (!Expected) {
            ASSERT_EQ(check::CertifyDistances(Arcs, Source, Distances(*G)), "") << "round " << Round;
        }
        (Expected ? Cycles : Clean) += 1;
    }
    // Both outcomes were exercised, not just one.
    EXPECT_GT(Cycles, 500);
    EXPECT_GT(Clean, 500);
}

// ---- the negative cycle itself ------------------------------------------------------------------

// The cycle is a closed chain of edges of G whose weights add up to its weight, which is negative.
void ExpectACycle(const Graph& G, const NegativeCycle* Cycle, const std::string& Where)
{
    ASSERT_NE(Cycle, nullptr) << Where;
    ASSERT_FALSE(Cycle->Edges.empty()) << Where;
    std::int64_t Sum = 0;
    for (std::size_t I = 0; I < Cycle->Edges.size(); ++I) {
        const Edge& E = *G.E.at(static_cast<std::size_t>(Cycle->Edges[I]));
        const Edge& Next = *G.E.at(static_cast<std::size_t>(Cycle->Edges[(I + 1) % Cycle->Edges.size()]));
        EXPECT_EQ(E.Des, Next.S) << Where << ": edge " << I;
        Sum += E.W;
    }
    EXPECT_EQ(Sum, Cycle->Weight) << Where;
    EXPECT_LT(Cycle->Weight, 0) << Where;
    // Named from its lowest-numbered vertex on.
    for (std::int32_t K : Cycle->Edges) EXPECT_LE(G.E[static_cast<std::size_t>(Cycle->Edges[0])]->S->V, G.E[static_cast<std::size_t>(K)]->S->V) << Where;
}


TEST(NegativeCycle, IsFoundBehindEveryCycleReportedAtBothEndsOfTheRange)
{
    // Weights at both ends of the range make cycles that sink to the least value, which only the
    // exact search finds; small ones make cycles the check pass finds.
    const Numbers& Weights = EndsAndSmallWeights;
    std::mt19937 Random(8080);
    int Checked = 0;
    int Exact = 0;
    for (int Round = 0; Round < 4000; ++Round) {
        std::int32_t Count = 1 + static_cast<std::int32_t>(Random() % 8);
        std::vector<TestEdge> Edges = RandomEdges(Random, Count, Random() % 16, Weights);
        auto G = BuildGraph(Count, Edges);
        std::int32_t Source = static_cast<std::int32_t>(Random() % static_cast<std::uint32_t>(Count));
        RelaxationRecord Record(*G);
        bool SawExact = false;
        auto Watch = [&](const auto& Event) {
            if constexpr (std::is_same_v<std::decay_t<decltype(Event)>, ExactSearchDone>) SawExact = SawExact || Event.Search.Found;
            Record(Event);
        };
        std::int32_t Result = BellmanFord(*G, *G->V[Source], Watch);
        auto Plain = BuildGraph(Count, Edges);
        ASSERT_EQ(Result, BellmanFord(*Plain, *Plain->V[Source])) << "round " << Round;
        if (Result == 0) {
            ASSERT_EQ(Distances(*G), Distances(*Plain)) << "round " << Round;
            EXPECT_EQ(Record.Cycle(), nullptr) << "round " << Round;
            continue;
        }
        ExpectACycle(*G, Record.Cycle(), "round " + std::to_string(Round));
        if (testing::Test::HasFailure()) FAIL() << "round " << Round;
        (SawExact ? Exact : Checked) += 1;
    }
    // Both ways of finding a cycle came up often.
    EXPECT_GT(Checked, 300);
    EXPECT_GT(Exact, 100);
}

TEST(NegativeCycle, AWalkThatComesToAVertexWithoutAnEdgeNamesNone)
{
    // V0 -> V1 -> V2, no edge recorded into V0: the walk from V2's edge runs out at V0.
    auto G = BuildGraph(3, {{0, 1, -1}, {1, 2, -1}});
    std::vector<std::int32_t> Last = {-1, 0, 1};
    EXPECT_TRUE(CycleBehind(*G, Last, 1).Edges.empty());
    // The ring V1 -> V2 -> V1 behind the edge V2 -> V1, which the check found: the walk takes it
    // at V1 instead of the edge from V0 recorded there, lands on the ring and names it from V1.
    auto Ring = BuildGraph(3, {{0, 1, 5}, {1, 2, -4}, {2, 1, 1}});
    std::vector<std::int32_t> Into = {-1, 0, 1};
    NegativeCycle Found = CycleBehind(*Ring, Into, 2);
    EXPECT_EQ(Found.Edges, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(Found.Weight, -3);
}

// ---- the early stop -----------------------------------------------------------------------------

// Every one of the NoOfV - 1 passes, on the records themselves, then the check: the textbook run
// without the early stop, the reference for it.
std::int32_t EveryPass(Graph& G, std::int32_t Source)
{
    for (std::int32_t I = 0; I < G.NoOfV; ++I) G.V[I]->D = M;
    G.V[Source]->D = 0;
    for (std::int32_t Pass = 1; Pass < G.NoOfV; ++Pass)
        for (Edge* E : G.E) Relax(E->Des->D, E->S->D, E->W);
    return CheckPass(G, NullObserver{});
}

// The result of a run and the number of passes it made, counted by an observer.
struct Counted {
    std::int32_t Result;
    std::int32_t Passes;
};

Counted CountedRun(Graph& G, std::int32_t Source)
{
    std::int32_t Passes = 0;
    auto Count = [&](const auto& Event) {
        if constexpr (std::is_same_v<std::decay_t<decltype(Event)>, PassBegun>) ++Passes;
    };
    std::int32_t Result = BellmanFord(G, *G.V[Source], Count);
    return {Result, Passes};
}

TEST(BellmanFord, StoppingEarlyGivesTheResultAndDistancesOfEveryPass)
{
    // Small weights (ties, zero cycles, negative cycles) and weights at the ends of the range and
    // around the marker (sums leaving the range, cycles held at the least value).
    std::mt19937 Random(2718);
    int Stopped = 0;
    int Cycles = 0;
    for (int Round = 0; Round < 900; ++Round) {
        const Numbers& Weights = Round % 3 == 2 ? ExtremeWeights : SmallWeights;
        std::int32_t Count = 1 + static_cast<std::int32_t>(Random() % 30);
        std::vector<TestEdge> Edges = RandomEdges(Random, Count, Random() % static_cast<std::size_t>(3 * Count + 1), Weights);
        bool Directed = Round % 4 != 3;
        std::int32_t Source = static_cast<std::int32_t>(Random() % static_cast<std::uint32_t>(Count));
        auto Every = BuildGraph(Count, Edges, Directed);
        auto Early = BuildGraph(Count, Edges, Directed);
        std::int32_t All = EveryPass(*Every, Source);
        Counted Some = CountedRun(*Early, Source);
        ASSERT_LE(Some.Passes, std::max(Count - 1, 0)) << "round " << Round;
        ASSERT_EQ(Some.Result, All) << "round " << Round;
        ASSERT_EQ(Distances(*Early), Distances(*Every)) << "round " << Round;
        Stopped += Some.Passes < Count - 1 ? 1 : 0;
        Cycles += All;
    }
    // The stop happened often, and both results were compared.
    EXPECT_GT(Stopped, 300);
    EXPECT_GT(Cycles, 100);
}

TEST(BellmanFord, WithoutRoomForTheDistanceArrayNothingIsTouched)
{
    auto G = BuildGraph(3, {{0, 1, 4}, {1, 2, -1}});
    for (std::int32_t I = 0; I < 3; ++I) G->V[I]->D = 7;
    RefuseNothrowArray Refusal;
    EXPECT_THROW(BellmanFord(*G, *G->V[0]), std::bad_alloc);
    EXPECT_TRUE(Refusal.Happened());
    EXPECT_EQ(Distances(*G), (Numbers{7, 7, 7}));
}

TEST(Relaxpaths, WithoutRoomForTheDistanceArrayTheRunEndsWithTheMessage)
{
    Transcript R;
    {
        RefuseNothrowArray Refusal;
        R = RunOnText(Relaxpaths, "2 1 1 1 0 1 5 0\n");
        EXPECT_TRUE(Refusal.Happened());
    }
    EXPECT_EQ(R.Status, 1);
    EXPECT_EQ(R.Err, "\nOut of memory: no room to check for a negative cycle.\n");
    EXPECT_EQ(R.Out.find("All data"), std::string::npos);
}

TEST(BellmanFord, PassesMadeOnChainsInTheBestAndTheWorstOrder)
{
    // A chain of 10,000 vertices from V0 with weights 1 to 1000: entered from the far end, each
    // pass in array order carries the distance one vertex further, so every one of the 9,999
    // passes changes something; entered from V0, the first pass settles everything and the
    // second stops.
    constexpr std::int32_t Count = 10000;
    std::vector<TestEdge> Reverse;
    for (std::int32_t I = Count - 2; I >= 0; --I) Reverse.push_back({I, I + 1, 1 + I % 1000});
    std::vector<TestEdge> Forward(Reverse.rbegin(), Reverse.rend());
    std::vector<std::int32_t> Expected(1, 0);
    for (std::int32_t I = 0; I + 1 < Count; ++I) Expected.push_back(Expected.back() + 1 + I % 1000);

    auto Worst = BuildGraph(Count, Reverse);
    Counted W = CountedRun(*Worst, 0);
    EXPECT_EQ(W.Result, 0);
    EXPECT_EQ(W.Passes, Count - 1);
    EXPECT_EQ(Distances(*Worst), Expected);

    auto Best = BuildGraph(Count, Forward);
    Counted B = CountedRun(*Best, 0);
    EXPECT_EQ(B.Result, 0);
    EXPECT_EQ(B.Passes, 2);
    EXPECT_EQ(Distances(*Best), Expected);
}

TEST(BellmanFord, PassesMadeOnSmallGraphs)
{
    struct Row {
        const char* Name;
        std::int32_t Count;
        std::vector<TestEdge> Edges;
        std::int32_t Result;
        std::int32_t Passes;
    };
    for (const Row& R : {
             Row{"OneVertex", 1, {{0, 0, -1}}, 1, 0},
             Row{"NoEdges", 5, {}, 0, 1},
             // The worked example needs all three passes.
             Row{"WorkedExample", 4, {{2, 3, 1}, {1, 2, -2}, {0, 1, 4}, {0, 2, 3}}, 0, 3},
             // A negative cycle keeps changing distances: every pass is made.
             Row{"NegativeCycle", 3, {{0, 1, 1}, {1, 2, -3}, {2, 1, 1}}, 1, 2},
             // Held at the least value, the cycle stops changing; the exact search still finds it.
             Row{"ClampedCycle", 5, {{0, 1, Min}, {1, 0, Min}}, 1, 2},
         }) {
        auto G = BuildGraph(R.Count, R.Edges);
        Counted O = CountedRun(*G, 0);
        EXPECT_EQ(O.Result, R.Result) << R.Name;
        EXPECT_EQ(O.Passes, R.Passes) << R.Name;
        EXPECT_EQ(EveryPass(*G, 0), R.Result) << R.Name;
    }
}

// ---- the whole program ------------------------------------------------------------------------

const std::string Prompts3Directed =
    "How many vertices: Automatic numbering - 0 1 2 How many edges: Directed(1) or Undirected(0): "
    "Weighted(1) or Unweighted(0): ";

TEST(Relaxpaths, SourceOutOfRangeEndsWithStatusOneAndNothingMore)
{
    for (const char* Source : {"3", "-1", "2147483647", "-2147483648"}) {
        auto R = RunOnText(Relaxpaths, std::string("3 0 1 1 ") + Source + "\n");
        EXPECT_EQ(R.Status, 1) << Source;
        EXPECT_EQ(R.Out, Prompts3Directed + "Enter the source node index: ") << Source;
        EXPECT_EQ(R.Err, "") << Source;
    }
}

TEST(Relaxpaths, InputEndingAtTheSourceEndsWithStatusOne)
{
    auto R = RunOnText(Relaxpaths, "3 0 1 1");
    EXPECT_EQ(R.Status, 1);
    EXPECT_EQ(R.Out, Prompts3Directed + "Enter the source node index: ");
    EXPECT_EQ(R.Err, "\nThe input ended before this question was answered.\n");
}

TEST(Relaxpaths, NoGraphMeansNoSourceQuestion)
{
    auto R = RunOnText(Relaxpaths, "3 1 1 1 0");
    EXPECT_EQ(R.Status, 1);
    EXPECT_EQ(R.Out.find("Enter the source node index: "), std::string::npos);
}

TEST(Relaxpaths, ClampedNegativeCycleIsReported)
{
    auto R = RunOnText(Relaxpaths, "2 2 1 1  0 1 -2147483648  1 0 -2147483648  0\n");
    EXPECT_EQ(R.Status, 0);
    EXPECT_EQ(R.Err, "\nNegative cycle in the graph!");
    EXPECT_EQ(R.Out.find("All data"), std::string::npos);
}

TEST(Process, RelaxpathsReportsANegativeCycleWithStatusZero)
{
    auto R = RunProcess(RELAXPATHS_PATH, "3 3 1 1 0 1 1 1 2 -3 2 1 1 0\n");
    EXPECT_EQ(R.Signal, 0);
    EXPECT_EQ(R.Status, 0);
    EXPECT_EQ(R.Err, "\nNegative cycle in the graph!");
    EXPECT_EQ(R.Out.find("All data"), std::string::npos);
}

TEST(Process, RelaxpathsReportsMemoryForTheExactCycleSearch)
{
#if defined(GRAPHS_SANITIZED)
    GTEST_SKIP() << "the sanitizers reserve terabytes of address space";
#endif
    // A million vertices and a path whose sums fall below the range: the exact search then needs
    // 8 MB beside the 56 MB of the graph. Raising the address-space limit 1 MiB at a time, some
    // limit holds the graph but not the search; the run must then end with the message.
    const std::string Input = "1000000 2 1 1 0 1 -2147483648 1 2 -2147483648 0\n";
    const std::string Message = "\nOut of memory: no room to check for a negative cycle.\n";
    bool Reported = false;
    bool Listed = false;
    for (std::size_t Limit = 16u << 20; Limit <= (512u << 20) && !Listed; Limit += 1u << 20) {
        auto R = RunProcess(RELAXPATHS_PATH, Input, Limit);
        ASSERT_EQ(R.Signal, 0) << "limit " << Limit;
        if (R.Err == Message) {
            EXPECT_EQ(R.Status, 1);
            EXPECT_EQ(R.Out.find("All data"), std::string::npos);
            Reported = true;
        }
        Listed = R.Status == 0;
    }
    EXPECT_TRUE(Listed);
    EXPECT_TRUE(Reported);
}

} // namespace
} // namespace graphs::test
