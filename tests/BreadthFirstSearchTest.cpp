#include "FastForms.hpp"
#include "BreadthFirstSearch.hpp"
#include "Certificates.hpp"
#include "FailingAllocation.hpp"
#include "Programs.hpp"
#include "Queue.hpp"
#include "TestGraphs.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>

namespace graphs::test {
namespace {

constexpr std::int32_t None = -1; // stands for a null predecessor

// A console over no input whose output streams are kept.
struct Streams {
    StringSource In{""};
    StringSink Out;
    StringSink Err;
    std::unique_ptr<Console> Io = std::make_unique<Console>(In, Out, Err);
};

Numbers Predecessors(const Graph& G)
{
    Numbers P;
    for (std::int32_t I = 0; I < G.NoOfV; ++I) P.push_back(G.V[I]->P ? G.V[I]->P->V : None);
    return P;
}

constexpr std::int32_t M = Marker;

// The directed example of six vertices: V5 has an edge into the source but none leads to it.
std::unique_ptr<Graph> Example()
{
    return BuildGraph(6, {{0, 1}, {0, 2}, {2, 3}, {3, 4}, {1, 4}, {5, 0}});
}

// What one step of the search leaves: the vertex taken and its colour, the queue front first,
// Front and Rear (the source's start is step "taken -1").
struct QueueStep {
    std::int32_t Taken;
    char Colour;
    Numbers Queue;
    std::int32_t Front, Rear;
    bool operator==(const QueueStep&) const = default;
};

void PrintTo(const QueueStep& S, std::ostream* Os)
{
    *Os << "taken V" << S.Taken << ", Front " << S.Front << ", Rear " << S.Rear;
}

struct QueueRecorder {
    std::vector<QueueStep> Steps;
    const Vertex* Taken = nullptr;

