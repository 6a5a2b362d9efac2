#include "Queue.hpp"
#include "TestGraphs.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <limits>
#include <random>

namespace graphs::test {
namespace {

constexpr std::string_view NullMessage = "\nNULL Queue was passed.";
constexpr std::string_view FullMessage = "\nQueue space cannot exceed than number of vertices!.";

// Eight vertices, an array of eight slots and a console whose error stream is kept; the queue
// is put back in its state at program start before each test.
class QueueTest : public testing::Test {
protected:
    void SetUp() override
    {
        Front = -1;
        Rear = -1;
        MaxSize = 0;
    }

    Vertex* V(int I) { return G->V[I]; }
    void Add(int I) { Enqueue(*Io, Q, V(I)); }

    // Takes every vertex left, front first, as vertex numbers.
    std::vector<std::int32_t> Drain()
    {
        std::vector<std::int32_t> Numbers;
        while (Vertex* Taken = Dequeue(Q)) Numbers.push_back(Taken->V);
        return Numbers;
    }

    void ExpectState(std::int32_t WantFront, std::int32_t WantRear)
    {
        EXPECT_EQ(Front, WantFront);
        EXPECT_EQ(Rear, WantRear);
    }

    std::unique_ptr<Graph> G = BuildGraph(8, {});
    Vertex* Q[8] = {};
    StringSource In{""};
    StringSink Out;
    StringSink Err;
    std::unique_ptr<Console> Io = std::make_unique<Console>(In, Out, Err);
};

using Numbers = std::vector<std::int32_t>;

TEST_F(QueueTest, AtProgramStartItIsEmptyAndHasNoSlotToFill)
{
    EXPECT_EQ(IsEmptyQ(), 1);
    // No capacity yet: the queue counts as full, and a vertex is refused, not stored.
    EXPECT_EQ(IsFullQ(), 1);
    Add(0);
    EXPECT_EQ(Err.Text, FullMessage);
    ExpectState(-1, -1);
    EXPECT_EQ(Q[0], nullptr);
    EXPECT_EQ(Dequeue(Q), nullptr);
}

TEST_F(QueueTest, CapacityThreeHoldsThreeAndRefusesAFourth)
{
    InitializeQ(3);
    EXPECT_EQ(IsFullQ(), 0);
    Add(0);
    Add(1);
    Add(2);
    EXPECT_EQ(Err.Text, "");
    EXPECT_EQ(IsFullQ(), 1);
    ExpectState(0, 2);
    Add(3);
    EXPECT_EQ(Err.Text, FullMessage);
    ExpectState(0, 2);
    EXPECT_EQ(Drain(), (Numbers{0, 1, 2}));
    EXPECT_EQ(IsEmptyQ(), 1);
    EXPECT_EQ(IsFullQ(), 0);
}

TEST_F(QueueTest, CapacityOne)
{
    InitializeQ(1);
    Add(0);
    ExpectState(0, 0);
    EXPECT_EQ(IsFullQ(), 1);
    Add(1);
    EXPECT_EQ(Err.Text, FullMessage);
    EXPECT_EQ(Dequeue(Q), V(0));
    ExpectState(-1, -1);
    Add(1);
    ExpectState(0, 0);
    EXPECT_EQ(Q[0], V(1));
}

TEST_F(QueueTest, WrapsAroundAndKeepsFirstInFirstOut)
{
    InitializeQ(3);
    Add(0);
    Add(1);
    EXPECT_EQ(Dequeue(Q), V(0));
    Add(2);
    Add(3);
    EXPECT_EQ(Q[0], V(3));
    ExpectState(1, 0);
    EXPECT_EQ(IsFullQ(), 1);
    EXPECT_EQ(Drain(), (Numbers{1, 2, 3}));
    EXPECT_EQ(Err.Text, "");
}

TEST_F(QueueTest, RunningEmptyFromTheLastSlotRestartsAtSlotZero)
{
    InitializeQ(3);
    Add(0);
    Add(1);
    Add(2);
    EXPECT_EQ(Dequeue(Q), V(0));
    EXPECT_EQ(Dequeue(Q), V(1));
    ExpectState(2, 2);
    EXPECT_EQ(Dequeue(Q), V(2));
    ExpectState(-1, -1);
    Add(4);
    ExpectState(0, 0);
    EXPECT_EQ(Q[0], V(4));
    // Slots already read keep their references until overwritten.
    EXPECT_EQ(Q[1], V(1));
    EXPECT_EQ(Q[2], V(2));
}

TEST_F(QueueTest, NullArrayIsReportedAndChangesNothing)
{
    InitializeQ(3);
    Enqueue(*Io, nullptr, V(0));
    EXPECT_EQ(Err.Text, NullMessage);
    EXPECT_EQ(IsEmptyQ(), 1);
    ExpectState(-1, -1);

    // On a queue that holds vertices, neither call touches the state.
    Add(1);
    Enqueue(*Io, nullptr, V(2));
    EXPECT_EQ(Dequeue(nullptr), nullptr);
    ExpectState(0, 0);
    EXPECT_EQ(Err.Text, std::string(NullMessage) + std::string(NullMessage));
    EXPECT_EQ(Drain(), Numbers{1});
}

TEST_F(QueueTest, DequeueOnAnEmptyQueueGivesNullAnyNumberOfTimes)
{
    InitializeQ(3);
    for (int I = 0; I < 5; ++I) {
        EXPECT_EQ(Dequeue(Q), nullptr);
        ExpectState(-1, -1);
        EXPECT_EQ(MaxSize, 3);
    }
    EXPECT_EQ(Err.Text, "");
}

TEST_F(QueueTest, AVertexAddedTwiceIsQueuedTwice)
{
    InitializeQ(3);
    Add(5);
    Add(5);
    EXPECT_EQ(Drain(), (Numbers{5, 5}));
}

TEST_F(QueueTest, InitializeForgetsQueuedVerticesAndLeavesTheArray)
{
    InitializeQ(3);
    Add(0);
    Add(1);
    InitializeQ(2);
    EXPECT_EQ(IsEmptyQ(), 1);
    EXPECT_EQ(MaxSize, 2);
    EXPECT_EQ(Q[1], V(1));
    Add(2);
    Add(3);
    EXPECT_EQ(IsFullQ(), 1);
    EXPECT_EQ(Drain(), (Numbers{2, 3}));
}

TEST_F(QueueTest, ACapacityOfZeroOrLessRefusesEveryVertex)
{
    for (std::int32_t Max : {0, -1, std::numeric_limits<std::int32_t>::min()}) {
        Err.Text.clear();
        InitializeQ(Max);
        EXPECT_EQ(IsFullQ(), 1) << Max;
        Add(0);
        EXPECT_EQ(Err.Text, FullMessage) << Max;
        EXPECT_EQ(IsEmptyQ(), 1) << Max;
    }
}

// At the largest capacity the slot after the last one is still 0: nothing overflows on the way
// (the sanitizer run halts on a signed overflow). Only slots 0 .. 7 of the array are touched.
TEST_F(QueueTest, WrapsAtTheLargestCapacityWithoutOverflow)
{
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    InitializeQ(Max);
    Front = 5;
    Rear = Max - 1;
    EXPECT_EQ(IsFullQ(), 0);
    Add(7);
    ExpectState(5, 0);
    EXPECT_EQ(Q[0], V(7));

    Front = 0;
    Rear = Max - 1;
    EXPECT_EQ(IsFullQ(), 1);
    Add(6);
    EXPECT_EQ(Err.Text, FullMessage);

    Q[3] = V(3);
    Front = 3;
    Rear = 2;
    EXPECT_EQ(Dequeue(Q), V(3));
    ExpectState(4, 2);
}

// Random runs against a plain double-ended queue: the same vertices in the same order, refusals
// exactly when the capacity is reached, and slot 0 after every restart from empty.
TEST_F(QueueTest, AgreesWithAModelOnRandomRuns)
{
    std::mt19937 Random(7);
    for (std::int32_t Capacity = 1; Capacity <= 8; ++Capacity) {
        InitializeQ(Capacity);
        std::deque<Vertex*> Model;
        for (int Op = 0; Op < 2000; ++Op) {
            if (Random() % 2 == 0) {
                Vertex* Next = V(static_cast<int>(Random() % 8));
                std::size_t Before = Err.Text.size();
                bool WasEmpty = Model.empty();
                Enqueue(*Io, Q, Next);
                if (Model.size() == static_cast<std::size_t>(Capacity)) {
                    ASSERT_EQ(Err.Text.substr(Before), FullMessage);
                } else {
                    ASSERT_EQ(Err.Text.size(), Before);
                    Model.push_back(Next);
                    if (WasEmpty) {
                        ASSERT_EQ(Rear, 0);
                    }
                }
            } else {
                Vertex* Want = Model.empty() ? nullptr : Model.front();
                if (!Model.empty()) Model.pop_front();
                ASSERT_EQ(Dequeue(Q), Want);
            }
            ASSERT_EQ(IsEmptyQ(), Model.empty() ? 1 : 0);
            ASSERT_EQ(IsFullQ(), Model.size() == static_cast<std::size_t>(Capacity) ? 1 : 0);
            if (!Model.empty()) {
                auto Held = static_cast<std::size_t>((Rear - Front + Capacity) % Capacity + 1);
                ASSERT_EQ(Held, Model.size());
                ASSERT_EQ(Q[Front], Model.front());
                ASSERT_EQ(Q[Rear], Model.back());
            }
        }
    }
}

TEST_F(QueueTest, TheViewShowsWhatIsQueuedFrontFirstAcrossTheWrap)
{
    InitializeQ(3);
    EXPECT_EQ(ViewQueue(Q).Count(), 0);
    Add(0);
    Add(1);
    Dequeue(Q);
    Add(2);
    Add(3); // into slot 0
    QueueView View = ViewQueue(Q);
    EXPECT_EQ(View.Front, 1);
    EXPECT_EQ(View.Rear, 0);
    ASSERT_EQ(View.Count(), 3);
    EXPECT_EQ((Numbers{View.At(0)->V, View.At(1)->V, View.At(2)->V}), (Numbers{1, 2, 3}));
    EXPECT_EQ(ViewQueue(nullptr).Count(), 0);
}

} // namespace
} // namespace graphs::test
