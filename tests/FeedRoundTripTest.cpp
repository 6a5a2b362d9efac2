// The DOT round trip: every program's picture of its bundled example (PROGRAM --dot=p.dot
// examples/PROGRAM.txt), read back by graphfeed, is the example's graph again.
#include "FeedRun.hpp"
#include "Programs.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace graphs::test {
namespace {

std::vector<std::string> ProgramNames()
{
    std::vector<std::string> Names;
    std::istringstream Listed(GRAPHS_PROGRAM_NAMES);
    for (std::string Name; Listed >> Name;) Names.push_back(Name);
    return Names;
}

// The last number of an example: the source it answers, for the programs that ask one.
std::string LastWord(const std::string& Text)
{
    std::istringstream Words(Text);
    std::string Word;
    for (std::string Next; Words >> Next;) Word = Next;
    return Word;
}

class DotRoundTrip : public ::testing::TestWithParam<std::string> {};

TEST_P(DotRoundTrip, GivesTheExampleBack)
{
    if (!GRAPHS_HAVE_CGRAPH) GTEST_SKIP() << "this graphfeed was built without DOT";
    const std::string& Name = GetParam();
    const ProgramRow* Program = FindProgram(Name);
    ASSERT_NE(Program, nullptr);
    const std::string ExampleFile = Example(Name + ".txt");
    const std::string Picture = ::testing::TempDir() + "graphfeed-round-trip-" + Name + ".dot";
    const Transcript Drawn = RunOnText(*Program, {"--dot=" + Picture, ExampleFile}, "");
    ASSERT_EQ(Drawn.Status, 0) << Drawn.Err;

    const FeedRun Fed = Feed({Picture});
    ASSERT_EQ(Fed.Status, 0) << Fed.Err;
    EXPECT_EQ(Fed.Err, "");
    const std::string Example = ReadFile(ExampleFile);
    const Transcript Listed = RunOnText(Netdump, Fed.Out);
    const Transcript Wanted = RunOnText(Netdump, Example);
    EXPECT_EQ(Listed.Status, 0);
    EXPECT_EQ(Listed.Out, Wanted.Out);
    EXPECT_EQ(Listed.Err, Wanted.Err);

    // The program itself on the graph read back, from the example's source (named V<source> in
    // the picture), writes the listing it wrote on the example.
    if (Program->AsksSource) {
        std::string Source = "V";
        Source += LastWord(Example);
        const FeedRun FromSource = Feed({Picture, "--source", Source});
        ASSERT_EQ(FromSource.Status, 0) << FromSource.Err;
        const Transcript Again = RunOnText(*Program, FromSource.Out);
        const Transcript Before = RunOnText(*Program, Example);
        EXPECT_EQ(Again.Out, Before.Out);
        EXPECT_EQ(Again.Status, Before.Status);
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, DotRoundTrip, ::testing::ValuesIn(ProgramNames()),
                         [](const ::testing::TestParamInfo<std::string>& Info) { return Info.param; });

} // namespace
} // namespace graphs::test