    void Keep(const QueueView& Q)
    {
        Numbers Queue;
        for (std::int32_t I = 0; I < Q.Count(); ++I) Queue.push_back(Q.At(I)->V);
        Steps.push_back({Taken ? Taken->V : -1, Taken ? Taken->Color : 'G', Queue, Q.Front, Q.Rear});
    }
    void operator()(const SearchStarted& E) { Keep(E.Queue); }
    void operator()(const TakenFromQueue& E) { Taken = &E.U; }
    void operator()(const StepFinished& E) { Keep(E.Queue); }
    void operator()(const VertexReached&) {}
    void operator()(const NeighbourSeen&) {}
};

TEST(BFS, TheExampleStepByStep)
{
    auto G = Example();
    Streams S;
    Front = 4; // whatever an earlier search left
    Rear = 1;
    QueueRecorder Record;
    BFS(*S.Io, *G, G->V[0], Record);
    EXPECT_EQ(MaxSize, 6);
    const std::vector<QueueStep> Expected = {
        {-1, 'G', {0}, 0, 0},
        {0, 'B', {1, 2}, 0, 1}, // V0 leaves, the queue runs empty, and V1 goes to slot 0 again
        {1, 'B', {2, 4}, 1, 2},
        {2, 'B', {4, 3}, 2, 3},
        {4, 'B', {3}, 3, 3},
        {3, 'B', {}, -1, -1}, // V4 is already finished and passed over
    };
    EXPECT_EQ(Record.Steps, Expected);
    EXPECT_EQ(IsEmptyQ(), 1);
    EXPECT_EQ(Distances(*G), (Numbers{0, 1, 1, 2, 2, M}));
    EXPECT_EQ(Predecessors(*G), (Numbers{None, 0, 0, 2, 1, None}));
    EXPECT_EQ(Colours(*G), "BBBBBW");
    EXPECT_EQ(S.Err.Text, "");
}

struct SearchCase {
    const char* Name;
    std::int32_t Count;
    std::vector<TestEdge> Edges;
    bool Directed;
    std::int32_t Source;
    Numbers D;
    Numbers P;
    std::string Colours;
};

void PrintTo(const SearchCase& C, std::ostream* Os)
{
    *Os << C.Name;
}

class SearchTable : public testing::TestWithParam<SearchCase> {};

TEST_P(SearchTable, DepthsPredecessorsAndColours)
{
    const SearchCase& C = GetParam();
    auto G = BuildGraph(C.Count, C.Edges, C.Directed);
    Streams S;
    // Leftovers of another search must not matter.
    for (std::int32_t I = 0; I < G->NoOfV; ++I) {
        G->V[I]->Color = 'B';
        G->V[I]->D = 7;
        G->V[I]->P = G->V[0];
    }
    Front = 3;
    Rear = 3;
    MaxSize = 1;
    BFS(*S.Io, *G, G->V[C.Source]);
    EXPECT_EQ(Distances(*G), C.D);
    EXPECT_EQ(Predecessors(*G), C.P);
    EXPECT_EQ(Colours(*G), C.Colours);
    EXPECT_EQ(S.Err.Text, "");
    EXPECT_EQ(IsEmptyQ(), 1);
}

INSTANTIATE_TEST_SUITE_P(BFS, SearchTable, testing::Values(
    SearchCase{"Example", 6, {{0, 1}, {0, 2}, {2, 3}, {3, 4}, {1, 4}, {5, 0}}, true, 0,
               {0, 1, 1, 2, 2, M}, {None, 0, 0, 2, 1, None}, "BBBBBW"},
    SearchCase{"OneVertex", 1, {}, true, 0, {0}, {None}, "B"},
    SearchCase{"SourceWithoutOutgoingEdges", 3, {{0, 2}, {1, 2}}, true, 2,
               {M, M, 0}, {None, None, None}, "WWB"},
    SearchCase{"LastVertexAsSource", 3, {{2, 0}, {0, 1}}, true, 2, {1, 2, 0}, {2, 0, None}, "BBB"},
    // Undirected: depths count edges either way; 3 is reached from 1, which leaves before 2.
    SearchCase{"Undirected", 5, {{1, 0}, {0, 2}, {3, 1}, {2, 3}, {4, 3}}, false, 0,
               {0, 1, 1, 2, 3}, {None, 0, 0, 1, 3}, "BBBBB"},
    SearchCase{"SelfLoopChangesNothing", 2, {{0, 0}, {0, 1}, {1, 1}}, true, 0,
               {0, 1}, {None, 0}, "BB"},
    // Weights play no part: the light path of three edges loses to the heavy one of one edge.
    SearchCase{"WeightsIgnored", 4, {{0, 1, 1}, {1, 2, 1}, {2, 3, 1}, {0, 3, 1000}}, true, 0,
               {0, 1, 2, 1}, {None, 0, 1, 0}, "BBBB"},
    // Neighbours are reached in list order: 3 is first reached from 2, which was listed first.
    SearchCase{"ListOrderDecidesTies", 4, {{0, 2}, {0, 1}, {1, 3}, {2, 3}}, true, 0,
               {0, 1, 1, 2}, {None, 0, 0, 2}, "BBBB"},
    SearchCase{"TwoComponents", 5, {{0, 1}, {2, 3}, {3, 4}}, false, 3,
               {M, M, 1, 0, 1}, {None, None, 3, None, 3}, "WWBBB"}),
    [](const testing::TestParamInfo<SearchCase>& Info) { return std::string(Info.param.Name); });

TEST(BFS, EveryVertexQueuedAtOnceFitsTheQueue)
{
    // A star: the source queues all the others before any leaves, filling every slot.
    constexpr std::int32_t N = 1000;
    std::vector<TestEdge> Edges;
    for (std::int32_t I = 1; I < N; ++I) Edges.push_back({0, I});
    auto G = BuildGraph(N, Edges);
    Streams S;
    BFS(*S.Io, *G, G->V[0]);
    EXPECT_EQ(S.Err.Text, "");
    EXPECT_EQ(Colours(*G), std::string(N, 'B'));
    for (std::int32_t I = 1; I < N; ++I) ASSERT_EQ(G->V[I]->D, 1);
}

TEST(BFS, ALongPathGetsEveryDepth)
{
    constexpr std::int32_t N = 200000;
    std::vector<TestEdge> Edges;
    for (std::int32_t I = 1; I < N; ++I) Edges.push_back({I - 1, I});
    auto G = BuildGraph(N, Edges);
    Streams S;
    BFS(*S.Io, *G, G->V[0]);
    for (std::int32_t I = 0; I < N; ++I) ASSERT_EQ(G->V[I]->D, I);
    EXPECT_EQ(G->V[N - 1]->P, G->V[N - 2]);
}

TEST(BFS, RandomSearchesHoldTheirCertificateAndPredecessors)
{
    std::mt19937 Random(5150);
    for (int Round = 0; Round < 500; ++Round) {
        std::int32_t Count = std::uniform_int_distribution<std::int32_t>(1, 40)(Random);
        std::uniform_int_distribution<std::int32_t> AnyVertex(0, Count - 1);
        bool Directed = Round % 3 != 0;
        auto Tries = std::uniform_int_distribution<std::size_t>(0, 2 * static_cast<std::size_t>(Count))(Random);
        auto G = BuildGraph(Count, RandomEdges(Random, Count, Tries, {0}), Directed);
        std::int32_t Source = AnyVertex(Random);
        Streams S;
        BFS(*S.Io, *G, G->V[Source]);
        std::vector<check::Arc> Arcs;
        std::vector<bool> Reached;
        for (std::int32_t I = 0; I < Count; ++I) {
            for (std::int32_t To : Neighbours(*G->V[I])) Arcs.push_back({I, To, 0});
            Reached.push_back(G->V[I]->Color == 'B');
        }
        ASSERT_EQ(check::CertifyDepths(Arcs, Source, Distances(*G), Reached), "") << "round " << Round;
        // The predecessor is an in-neighbour one level up; only the source and the unreached have none.
        for (std::int32_t I = 0; I < Count; ++I) {
            const Vertex& V = *G->V[I];
            if (I == Source || !Reached[static_cast<std::size_t>(I)]) {
                ASSERT_EQ(V.P, nullptr) << "round " << Round;
                continue;
            }
            ASSERT_NE(V.P, nullptr) << "round " << Round;
            EXPECT_EQ(V.P->D, V.D - 1) << "round " << Round;
            Numbers Out = Neighbours(*V.P);
            EXPECT_NE(std::find(Out.begin(), Out.end(), I), Out.end()) << "round " << Round;
        }
        EXPECT_EQ(S.Err.Text, "");
    }
}

// The search with the queue Queue, watched step by step, and what it leaves in the records.
template <typename Queue>
std::pair<std::vector<QueueStep>, std::string> SearchWith(Graph& G, std::int32_t Source)
{
    Streams S;
    QueueRecorder Record;
    Queue Q;
    BFS(*S.Io, G, G.V[Source], Q, Record);
    std::string Records = S.Err.Text;
    for (std::int32_t I = 0; I < G.NoOfV; ++I) {
        const Vertex& V = *G.V[I];
        Records += std::to_string(V.D) + V.Color + std::to_string(V.P ? V.P->V : None) + ' ';
    }
    return {Record.Steps, Records};
}

TEST(BFS, TheLookAheadQueueAgreesWithThePlainQueueAfterEveryStep)
{
    // Graphs of up to 500 vertices, whose queues run long enough for every hint; small ones too,
    // whose queues stay shorter than the hints reach.
    std::mt19937 Random(2718);
    std::size_t Compared = 0;
    for (int Round = 0; Round < 300; ++Round) {
        std::int32_t Count = Round % 3 == 2 ? std::uniform_int_distribution<std::int32_t>(50, 500)(Random)
                                            : std::uniform_int_distribution<std::int32_t>(1, 12)(Random);
        std::uniform_int_distribution<std::int32_t> AnyVertex(0, Count - 1);
        auto Tries = std::uniform_int_distribution<std::size_t>(0, 6 * static_cast<std::size_t>(Count))(Random);
        std::vector<TestEdge> Edges = RandomEdges(Random, Count, Tries, {0});
        bool Directed = Round % 4 != 3;
        auto Plain = BuildGraph(Count, Edges, Directed);
        auto Hinted = BuildGraph(Count, Edges, Directed);
        std::int32_t Source = AnyVertex(Random);
        auto ByPlain = SearchWith<PlainQueue>(*Plain, Source);
        ASSERT_EQ(SearchWith<LookAheadQueue>(*Hinted, Source), ByPlain) << "round " << Round;
        Compared += ByPlain.first.size();
    }
    EXPECT_GT(Compared, 10000u);
}

TEST(BFS, WithoutQueueStorageTheSearchEndsAtOnce)
{
    auto G = Example();
    Streams S;
    RefuseNothrowArray Refusal;
    BFS(*S.Io, *G, G->V[2]);
    EXPECT_TRUE(Refusal.Happened());
    EXPECT_EQ(S.Err.Text, "\nNULL Queue was passed.");
    EXPECT_EQ(Distances(*G), (Numbers{M, M, 0, M, M, M}));
    EXPECT_EQ(Predecessors(*G), (Numbers{None, None, None, None, None, None}));
    EXPECT_EQ(Colours(*G), "WWGWWW");
    EXPECT_EQ(IsEmptyQ(), 1);
    EXPECT_EQ(MaxSize, 6);
}

TEST(Levelwalk, WithoutQueueStorageTheTraceShowsTheSourceAloneAfterTheMessage)
{
    Transcript Got;
    {
        RefuseNothrowArray Refusal; // the queue array is still the run's only one
        Got = RunOnText(Levelwalk, {"-q", "--trace"}, "2 1 1 0 0 1 0");
        EXPECT_TRUE(Refusal.Happened());
    }
    EXPECT_EQ(Got.Status, 0);
    EXPECT_EQ(Got.Err, "\nNULL Queue was passed.\nstart: source V0, D 0, P none\n  queue: empty (Front -1, Rear -1)\n");
}

TEST(Levelwalk, WithoutQueueStorageTheListingFollowsWithStatusZero)
{
    Transcript Got;
    {
        RefuseNothrowArray Refusal; // the queue array is the run's only one
        Got = RunOnText(Levelwalk, "2 1 1 0 0 1 0");
        EXPECT_TRUE(Refusal.Happened());
    }
    EXPECT_EQ(Got.Status, 0);
    EXPECT_EQ(Got.Err, "\nNULL Queue was passed.");
    EXPECT_EQ(Got.Out,
        "How many vertices: Automatic numbering - 0 1 How many edges: Directed(1) or Undirected(0): "
        "Weighted(1) or Unweighted(0): \nEdge 1 \nEnter Source: \nEnter destination: "
        "Enter the source node index: All data are as follows: \n"
        "\nV0\nD(V0) = 0\nColor = 'G'\nAdj(V0) =  V1 \n"
        "\nV1\nD(V1) = 2000000000\nColor = 'W'\nAdj(V1) = \n"
        "\nSource : V0\nDestination : V1\nWeight : 0\n");
}

TEST(Levelwalk, SourceIndexQuestion)
{
    struct Case {
        const char* Input;
        int Status;
        const char* ErrEnd; // what the error stream ends with
        bool Listed;
    };
    const Case Cases[] = {
        {"2 0 1 0 1", 0, "", true},
        {"2 0 1 0 2", 1, "", false},
        {"2 0 1 0 -1", 1, "", false},
        {"2 0 1 0 -2147483648", 1, "", false},
        {"2 0 1 0 first 1", 0, "\nA whole number from -2147483648 to 2147483647 is expected, try again!", true},
        {"2 0 1 0 99999999999 1", 0, "\nA whole number from -2147483648 to 2147483647 is expected, try again!", true},
        {"2 0 1 0", 1, "\nThe input ended before this question was answered.\n", false},
        {"0 0 1 0 0", 1, "", false},
    };
    for (const Case& C : Cases) {
        auto Got = RunOnText(Levelwalk, C.Input);
        EXPECT_EQ(Got.Status, C.Status) << C.Input;
        EXPECT_EQ(Got.Err, C.ErrEnd) << C.Input;
        EXPECT_EQ(Got.Out.find("All data are as follows: ") != std::string::npos, C.Listed) << C.Input;
        if (!C.Listed) {
            const std::string Prompt = "Enter the source node index: ";
            EXPECT_TRUE(Got.Out.ends_with(Prompt)) << C.Input;
        }
    }
}

} // namespace
} // namespace graphs::test
