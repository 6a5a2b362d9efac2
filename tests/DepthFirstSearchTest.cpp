#include "DepthFirstSearch.hpp"
#include "storage/GraphStorage.hpp"
#include "ProcessTest.hpp"
#include "TestGraphs.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <random>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace graphs::test {
namespace {

// ---- the recursive visit, literally, as the reference for the iterative one -------------------

void RecursiveVisit(Graph& G, Vertex& u)
{
    ++Time;
    u.DFSd = Time;
    u.Color = 'G';
    for (const AdjNode* Node = u.Adj; Node != nullptr; Node = Node->Next) {
        if (Node->V->Color == 'W') {
            Node->V->P = &u;
            RecursiveVisit(G, *Node->V);
        }
    }
    u.Color = 'B';
    ++Time;
    u.DFSf = Time;
}

void RecursiveDFS(Graph& G)
{
    for (std::int32_t I = 0; I < G.NoOfV; ++I) {
        G.V[I]->Color = 'W';
        G.V[I]->P = nullptr;
    }
    Time = 0;
    for (std::int32_t I = 0; I < G.NoOfV; ++I)
        if (G.V[I]->Color == 'W') RecursiveVisit(G, *G.V[I]);
}

// What the search leaves in one vertex; P as a vertex number, -1 for none.
struct Stamp {
    std::int32_t D;
    std::int32_t F;
    std::int32_t P;
    char Color;
    bool operator==(const Stamp&) const = default;
};

std::ostream& operator<<(std::ostream& Out, const Stamp& S)
{
    return Out << "{d " << S.D << ", f " << S.F << ", P " << S.P << ", '" << S.Color << "'}";
}

std::vector<Stamp> Stamps(const Graph& G)
{
    std::vector<Stamp> Result;
    for (std::int32_t I = 0; I < G.NoOfV; ++I) {
        const Vertex& V = *G.V[I];
        Result.push_back({V.DFSd, V.DFSf, V.P == nullptr ? -1 : V.P->V, V.Color});
    }
    return Result;
}

// Runs the search and expects it to finish.
std::vector<Stamp> Searched(Graph& G)
{
    EXPECT_EQ(DFS(G), DFSResult::Done);
    return Stamps(G);
}

// ---- stated cases ------------------------------------------------------------------------------

TEST(DFS, WorkedExampleGivesTheStatedTimesAndPredecessors)
{
    auto G = BuildGraph(5, {{0, 1}, {0, 3}, {1, 2}, {2, 0}, {3, 2}, {4, 3}});
    Time = 999;
    EXPECT_EQ(Searched(*G), (std::vector<Stamp>{
                                {1, 8, -1, 'B'}, {2, 5, 0, 'B'}, {3, 4, 1, 'B'}, {6, 7, 0, 'B'}, {9, 10, -1, 'B'}}));
    EXPECT_EQ(Time, 10);
}

struct SmallCase {
    const char* Name;
    std::int32_t Count;
    std::vector<TestEdge> Edges;
    bool Directed;
    std::vector<Stamp> Expected;
};

TEST(DFS, EdgeCases)
{
    const SmallCase Cases[] = {
        {"a vertex without edges is a root of its own", 3, {{0, 1}}, true,
            {{1, 4, -1, 'B'}, {2, 3, 0, 'B'}, {5, 6, -1, 'B'}}},
        {"an edge into an earlier root gives it no predecessor", 2, {{1, 0}}, true,
            {{1, 2, -1, 'B'}, {3, 4, -1, 'B'}}},
        {"the order of entry decides which neighbour goes first", 3, {{0, 2}, {0, 1}}, true,
            {{1, 6, -1, 'B'}, {4, 5, 0, 'B'}, {2, 3, 0, 'B'}}},
        {"a directed self-loop is met grey and passed by", 2, {{0, 0}, {0, 1}, {1, 1}}, true,
            {{1, 4, -1, 'B'}, {2, 3, 0, 'B'}}},
        {"undirected: the tree parent is met again grey", 4, {{0, 1}, {1, 2}, {0, 2}}, false,
            {{1, 6, -1, 'B'}, {2, 5, 0, 'B'}, {3, 4, 1, 'B'}, {7, 8, -1, 'B'}}},
        {"a neighbour reached deeper down is black when the walk comes back to it", 3,
            {{0, 1}, {0, 2}, {1, 2}}, true, {{1, 6, -1, 'B'}, {2, 5, 0, 'B'}, {3, 4, 1, 'B'}}},
    };
    for (const SmallCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        auto G = BuildGraph(C.Count, C.Edges, C.Directed);
        Time = -7;
        EXPECT_EQ(Searched(*G), C.Expected);
        EXPECT_EQ(Time, 2 * C.Count);
    }
}

TEST(DFS, AGraphWithoutVerticesVisitsNothingAndSetsTheClockToZero)
{
    for (std::int32_t Count : {0, -5}) {
        Graph G;
        G.NoOfV = Count; // no vertex array: nothing may be touched
        Time = 42;
        EXPECT_EQ(DFS(G), DFSResult::Done);
        EXPECT_EQ(Time, 0);
    }
}

TEST(DFS, ACountWhoseTimesWouldNotFitIsRefusedUntouched)
{
    Graph G;
    G.NoOfV = MaxDFSVertices + 1; // 2 x NoOfV would pass INT32_MAX; no vertex array is read
    Time = 42;
    EXPECT_EQ(DFS(G), DFSResult::TooManyVertices);
    EXPECT_EQ(Time, 42);
}

TEST(DFS, StartsAfreshWhateverTheVerticesAndTheClockHold)
{
    auto G = BuildGraph(5, {{0, 1}, {0, 3}, {1, 2}, {2, 0}, {3, 2}, {4, 3}});
    auto First = Searched(*G);
    // Leave the records as a half-run search might: colours, predecessors and clock all off.
    for (std::int32_t I = 0; I < G->NoOfV; ++I) {
        G->V[I]->Color = I % 2 == 0 ? 'B' : 'G';
        G->V[I]->P = G->V[(I + 1) % G->NoOfV];
    }
    Time = 123456;
    EXPECT_EQ(Searched(*G), First);
}

TEST(DFSVisit, VisitsOnlyWhatItReachesAndGoesOnFromTheClockAsItStands)
{
    auto G = BuildGraph(4, {{2, 3}, {3, 2}, {0, 1}});
    for (std::int32_t I = 0; I < 4; ++I) {
        G->V[I]->Color = 'W';
        G->V[I]->P = nullptr;
    }
    std::vector<OpenVisit> Open(4);
    Time = 10;
    DFSVisit(*G, *G->V[2], Open);
    EXPECT_EQ(Time, 14);
    auto S = Stamps(*G);
    EXPECT_EQ(S[2], (Stamp{11, 14, -1, 'B'}));
    EXPECT_EQ(S[3], (Stamp{12, 13, 2, 'B'}));
    EXPECT_EQ(S[0].Color, 'W');
    EXPECT_EQ(S[1].Color, 'W');
}

// ---- the iterative search against the recursive one, and what any search must give ------------

// A random graph of up to 12 vertices, directed or not, with self-loops and repeated edges among
// its attempts (BuildGraph drops what the dialogue would refuse).
std::unique_ptr<Graph> RandomGraph(std::mt19937& Random)
{
    std::int32_t Count = std::uniform_int_distribution<std::int32_t>(0, 12)(Random);
    auto Tries = std::uniform_int_distribution<std::size_t>(0, 3 * static_cast<std::size_t>(Count))(Random);
    std::vector<TestEdge> Edges = Count > 0 ? RandomEdges(Random, Count, Tries, {0}) : std::vector<TestEdge>{};
    return BuildGraph(Count, Edges, Random() % 2 == 0);
}

bool InList(const Vertex& Owner, const Vertex& V)
{
    for (const AdjNode* Node = Owner.Adj; Node != nullptr; Node = Node->Next)
        if (Node->V == &V) return true;
    return false;
}

// The forest that P forms (P is never listed, so this is the only place it is checked), the
// clock values and the nesting of the spans.
void ExpectASoundSearch(const Graph& G)
{
    const std::int32_t N = G.NoOfV;
    std::vector<int> Used(static_cast<std::size_t>(2 * N + 1), 0);
    std::int32_t LastRoot = -1;
    for (std::int32_t I = 0; I < N; ++I) {
        const Vertex& V = *G.V[I];
        EXPECT_EQ(V.Color, 'B');
        ASSERT_GE(V.DFSd, 1);
        ASSERT_LE(V.DFSf, 2 * N);
        EXPECT_LT(V.DFSd, V.DFSf);
        ++Used[static_cast<std::size_t>(V.DFSd)];
        ++Used[static_cast<std::size_t>(V.DFSf)];
        if (V.P == nullptr) {
            // Roots come in index order, each starting after the trees before it finished.
            if (LastRoot >= 0) {
                EXPECT_GT(V.DFSd, G.V[LastRoot]->DFSf);
            }
            LastRoot = I;
            continue;
        }
        // A tree edge is an adjacency node, and the child's span lies inside its parent's.
        EXPECT_TRUE(InList(*V.P, V)) << "V" << I;
        EXPECT_LT(V.P->DFSd, V.DFSd);
        EXPECT_GT(V.P->DFSf, V.DFSf);
        // Following P ends at a root no later than the vertex in index order.
        const Vertex* Root = &V;
        for (std::int32_t Steps = 0; Root->P != nullptr && Steps <= N; ++Steps) Root = Root->P;
        EXPECT_EQ(Root->P, nullptr) << "P of V" << I << " runs in a cycle";
        EXPECT_LE(Root->V, I);
    }
    EXPECT_EQ(LastRoot >= 0, N > 0);
    for (std::int32_t T = 1; T <= 2 * N; ++T) EXPECT_EQ(Used[static_cast<std::size_t>(T)], 1) << "time " << T;
    // Spans are nested or disjoint.
    for (std::int32_t I = 0; I < N; ++I)
        for (std::int32_t J = 0; J < N; ++J) {
            const Vertex& A = *G.V[I];
            const Vertex& B = *G.V[J];
            if (A.DFSd < B.DFSd && B.DFSd < A.DFSf) {
                EXPECT_LT(B.DFSf, A.DFSf) << "V" << I << " V" << J;
            }
        }
    // No neighbour is left undiscovered when a vertex finishes.
    for (std::int32_t I = 0; I < N; ++I)
        for (const AdjNode* Node = G.V[I]->Adj; Node != nullptr; Node = Node->Next)
            EXPECT_LT(Node->V->DFSd, G.V[I]->DFSf) << "V" << I << " to V" << Node->V->V;
}

TEST(DFS, MatchesTheRecursiveVisitOnRandomGraphs)
{
    std::mt19937 Random(20240611);
    for (int Round = 0; Round < 3000; ++Round) {
        auto G = RandomGraph(Random);
        RecursiveDFS(*G);
        auto Expected = Stamps(*G);
        std::int32_t ExpectedTime = Time;
        Time = Round; // whatever the clock holds, the search starts it at 0
        auto Got = Searched(*G);
        ASSERT_EQ(Got, Expected) << "round " << Round;
        ASSERT_EQ(Time, ExpectedTime);
        EXPECT_EQ(Time, 2 * G->NoOfV);
        ExpectASoundSearch(*G);
        if (testing::Test::HasFailure()) FAIL() << "round " << Round;
    }
}

// ---- the program as a real process -------------------------------------------------------------

// Runs timewalk with the usual 8 MiB soft stack limit in force (the child inherits the limit),
// whatever limit the test runner was started with.
ProcessResult RunOnDefaultStack(const std::string& Input, std::size_t AddressLimit = 0)
{
    rlimit Saved{};
    ::getrlimit(RLIMIT_STACK, &Saved);
    rlimit Stack = Saved;
    Stack.rlim_cur = 8u << 20;
    if (Saved.rlim_max != RLIM_INFINITY && Saved.rlim_max < Stack.rlim_cur) Stack.rlim_cur = Saved.rlim_max;
    ::setrlimit(RLIMIT_STACK, &Stack);
    ProcessResult R = RunProcess(TIMEWALK_PATH, Input, AddressLimit);
    ::setrlimit(RLIMIT_STACK, &Saved);
    return R;
}

constexpr std::string_view Header = "\nAll dataas follows: \n";

// A chain 0 - 1 - ... - N-1, entered as the edges i, i+1 in order: the input, and the listing
// the search must give (vertex i discovered at i + 1 and finished at 2N - i, directed or not).
struct Chain {
    std::string Input;
    std::string Listing;
};

// Appends the decimal form of Value (the test builds some 100 MB of text this way, so it avoids
// a temporary string per number).
void Append(std::string& Text, std::int32_t Value)
{
    char Digits[12];
    auto End = std::to_chars(Digits, Digits + sizeof Digits, Value).ptr;
    Text.append(Digits, static_cast<std::size_t>(End - Digits));
}

Chain MakeChain(std::int32_t N, bool Directed)
{
    Chain C;
    C.Input.reserve(static_cast<std::size_t>(N) * 16);
    Append(C.Input, N);
    C.Input += ' ';
    Append(C.Input, N - 1);
    C.Input += Directed ? " 1 0\n" : " 0 0\n";
    for (std::int32_t I = 0; I + 1 < N; ++I) {
        Append(C.Input, I);
        C.Input += ' ';
        Append(C.Input, I + 1);
        C.Input += '\n';
    }
    C.Listing.reserve(static_cast<std::size_t>(N) * 80);
    C.Listing = Header;
    for (std::int32_t I = 0; I < N; ++I) {
        C.Listing += "\nV";
        Append(C.Listing, I);
        C.Listing += "\nD(V";
        Append(C.Listing, I);
        C.Listing += ") = ";
        Append(C.Listing, I + 1);
        C.Listing += "\nF(V";
        Append(C.Listing, I);
        C.Listing += ") = ";
        Append(C.Listing, 2 * N - I);
        C.Listing += "\nColor = 'B'\nAdj(V";
        Append(C.Listing, I);
        C.Listing += ") = ";
        if (!Directed && I > 0) {
            C.Listing += " V";
            Append(C.Listing, I - 1);
            C.Listing += ' ';
        }
        if (I + 1 < N) {
            C.Listing += " V";
            Append(C.Listing, I + 1);
            C.Listing += ' ';
        }
        C.Listing += '\n';
    }
    return C;
}

TEST(DeepChain, AMillionOpenVisitsFitTheDefaultStack)
{
    constexpr std::int32_t N = 1000000;
    for (bool Directed : {true, false}) {
        SCOPED_TRACE(Directed ? "directed" : "undirected");
        Chain C = MakeChain(N, Directed);
        auto R = RunOnDefaultStack(C.Input);
        EXPECT_EQ(R.Signal, 0);
        EXPECT_EQ(R.Status, 0);
        EXPECT_EQ(R.Err, "");
        std::size_t At = R.Out.find(Header);
        ASSERT_NE(At, std::string::npos);
        // Compared whole, but reported briefly: a million blocks do not belong in a log.
        EXPECT_TRUE(R.Out.compare(At, std::string::npos, C.Listing) == 0)
            << "the listing after the header differs; its size is " << R.Out.size() - At << ", expected "
            << C.Listing.size();
    }
}

TEST(Memory, AStackOfOpenVisitsThatCannotBeHadIsReported)
{
#if defined(GRAPHS_SANITIZED)
    GTEST_SKIP() << "the sanitizers reserve terabytes of address space";
#else
    // Four million vertices without edges take 64 bytes each (the record, its slot in V and the
    // bookkeeping of its list): 256 MiB. Their stack of open visits takes 64 MiB more. A limit
    // 32 MiB above the graph leaves room for the program itself (a few MiB) and not for the stack.
    constexpr std::size_t N = 4u << 20;
    constexpr std::size_t Graph = N * (sizeof(Vertex) + sizeof(ListEnd) + sizeof(Vertex*));
    static_assert(sizeof(OpenVisit) * N == 64u << 20);
    auto R = RunOnDefaultStack(std::to_string(N) + " 0 1 0\n", Graph + (32u << 20));
    EXPECT_EQ(R.Signal, 0);
    EXPECT_EQ(R.Status, 1);
    EXPECT_EQ(R.Err, "\nOut of memory: no room for the search.\n");
    EXPECT_EQ(R.Out.find("All data"), std::string::npos);
#endif
}

} // namespace
} // namespace graphs::test
