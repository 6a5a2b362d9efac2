// The output files of a run (--trace=FILE, --dot=FILE, --html=FILE) are written beside their place
// and put there only once the run has written them whole: a run that fails leaves each as it was
// (an old file untouched, no new one, nothing half written, no file of its own left over), a run
// that succeeds replaces it keeping its permissions, through a symbolic link too; a FIFO or a
// device is written as the run goes.
#include "Programs.hpp"
#include "ScratchFolder.hpp"
#include "watch/DotLayout.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace graphs::test {

namespace {

namespace fs = std::filesystem;

// The names in Folder, in order.
std::vector<std::string> Names(const ScratchFolder& Folder)
{
    std::vector<std::string> All;
    for (const auto& Entry : fs::directory_iterator(Folder.Path)) All.push_back(Entry.path().filename().string());
    std::sort(All.begin(), All.end());
    return All;
}

constexpr std::string_view Graph3 = "3 2 1 1 0 1 4 1 2 5 0";

TEST(OutputFiles, OfARunThatFailsAreLeftAsTheyWere)
{
    ScratchFolder Folder;
    std::string Trace = Folder.Write("trace.txt", "the trace before\n");
    std::string Picture = Folder.File("picture.dot");
    for (std::string_view Input : {std::string_view("3 2 1 1 0 1"), std::string_view("3 0 1 1 7")}) { // ends early; source out of range
        Transcript Run = RunOnText(Heappaths, {"-q", "--trace=" + Trace, "--dot=" + Picture}, Input);
        EXPECT_EQ(Run.Status, 1) << Input;
        EXPECT_EQ(ReadFile(Trace), "the trace before\n") << Input;
        EXPECT_EQ(Names(Folder), (std::vector<std::string>{"trace.txt"})) << Input;
    }
}

TEST(OutputFiles, OfARunThatSucceedsReplaceTheOldOnesKeepingTheirPermissions)
{
    ScratchFolder Folder;
    std::string Trace = Folder.Write("trace.txt", "the trace before\n");
    ASSERT_EQ(::chmod(Trace.c_str(), 0640), 0);
    std::string Picture = Folder.File("picture.dot");
    fs::create_symlink("picture.dot", Folder.File("link.dot"));
    Transcript Run = RunOnText(Heappaths, {"-q", "--trace=" + Trace, "--dot=" + Folder.File("link.dot")}, Graph3);
    ASSERT_EQ(Run.Status, 0) << Run.Err;
    EXPECT_TRUE(ReadFile(Trace).starts_with("start: source V0, D 0\n")) << ReadFile(Trace);
    struct stat Info {};
    ASSERT_EQ(::stat(Trace.c_str(), &Info), 0);
    EXPECT_EQ(Info.st_mode & 07777, 0640u);
    EXPECT_TRUE(fs::is_symlink(Folder.File("link.dot")));
    EXPECT_TRUE(ReadFile(Picture).starts_with("digraph \"heappaths\"")) << ReadFile(Picture);
    EXPECT_EQ(Names(Folder), (std::vector<std::string>{"link.dot", "picture.dot", "trace.txt"}));
}

TEST(OutputFiles, APageAboveTheLimitLeavesNoEmptyFile)
{
    if (FindDot().empty()) GTEST_SKIP() << "dot (Graphviz) is not installed";
    ScratchFolder Folder;
    std::string Input = "201 0 1 0";
    Transcript Run = RunOnText(Netdump, {"-q", "--html=" + Folder.File("page.html")}, Input);
    EXPECT_EQ(Run.Status, 1);
    EXPECT_NE(Run.Err.find("No page: a page shows at most 200 vertices"), std::string::npos) << Run.Err;
    EXPECT_TRUE(Names(Folder).empty());
}

TEST(OutputFiles, ThatAreDevicesAreWrittenAsTheRunGoes)
{
    Transcript Run = RunOnText(Levelwalk, {"-q", "--trace=/dev/null", "--dot=/dev/null"}, "1 0 1 0 0");
    EXPECT_EQ(Run.Status, 0) << Run.Err;
}

} // namespace
} // namespace graphs::test
