// The page of a run (--html) and the JSON trace (--trace-format=json): the JSON lines carry the
// values of the text lines, one object a line, on every trace case and recorded run; the page
// holds its picture with the ids the script needs, its data and its script, and nothing from
// elsewhere; and the ways a page is refused: no dot, a graph beyond a page, a dot that fails.
#include "CaseFiles.hpp"
#include "watch/DotLayout.hpp"
#include "Oracle.hpp"
#include "watch/PageData.hpp"
#include "Programs.hpp"
#include "ScratchFolder.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <sys/stat.h>

namespace graphs::test {

namespace {

namespace fs = std::filesystem;

// Every run recorded: the trace cases and the transcript cases.
std::vector<fs::path> RecordedRuns()
{
    // The trace cases come first and the transcript cases after them, in one list, so a test that
    // walks it needs a single loop.
    std::vector<fs::path> All = CaseFiles(TRACE_DIR);
    for (const fs::path& Path : CaseFiles(TRANSCRIPT_DIR)) All.push_back(Path);
    return All;
}

TEST(JsonTrace, EveryRecordedRunHasOneObjectForEachTextLineWithItsValues)
{
    // Both runs of a case get the same answers and differ only in the trace format, so output,
    // messages and exit status must be equal to the byte. The two trace files are then compared
    // line against object.
    ScratchFolder Folder;
    int Lines = 0;
    for (const fs::path& Path : RecordedRuns()) {
        Case C = ReadCase(Path);
        const ProgramRow* Row = FindProgram(C.Program);
        // An assertion that ends the test, since Row is dereferenced just below.
        ASSERT_NE(Row, nullptr) << Path;
        const std::string Text = Folder.File("text"), Json = Folder.File("json");
        Transcript AsText = RunOnText(*Row, {"-q", "--trace=" + Text}, C.Sections["stdin"]);
        Transcript AsJson = RunOnText(*Row, {"-q", "--trace=" + Json, "--trace-format=json"}, C.Sections["stdin"]);
        EXPECT_EQ(AsJson.Out, AsText.Out) << Path;
        EXPECT_EQ(AsJson.Err, AsText.Err) << Path;
        EXPECT_EQ(AsJson.Status, AsText.Status) << Path;
        std::string TextLines = ReadFile(Text);
        EXPECT_EQ(oracle::CheckJsonTrace(ReadFile(Json), TextLines), "") << Path;
        Lines += static_cast<int>(std::count(TextLines.begin(), TextLines.end(), '\n'));
    }
    // Guards the loop itself: with no cases found, or with empty traces, the comparisons above
    // would pass without having compared anything.
    EXPECT_GT(Lines, 400);
}

TEST(JsonTrace, NamesItsEventsAndValues)
{
    ScratchFolder Folder;
    const std::string Json = Folder.File("json");
    RunOnText(Relaxpaths, {"-q", "--trace=" + Json, "--trace-format=json"}, "3 1 1 1 1 2 -5 0");
    EXPECT_EQ(ReadFile(Json),
        "{\"event\":\"run\",\"program\":\"relaxpaths\",\"version\":\"" GRAPHS_VERSION "\",\"vertices\":3,\"directed\":true,"
        "\"weighted\":true,\"edges\":[{\"edge\":1,\"s\":1,\"des\":2,\"w\":-5}],\"source\":0}\n"
        "{\"step\":1,\"event\":\"start\",\"source\":0,\"d\":0,\"other\":2000000000,\"passes\":2,\"edges\":1}\n"
        "{\"step\":2,\"event\":\"pass\",\"pass\":1}\n"
        "{\"step\":3,\"event\":\"lower\",\"edge\":1,\"s\":1,\"des\":2,\"w\":-5,\"old\":2000000000,\"new\":1999999995,\"pass\":1,"
        "\"from\":2000000000,\"marker\":true}\n"
        "{\"step\":4,\"event\":\"passed\",\"pass\":1,\"lowered\":1}\n"
        "{\"step\":5,\"event\":\"pass\",\"pass\":2}\n"
        "{\"step\":6,\"event\":\"kept\",\"edge\":1,\"s\":1,\"des\":2,\"w\":-5,\"d\":1999999995,\"from\":2000000000,"
        "\"sum\":1999999995,\"pass\":2}\n"
        "{\"step\":7,\"event\":\"passed\",\"pass\":2,\"lowered\":0}\n"
        "{\"step\":8,\"event\":\"check\"}\n"
        "{\"step\":9,\"event\":\"check-kept\",\"edge\":1,\"s\":1,\"des\":2,\"w\":-5,\"d\":1999999995,\"from\":2000000000,"
        "\"sum\":1999999995}\n"
        "{\"step\":10,\"event\":\"check-none\",\"below-range\":false,\"below\":-2147483648}\n"
        "{\"event\":\"result\",\"program\":\"relaxpaths\",\"ending\":\"listing\",\"vertices\":[{\"v\":0,\"d\":0,\"color\":\"W\"},"
        "{\"v\":1,\"d\":2000000000,\"color\":\"W\"},{\"v\":2,\"d\":1999999995,\"color\":\"W\"}],\"tree\":[{\"v\":0,\"p\":null,"
        "\"edge\":null,\"from_source\":true},{\"v\":1,\"p\":null,\"edge\":null,\"from_source\":false},{\"v\":2,\"p\":1,"
        "\"edge\":1,\"from_source\":false}],\"cycle\":null}\n");
}

TEST(JsonTrace, AnUnknownFormatIsAUsageError)
{
    // Run without -q, so an empty Out shows that the format was refused before the first question
    // was printed.
    Transcript Run = RunOnText(Levelwalk, {"--trace", "--trace-format=xml"}, "1 0 1 0 0");
    EXPECT_EQ(Run.Status, 2);
    EXPECT_EQ(Run.Out, "");
    EXPECT_EQ(Run.Err, "levelwalk: invalid argument 'xml' for '--trace-format': text or json\nTry 'levelwalk --help'.\n");
}

// PATH set to Folder for the life of the object, and back again.
class PathFor {
public:
    explicit PathFor(const std::string& Folder)
    {
        // Copied into a string before setenv, because the pointer getenv gives may not stay valid
        // once the environment changes.
        if (const char* Old = std::getenv("PATH")) Old_ = Old;
        ::setenv("PATH", Folder.c_str(), 1);
    }
    ~PathFor() { ::setenv("PATH", Old_.c_str(), 1); }
    // Not copyable: a copy's destructor would put PATH back while the first object still needs its
    // own setting.
    PathFor(const PathFor&) = delete;
    PathFor& operator=(const PathFor&) = delete;

private:
    // PATH as it was when the object was made; the destructor writes it back.
    std::string Old_;
};

TEST(Page, WithoutDotOnPathIsRefusedBeforeTheFirstQuestion)
{
    // The scratch folder is empty and becomes the whole of PATH, so dot is not found even where
    // Graphviz is installed. Questions are not silenced here, so an empty Out means that none was
    // asked, and the page's file must not have been created.
    ScratchFolder Folder;
    const std::string Page = Folder.File("page.html");
    PathFor Empty(Folder.Path);
    Transcript Run = RunOnText(Heappaths, {"--html=" + Page}, "3 3 1 1 0 1 4 0 2 1 2 1 2 0");
    EXPECT_EQ(Run.Status, 2);
    EXPECT_EQ(Run.Out, "");
    EXPECT_EQ(Run.Err, "heappaths: --html needs Graphviz's dot, and there is no dot on PATH\n");
    EXPECT_FALSE(fs::exists(Page));
}

TEST(Page, BeyondItsSizeIsNotWrittenAndTheListingIs)
{
    ScratchFolder Folder;
    const std::string Page = Folder.File("page.html");
    // A path of MaxPageVertices + 1 vertices: small for dot, but beyond a page.
    std::int32_t N = MaxPageVertices + 1;
    // With N = 201 the text is "201 200 1 0 0 1 1 2 ... 199 200 0": directed, unweighted, source
    // V0. Its 200 edges are well under the limit of 800, so the vertex count alone is what refuses
    // the page.
    std::ostringstream Path;
    Path << N << ' ' << N - 1 << " 1 0";
    // Stops at I + 1 < N, which gives N - 1 pairs, as many as the edge count announced above; one
    // more would name a vertex that does not exist.
    for (std::int32_t I = 0; I + 1 < N; ++I) Path << ' ' << I << ' ' << I + 1;
    Path << " 0";
    const std::string Input = Path.str();
    // The run without a page is the reference: refusing the page must not alter the listing,
    // though the exit status becomes 1.
    Transcript Plain = RunOnText(Levelwalk, {"-q"}, Input);
    Transcript Paged = RunOnText(Levelwalk, {"-q", "--html=" + Page}, Input);
    EXPECT_EQ(Paged.Out, Plain.Out);
    EXPECT_EQ(Paged.Err, "\nNo page: a page shows at most 200 vertices and 800 edges; this graph has 201 and 200.\n");
    EXPECT_EQ(Paged.Status, 1);
    EXPECT_EQ(ReadFile(Page), "");
}

TEST(Page, ADotThatFailsIsReportedWithWhatItSaid)
{
    ScratchFolder Folder;
    // This dot reads its whole input before failing, so whoever writes to it does not meet a
    // closed pipe first. What remains to report is its status, 3, and its line on standard error.
    Folder.Write("dot", "#!/bin/sh\ncat >/dev/null\necho 'Error: no layout today' >&2\nexit 3\n");
    ::chmod(Folder.File("dot").c_str(), 0755);
    // The scratch folder stands first, so its dot is found before an installed one; /bin and
    // /usr/bin follow because the script itself needs cat.
    PathFor Fake(Folder.Path + ":/bin:/usr/bin");
    Transcript Run = RunOnText(Timewalk, {"-q", "--html=" + Folder.File("page.html")}, "2 1 1 0 0 1");
    // The header is 22 characters long, counting both newlines. It is written out here and the
    // rest is taken from a run without a page, so the whole listing is compared although the page
    // failed.
    EXPECT_EQ(Run.Out, "\nAll dataas follows: \n" + RunOnText(Timewalk, {"-q"}, "2 1 1 0 0 1").Out.substr(22));
    EXPECT_EQ(Run.Err, "\nNo page: dot ended with status 3: Error: no layout today\n\n");
    EXPECT_EQ(Run.Status, 1);
}

TEST(Page, HoldsThePictureWithItsIdsTheDataAndTheScriptAndNothingFromElsewhere)
{
    if (FindDot().empty()) GTEST_SKIP() << "dot (Graphviz) is not installed";
    ScratchFolder Folder;
    const std::string Page = Folder.File("page.html");
    std::string Input = ReadFile(std::string(EXAMPLES_DIR) + "/heappaths.txt");
    Transcript Run = RunOnText(Heappaths, {"-q", "--html=" + Page}, Input);
    EXPECT_EQ(Run.Status, 0) << Run.Err;
    EXPECT_EQ(Run.Out, RunOnText(Heappaths, {"-q"}, Input).Out);
    std::string Html = ReadFile(Page);
    // Vertex ids count from 0 and edge ids from 1, as in the trace, so v0 and v4, e1 and e10 probe
    // the numbering at more than one place.
    for (const char* Part : {"<!DOCTYPE html>", "<svg", "id=\"v0\"", "id=\"v4\"", "id=\"e1\"", "id=\"e10\"",
             "<script type=\"application/json\" id=\"run-data\">{\"program\":\"heappaths\"", "<table id=\"vertices\">",
             "<li><a href=\"#step=1\">start: source V0, D 0</a></li>", "id=\"step\"", "\"use strict\";"})
        EXPECT_NE(Html.find(Part), std::string::npos) << Part;
    // Nothing is loaded: no address but the SVG's own names.
    std::string Rest = Html;
    // These two are XML namespace names, which identify and are not fetched. They are erased first
    // because they contain "http:", which the next check forbids.
    for (const char* Own : {"http://www.w3.org/2000/svg", "http://www.w3.org/1999/xlink"})
        for (std::size_t At; (At = Rest.find(Own)) != std::string::npos;) Rest.erase(At, std::string_view(Own).size());
    for (const char* Remote : {"http:", "https:", "//cdn", "<link", " src="}) EXPECT_EQ(Rest.find(Remote), std::string::npos) << Remote;
    // The limit is 300 KiB, 307200 bytes, for the page with its picture, data and script together.
    EXPECT_LT(Html.size(), 300u * 1024);
}

TEST(Page, OfANegativeCycleFollowsTheReport)
{
    if (FindDot().empty()) GTEST_SKIP() << "dot (Graphviz) is not installed";
    ScratchFolder Folder;
    const std::string Page = Folder.File("page.html");
    Transcript Run = RunOnText(Relaxpaths, {"-q", "--html=" + Page}, "3 3 1 1 0 1 1 1 2 -3 2 1 1 0");
    EXPECT_EQ(Run.Status, 0);
    EXPECT_EQ(Run.Err, "\nNegative cycle in the graph!");
    std::string Html = ReadFile(Page);
    EXPECT_NE(Html.find("negative cycle: V1 -&gt; V2 -&gt; V1, weight -2"), std::string::npos);
    // The last step draws the cycle in its own colour, no edge current, and says no listing follows.
    EXPECT_NE(Html.find("{\"event\":\"cycle\",\"line\":6,\"edge\":null,\"now\":null,\"ending\":\"cycle\""), std::string::npos);
    EXPECT_NE(Html.find("\"look\":[[2,\"cycle\",false],[3,\"cycle\",false]]"), std::string::npos);
}

TEST(Page, AndEveryOtherOutputMustBeDifferentFiles)
{
    ScratchFolder Folder;
    const std::string Same = Folder.File("same");
    Transcript Run = RunOnText(Netdump, {"--dot=" + Same, "--html=" + Same}, "1 0 1 0");
    // Without dot the run is refused with the same status 2 but another message, so only the
    // status can be checked there.
    if (FindDot().empty()) {
        EXPECT_EQ(Run.Status, 2);
        return;
    }
    EXPECT_EQ(Run.Status, 2);
    EXPECT_EQ(Run.Err, "netdump: the page's file '" + Same + "' is also the picture's file\n");
}

TEST(Page, TakesItsFileOnlyAfterTheEqualsSign)
{
    ScratchFolder Folder;
    // The graph's file is the next word after a bare --html. Taking that word for the page's name
    // would overwrite the user's input, so the last check reads the file again and expects it
    // unchanged.
    const std::string Input = Folder.Write("graph.txt", "1 0 1 0 0");
    Transcript Run = RunOnText(Levelwalk, {"--html", Input}, "");
    EXPECT_EQ(Run.Status, 2);
    EXPECT_EQ(Run.Err, "levelwalk: option '--html' needs a file name after '=': --html=FILE\nTry 'levelwalk --help'.\n");
    EXPECT_EQ(ReadFile(Input), "1 0 1 0 0");
}

} // namespace
} // namespace graphs::test
