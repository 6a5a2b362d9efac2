// The page in a real browser: Chromium, headless, opens the page of each bundled example, of a
// negative cycle and of an undirected timewalk at several steps (#step=N), and the page it shows
// must hold the step's number, the trace line of that step marked as the current one, and the
// table of vertices that the steps so far give (PageScenes.hpp); at the last step, the listing's.
// Chromium is found on PATH (chromium, chromium-browser) or named by the CHROMIUM environment
// setting; without it (or without dot) the test is skipped, saying so.
#include "CaseFiles.hpp"
#include "watch/DotLayout.hpp"
#include "Oracle.hpp"
#include "Programs.hpp"
#include "ScratchFolder.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace graphs::test {

namespace {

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

std::string FindChromium()
{
    if (const char* Named = std::getenv("CHROMIUM"); Named != nullptr && *Named != '\0') return Named;
    for (const char* Name : {"chromium", "chromium-browser"})
        if (std::string Found = OnPath(Name); !Found.empty()) return Found;
    return {};
}

// The page's DOM once its script has run, as Chromium dumps it, at Url; empty when Chromium fails.
std::string DumpDom(const std::string& Chromium, const ScratchFolder& Folder, const std::string& Url)
{
    static int Runs = 0;
    std::string Profile = Folder.File("profile-" + std::to_string(++Runs));
    std::string Command = "timeout 120 '" + Chromium +
        "' --headless --disable-gpu --disable-quic --no-first-run --disable-background-networking"
        " --disable-component-update --disable-sync --user-data-dir='" + Profile + "'" +
        (::geteuid() == 0 ? " --no-sandbox" : "") + " --dump-dom '" + Url + "' >'" + Folder.File("dom") + "' 2>'" +
        Folder.File("chromium.log") + "'";
    if (std::system(Command.c_str()) != 0) return {};
    return ReadFile(Folder.File("dom"));
}

std::string Unescaped(std::string Text)
{
    for (auto [Entity, Char] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}})
        for (std::size_t At; (At = Text.find(Entity)) != std::string::npos;) Text.replace(At, std::string_view(Entity).size(), Char);
    return Text;
}

// The text between From (found after Start) and the next To; empty when From is not there.
std::string Between(const std::string& Text, const std::string& From, const std::string& To, std::size_t Start = 0)
{
    std::size_t At = Text.find(From, Start);
    if (At == std::string::npos) return {};
    At += From.size();
    return Text.substr(At, Text.find(To, At) - At);
}

// The rows of the table of vertices in the DOM, each as its cells.
std::vector<std::vector<std::string>> TableRows(const std::string& Dom)
{
    std::vector<std::vector<std::string>> Rows;
    std::string Body = Between(Dom, "<tbody>", "</tbody>", Dom.find("<table id=\"vertices\">"));
    for (std::size_t Row = Body.find("<tr"); Row != std::string::npos; Row = Body.find("<tr", Row + 1)) {
        std::vector<std::string> Cells;
        std::size_t End = Body.find("</tr>", Row);
        for (std::size_t Cell = Body.find("<td>", Row); Cell < End; Cell = Body.find("<td>", Cell + 1))
            Cells.push_back(Unescaped(Between(Body, "<td>", "</td>", Cell)));
        Rows.push_back(Cells);
    }
    return Rows;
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

class BrowserPage : public testing::TestWithParam<PageRun> {};

TEST_P(BrowserPage, ShowsEachStepAsTheTraceAndTheReplayGiveIt)
{
    const PageRun& P = GetParam();
    std::string Chromium = FindChromium();
    if (Chromium.empty()) GTEST_SKIP() << "Chromium is not installed (Debian package chromium), nor named by CHROMIUM";
    if (FindDot().empty()) GTEST_SKIP() << "dot (Graphviz) is not installed";
    ScratchFolder Folder;
    std::string Input = P.Input == "example" ? ReadFile(std::string(EXAMPLES_DIR) + "/" + std::string(P.Row->Name) + ".txt") : P.Input;
    const std::string Page = Folder.File("page.html"), Trace = Folder.File("trace");
    Transcript Run = RunOnText(*P.Row, {"-q", "--trace=" + Trace, "--html=" + Page}, Input);
    ASSERT_TRUE(Run.Status == 0) << Run.Err;
    std::string Html = ReadFile(Page);
    std::string Data = Between(Html, "<script type=\"application/json\" id=\"run-data\">", "</script>");
    std::string TraceText = ReadFile(Trace);
    const oracle::ProgramForm& Form = *oracle::FindForm(P.Row->Name);
    std::size_t Header = Run.Out.find(Form.Header);
    std::string Listing = Header == std::string::npos ? "" : Run.Out.substr(Header + Form.Header.size());
    ASSERT_EQ(oracle::CheckPageData(Form, Data, TraceText, Listing), "");

    nlohmann::json Parsed = nlohmann::json::parse(Data);
    std::vector<std::string> Lines;
    for (std::size_t At = 0; At < TraceText.size(); At = TraceText.find('\n', At) + 1)
        Lines.push_back(TraceText.substr(At, TraceText.find('\n', At) - At));
    const std::size_t Last = Lines.size();
    for (std::size_t Step : {std::size_t{0}, std::size_t{1}, Last / 2, Last}) {
        std::string Dom = DumpDom(Chromium, Folder, "file://" + Page + "#step=" + std::to_string(Step));
        ASSERT_FALSE(Dom.empty()) << "Chromium failed: " << ReadFile(Folder.File("chromium.log"));
        SCOPED_TRACE("step " + std::to_string(Step));
        EXPECT_EQ(Between(Dom, "<span id=\"step\">", "</span>"), std::to_string(Step));
        std::string Current = Unescaped(Between(Between(Dom, "<li class=\"current\">", "</li>"), "\">", "</a>"));
        EXPECT_EQ(Current, Step == 0 ? "" : Lines[Step - 1]);
        oracle::PageState State = oracle::ApplyScenes(Parsed, Step);
        std::vector<std::vector<std::string>> Expected;
        for (std::size_t V = 0; V < State.D.size(); ++V) Expected.push_back(oracle::TableRow(std::string(P.Row->Name), State, V));
        EXPECT_EQ(TableRows(Dom), Expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, BrowserPage,
    testing::Values(PageRun{"netdump", &Netdump, "example"}, PageRun{"heappaths", &Heappaths, "example"},
        PageRun{"levelwalk", &Levelwalk, "example"}, PageRun{"relaxpaths", &Relaxpaths, "example"},
        PageRun{"timewalk", &Timewalk, "example"}, PageRun{"negative_cycle", &Relaxpaths, "3 3 1 1 0 1 1 1 2 -3 2 1 1 0"},
        PageRun{"undirected_timewalk", &Timewalk, "4 3 0 0 0 1 1 2 0 2"}),
    [](const testing::TestParamInfo<PageRun>& Info) { return std::string(Info.param.Name); });

} // namespace
} // namespace graphs::test
