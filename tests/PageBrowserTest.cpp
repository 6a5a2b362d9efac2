// The page in a real browser: Chromium, headless, driven by playwright-core (tests/page/check-page.js)
// through the page of each bundled example and of the runs that matter (a negative cycle, an
// undirected graph, values from the marker, a heap of 150 vertices). At every step the page must
// show the step's number, its trace line marked, the table of vertices as the steps give it (at
// the last step the listing's), and the heap's or the queue's array exactly as the definitions of
// the heap and the queue make it at that step (StructureModel.hpp), with the places where heap
// order is broken marked; the test (#quiz) must ask before each deciding step and judge a wrong
// answer and right ones; no circle of the heap's tree may overlap another and no value may run
// out of its vertex.
//
// It needs Graphviz's dot, Node.js, Chromium (on PATH, or named by CHROMIUM) and playwright-core
// (which scripts/test installs into build/page-tools, or PAGE_TOOLS names); without one of them a
// test is skipped, saying which.
#include "CaseFiles.hpp"
#include "watch/DotLayout.hpp"
#include "Oracle.hpp"
#include "Programs.hpp"
#include "ScratchFolder.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <random>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace graphs::test {

namespace {

using nlohmann::json;

// The path of an executable called Name in a folder of PATH; empty when there is none.
std::string OnPath(const std::string& Name)
{
    const char* Path = std::getenv("PATH");
    std::string Folders = Path != nullptr ? Path : "";
    for (std::size_t From = 0; From <= Folders.size();) {
        std::size_t Colon = std::min(Folders.find(':', From), Folders.size());
        std::string Candidate = Folders.substr(From, Colon - From) + "/" + Name;
        if (::access(Candidate.c_str(), X_OK) == 0) return Candidate;
        From = Colon + 1;
    }
    return {};
}

std::string PageTools()
{
    const char* Named = std::getenv("PAGE_TOOLS");
    return Named != nullptr && *Named != '\0' ? Named : PAGE_TOOLS_DIR;
}

// Why the browser cannot be driven here; empty when it can.
std::string Missing()
{
    if (FindDot().empty()) return "dot (Graphviz) is not installed";
    if (OnPath("node").empty()) return "Node.js is not installed (Debian package nodejs)";
    bool Chromium = (std::getenv("CHROMIUM") != nullptr && *std::getenv("CHROMIUM") != '\0') || !OnPath("chromium").empty() ||
        !OnPath("chromium-browser").empty();
    if (!Chromium) return "Chromium is not installed (Debian package chromium), nor named by CHROMIUM";
    struct stat Info {};
    if (::stat((PageTools() + "/playwright-core").c_str(), &Info) != 0)
        return "playwright-core is not installed in " + PageTools() + " (scripts/test installs it)";
    return {};
}

// check-page.js in Mode on Page (and Expected): its report, empty when all is well.
std::string Drive(const ScratchFolder& Folder, const std::string& Mode, const std::string& Page, const json* Expected = nullptr)
{
    std::string ExpectedPath = Folder.File("expected.json");
    if (Expected != nullptr) Folder.Write("expected.json", Expected->dump());
    std::string Report = Folder.File("report");
    std::string Command = "NODE_PATH='" + PageTools() + "' timeout 600 node '" PAGE_CHECK_SCRIPT "' " + Mode + " '" + Page + "'" +
        (Expected != nullptr ? " '" + ExpectedPath + "'" : "") + " >'" + Report + "' 2>&1";
    int Status = std::system(Command.c_str());
    std::string Said = ReadFile(Report);
    return Status == 0 ? "" : Said.empty() ? "check-page.js failed without a word" : Said;
}

struct PageRun {
    const char* Name;
    const ProgramRow* Row;
    std::string Input; // the dialogue's answers, or "example" for examples/PROGRAM.txt
};

void PrintTo(const PageRun& P, std::ostream* Out)
{
    *Out << P.Name;
}

// A run's page, its text trace and its listing.
struct Paged {
    std::string Page;
    json Data;
    std::vector<std::string> Lines;
    std::string Listing;
};

Paged MakePage(const ScratchFolder& Folder, const PageRun& P)
{
    std::string Input = P.Input == "example" ? ReadFile(std::string(EXAMPLES_DIR) + "/" + std::string(P.Row->Name) + ".txt") : P.Input;
    Paged Made{Folder.File("page.html"), {}, {}, {}};
    const std::string Trace = Folder.File("trace");
    Transcript Run = RunOnText(*P.Row, {"-q", "--trace=" + Trace, "--html=" + Made.Page}, Input);
    EXPECT_EQ(Run.Status, 0) << Run.Err;
    std::string Html = ReadFile(Made.Page);
    std::string Open = "<script type=\"application/json\" id=\"run-data\">";
    std::size_t At = Html.find(Open) + Open.size();
    Made.Data = json::parse(Html.substr(At, Html.find("</script>", At) - At));
    std::string Text = ReadFile(Trace);
    for (std::size_t From = 0; From < Text.size(); From = Text.find('\n', From) + 1) Made.Lines.push_back(Text.substr(From, Text.find('\n', From) - From));
    const oracle::ProgramForm& Form = *oracle::FindForm(P.Row->Name);
    std::size_t Header = Run.Out.find(Form.Header);
    Made.Listing = Header == std::string::npos ? "" : Run.Out.substr(Header + Form.Header.size());
    EXPECT_EQ(oracle::CheckPageData(Form, Made.Data.dump(), Text, Made.Listing), "");
    return Made;
}

// What the page must show at every step: the line, the structure as the model makes it, the table.
json ExpectedSteps(const PageRun& P, const Paged& Made)
{
    std::vector<oracle::ModelStructure> Model = oracle::ModelStructures(Made.Data);
    std::string Structure = Made.Data.at("structure");
    json Steps = json::array();
    oracle::PageState State = oracle::StartState(Made.Data);
    for (std::size_t N = 0; N <= Made.Lines.size(); ++N) {
        if (N > 0) oracle::ApplyScene(State, Made.Data.at("steps")[N - 1]);
        json Array = nullptr;
        if (Structure == "heap" || Structure == "queue" || Structure == "clock") {
            Array = json::array();
            const oracle::ModelStructure* M = N > 0 && Model[N - 1].Known ? &Model[N - 1] : nullptr;
            std::size_t Count = M == nullptr ? 0 : Structure == "heap" ? static_cast<std::size_t>(M->Live) : M->Array.size();
            for (std::size_t I = 0; I < Count; ++I) {
                std::int64_t V = M->Array[I];
                bool Broken = Structure == "heap" && I > 0 && M->Keys[static_cast<std::size_t>(V)] < M->Keys[static_cast<std::size_t>(M->Array[(I - 1) / 2])];
                Array.push_back({{"vertex", V}, {"key", Structure == "heap" ? json(std::to_string(M->Keys[static_cast<std::size_t>(V)])) : json(nullptr)},
                    {"outOfOrder", Broken}});
            }
        }
        json Table = json::array();
        for (std::size_t V = 0; V < State.D.size(); ++V) Table.push_back(oracle::TableRow(std::string(P.Row->Name), State, V));
        Steps.push_back({{"step", N}, {"line", N == 0 ? "" : Made.Lines[N - 1]}, {"array", Array}, {"table", Table}});
    }
    return json{{"steps", Steps}};
}

class BrowserPage : public testing::TestWithParam<PageRun> {};

TEST_P(BrowserPage, ShowsWhatTheProgramHeldAtEveryStep)
{
    if (std::string Why = Missing(); !Why.empty()) GTEST_SKIP() << Why;
    ScratchFolder Folder;
    Paged Made = MakePage(Folder, GetParam());
    json Expected = ExpectedSteps(GetParam(), Made);
    EXPECT_EQ(Drive(Folder, "steps", Made.Page, &Expected), "");
}

// A wrong answer for a question of Kind whose right answer is Right.
std::string Wrong(const std::string& Kind, const std::string& Right)
{
    if (Kind == "take") return "V999999";
    if (Kind == "class") return Right == "cross" ? "tree" : "cross";
    if (Kind == "changed") return Right == "yes" ? "no" : "yes";
    return Right == "-7" ? "-8" : "-7";
}

TEST_P(BrowserPage, TestsTheLearnerBeforeEveryStepThatDecidesSomething)
{
    if (std::string Why = Missing(); !Why.empty()) GTEST_SKIP() << Why;
    ScratchFolder Folder;
    Paged Made = MakePage(Folder, GetParam());
    json Questions = json::array();
    const json& Steps = Made.Data.at("steps");
    for (std::size_t I = 0; I < Steps.size(); ++I) {
        if (!Steps[I].contains("ask")) continue;
        const json& Ask = Steps[I].at("ask");
        std::string Kind = Ask.at("kind"), Answer = Ask.at("accepted")[0];
        // The right answer is the step's own, as its trace line gives it.
        const std::string& Line = Made.Lines[I];
        if (Kind == "take") {
            EXPECT_NE(Line.find(std::string("take V") + (Answer.starts_with("v") ? Answer.substr(1) : Answer)), std::string::npos) << Line;
        } else if (Kind != "changed") {
            EXPECT_NE(Line.find(Answer), std::string::npos) << Line << " / " << Answer;
        }
        Questions.push_back({{"kind", Kind}, {"step", I + 1}, {"vertex", Ask.at("vertex")}, {"answer", Answer}, {"wrong", Wrong(Kind, Answer)},
            {"shown", Ask.at("answer")}});
    }
    if (GetParam().Row != &Netdump) {
        ASSERT_FALSE(Questions.empty());
    }
    // Enough questions to see the flow (the page asks them all); the end is checked when every
    // question was answered.
    bool Complete = Questions.size() <= 12;
    if (!Complete) Questions.erase(Questions.begin() + 12, Questions.end());
    json Expected{{"questions", Questions}, {"complete", Complete}};
    EXPECT_EQ(Drive(Folder, "quiz", Made.Page, &Expected), "");
}

TEST_P(BrowserPage, FitsEveryValueAndEveryEntry)
{
    if (std::string Why = Missing(); !Why.empty()) GTEST_SKIP() << Why;
    ScratchFolder Folder;
    Paged Made = MakePage(Folder, GetParam());
    EXPECT_EQ(Drive(Folder, "layout", Made.Page), "");
}

// A heap of 150 vertices on a random graph of 300 edges, from V0.
std::string LargeHeap()
{
    std::mt19937 Random(150);
    std::string Input = "150 300 1 1";
    std::set<std::pair<int, int>> Taken;
    while (Taken.size() < 300) {
        int S = static_cast<int>(Random() % 150), D = static_cast<int>(Random() % 150);
        if (!Taken.insert({S, D}).second) continue;
        for (std::uint32_t Number : {static_cast<std::uint32_t>(S), static_cast<std::uint32_t>(D), static_cast<std::uint32_t>(1 + Random() % 20)}) {
            Input += ' ';
            Input += std::to_string(Number);
        }
    }
    return Input + " 0";
}

// Every program's bundled example, and the runs that matter.
std::vector<PageRun> Runs()
{
    std::vector<PageRun> All;
    for (const ProgramRow* Row : AllPrograms()) All.push_back(PageRun{Row->Name.data(), Row, "example"});
    All.push_back(PageRun{"negative_cycle", &Relaxpaths, "3 3 1 1 0 1 1 1 2 -3 2 1 1 0"});
    All.push_back(PageRun{"undirected_timewalk", &Timewalk, "4 3 0 0 0 1 1 2 0 2"});
    All.push_back(PageRun{"undirected_levelwalk", &Levelwalk, "5 5 0 0 0 1 1 2 2 3 3 0 3 4 0"});
    All.push_back(PageRun{"from_the_marker", &Relaxpaths, "4 3 1 1 1 2 -5 2 3 -1000000000 0 1 7 0"});
    All.push_back(PageRun{"large_heap", &Heappaths, LargeHeap()});
    return All;
}

INSTANTIATE_TEST_SUITE_P(Pages, BrowserPage, testing::ValuesIn(Runs()),
    [](const testing::TestParamInfo<PageRun>& Info) { return std::string(Info.param.Name); });

} // namespace
} // namespace graphs::test
