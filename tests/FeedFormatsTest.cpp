// graphfeed's formats beyond the edge list, DIMACS and Matrix Market tests of GraphFeedTest.cpp:
// DOT, GraphML, GML, Pajek and course files from the fixtures in tests/feed, named vertices, the
// kind of graph the options ask for, and a bad file of every format with its message.
#include "FeedRun.hpp"
#include "Programs.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace graphs::test {
namespace {

struct FixtureCase {
    std::string_view Name;
    std::string_view File; // in tests/feed
    std::vector<std::string_view> Options;
    std::string Dialogue;
    std::string Err;
    std::string Map; // the --map file, when not empty
};

void PrintTo(const FixtureCase& C, std::ostream* Out)
{
    *Out << C.File;
    for (const std::string_view Option : C.Options) *Out << ' ' << Option;
}

bool Built(std::string_view File)
{
    if (File.ends_with(".dot")) return GRAPHS_HAVE_CGRAPH != 0;
    if (File.ends_with(".graphml") || File.ends_with(".gml") || File.ends_with(".net")) return GRAPHS_HAVE_IGRAPH != 0;
    return true;
}

class FeedFixture : public ::testing::TestWithParam<FixtureCase> {};

// The dialogue edge by edge, the map, and netdump taking every answer without a message.
TEST_P(FeedFixture, GivesTheDialogueEdgeByEdge)
{
    const FixtureCase& C = GetParam();
    if (!Built(C.File)) GTEST_SKIP() << "this graphfeed was built without the library that reads " << C.File;
    const std::string Path = Fixture(C.File);
    const std::string Map = ::testing::TempDir() + "graphfeed-fixture-map-" + std::string(C.Name) + ".txt";
    const std::string MapOption = "--map=" + Map;
    std::vector<std::string_view> Args{Path};
    Args.insert(Args.end(), C.Options.begin(), C.Options.end());
    if (!C.Map.empty()) Args.push_back(MapOption);
    const FeedRun Got = Feed(Args);
    EXPECT_EQ(Got.Status, 0);
    EXPECT_EQ(Got.Out, C.Dialogue);
    EXPECT_EQ(Got.Err, C.Err);
    if (!C.Map.empty()) {
        EXPECT_EQ(ReadFile(Map), C.Map);
    }

    const Transcript Built = RunOnText(*FindProgram("netdump"), Got.Out);
    EXPECT_EQ(Built.Status, 0);
    EXPECT_EQ(Built.Err, "");
}

// chain.dot: start (0) named in a node statement first, then the chain a (1) -> b (2) -> c (3),
// x (4) and y (5) -> c, the cluster's c -> a, the repeat a -> b, and start -> x.
const FixtureCase DotChain{"DotChain", "chain.dot", {}, "6\n6\n1\n0\n1 2\n2 3\n4 3\n5 3\n3 1\n0 4\n",
                           "graphfeed: left out 1 repeated edge\n", "0 start\n1 a\n2 b\n3 c\n4 x\n5 y\n"};
// Read as undirected, no pair repeats but the a -> b written twice.
const FixtureCase DotChainUndirected{"DotChainUndirected", "chain.dot", {"--undirected"},
                                     "6\n6\n0\n0\n1 2\n2 3\n4 3\n5 3\n3 1\n0 4\n",
                                     RenumberNote(5, "the file names them") + "graphfeed: left out 1 repeated edge\n", ""};
// roads.dot: New York (0) -- Boston (1) 4, Boston -- Albany (2) 1 (the edge default), New York --
// Albany -- Montreal (3) 7 (the chain's attribute on both), the loop and the reverse left out.
const FixtureCase DotRoads{"DotRoads", "roads.dot", {"--source", "New York"}, "4\n4\n0\n1\n0 1 4\n1 2 1\n0 2 7\n2 3 7\n0\n",
                           "graphfeed: left out 1 repeated edge and 1 undirected self-loop\n",
                           "0 New York\n1 Boston\n2 Albany\n3 Montreal\n"};
// Directed, each edge as it was written: the loop is kept, and Montreal -> Albany is an arc.
const FixtureCase DotRoadsDirected{"DotRoadsDirected", "roads.dot", {"--directed"},
                                   "4\n6\n1\n1\n0 1 4\n1 2 1\n0 2 7\n2 3 7\n2 2 1\n3 2 2\n",
                                   RenumberNote(3, "the file names them"), ""};
// Both ways: every edge as its two arcs, the loop once; Montreal -- Albany repeats both arcs.
const FixtureCase DotRoadsBothWays{"DotRoadsBothWays", "roads.dot", {"--both-ways"},
                                   "4\n9\n1\n1\n0 1 4\n1 0 4\n1 2 1\n2 1 1\n0 2 7\n2 0 7\n2 3 7\n3 2 7\n2 2 1\n",
                                   RenumberNote(3, "the file names them") + "graphfeed: left out 2 repeated edges\n", ""};
// labels.dot, as heappaths --dot writes a picture: the weights are the labels (blanks around
// them keep a label clear of another in the drawing).
const FixtureCase DotLabels{"DotLabels", "labels.dot", {"--source", "V0"}, "3\n3\n1\n1\n0 1 4\n0 2 1\n2 1 -2\n0\n", "", ""};
const FixtureCase DotLabelsUnweighted{"DotLabelsUnweighted", "labels.dot", {"--unweighted"}, "3\n3\n1\n0\n0 1\n0 2\n2 1\n", "", ""};

// friends.graphml: Ann (0), Bo (1), Cy Young (2), Dee (3, on no edge); undirected edges low end
// first; 3.0 and 1e1 are whole; the last edge repeats the first.
const FixtureCase GraphmlFriends{"GraphmlFriends", "friends.graphml", {}, "4\n3\n0\n1\n0 1 3\n0 2 1\n1 2 10\n",
                                 "graphfeed: left out 1 repeated edge\n", "0 Ann\n1 Bo\n2 Cy Young\n3 Dee\n"};
const FixtureCase GraphmlFriendsScaled{"GraphmlFriendsScaled", "friends.graphml", {"--scale=10", "--source", "Dee"},
                                       "4\n3\n0\n1\n0 1 30\n0 2 10\n1 2 100\n3\n",
                                       RenumberNote(3, "the file names them") + "graphfeed: left out 1 repeated edge\n", ""};
// flow.graphml: directed, the weights under another name; yEd's drawing key is a note; the ids
// n0, n1, ... number the vertices as graphfeed does, so nothing is renumbered.
const FixtureCase GraphmlFlow{"GraphmlFlow", "flow.graphml", {},
                              "4\n4\n1\n0\n0 1\n1 2\n2 0\n0 2\n",
                              Fixture("flow.graphml") + ": note: ignoring <key id=\"d6\"> because of a missing 'attr.type' attribute\n",
                              "0 n0\n1 n1\n2 n2\n3 n3\n"};
const FixtureCase GraphmlFlowCost{"GraphmlFlowCost", "flow.graphml", {"--weight-attr=cost", "--source", "n0"},
                                  "4\n4\n1\n1\n0 1 2\n1 2 5\n2 0 1\n0 2 4\n0\n",
                                  Fixture("flow.graphml") + ": note: ignoring <key id=\"d6\"> because of a missing 'attr.type' attribute\n",
                                  ""};

// nx-cities.graphml, as NetworkX writes a graph whose weights are whole on some edges and real
// on others: two keys named weight, one long, one double, which are one attribute.
const FixtureCase GraphmlNetworkx{"GraphmlNetworkx", "nx-cities.graphml", {"--scale=10"}, "4\n5\n0\n1\n0 1 30\n0 2 70\n0 3 90\n1 2 25\n2 3 40\n", "",
                                  "0 Z\xc3\xbcrich\n1 Gen\xc3\xa8ve\n2 Lyon\n3 Paris\n"};

// scenes.gml: the labels name the vertices, and the counts of scenes are "value", not weights.
const FixtureCase GmlScenes{"GmlScenes", "scenes.gml", {}, "4\n3\n0\n0\n0 1\n0 2\n0 3\n", "graphfeed: left out 1 repeated edge\n",
                            "0 Myriel\n1 Napoleon\n2 Mlle.Baptistine\n3 Cravatte\n"};
const FixtureCase GmlScenesValue{"GmlScenesValue", "scenes.gml", {"--weight-attr=value", "--source", "Napoleon"},
                                 "4\n3\n0\n1\n0 1 1\n0 2 8\n0 3 1\n1\n",
                                 RenumberNote(3, "the file names them") + "graphfeed: left out 1 repeated edge\n", ""};
// tasks.gml: directed, a vertex named by "name" where it has no label, the others by their ids;
// a directed loop is kept; undirected, it is left out.
const FixtureCase GmlTasks{"GmlTasks", "tasks.gml", {}, "3\n4\n1\n1\n0 1 3\n1 2 -1\n2 2 0\n0 2 7\n", "", "0 1\n1 build\n2 3\n"};
const FixtureCase GmlTasksUndirected{"GmlTasksUndirected", "tasks.gml", {"--undirected", "--source", "build"},
                                     "3\n3\n0\n1\n0 1 3\n1 2 -1\n0 2 7\n1\n",
                                     RenumberNote(2, "the file names them") + "graphfeed: left out 1 undirected self-loop\n", ""};

// nx-cities.gml, as NetworkX writes names beyond ASCII, a double quote and an ampersand: as
// character references, decoded once.
const FixtureCase GmlNetworkx{"GmlNetworkx", "nx-cities.gml", {"--scale=10", "--source", "Z\xc3\xbcrich"},
                              "4\n5\n0\n1\n0 1 30\n0 2 90\n0 3 70\n1 3 25\n2 3 40\n0\n", "",
                              "0 Z\xc3\xbcrich\n1 Gen\xc3\xa8ve\n2 Paris\n3 Lyon \"la Part-Dieu\" & Perrache\n"};

// metro.net: labelled stations, arcs with minutes, the last arc a repeat of the first.
const FixtureCase PajekMetro{"PajekMetro", "metro.net", {"--source", "Chatelet"}, "4\n4\n1\n1\n0 1 7\n1 2 4\n2 3 6\n1 0 7\n1\n",
                             "graphfeed: left out 1 repeated edge\n", "0 Gare du Nord\n1 Chatelet\n2 Bastille\n3 Nation\n"};
const FixtureCase PajekMetroUnweighted{"PajekMetroUnweighted", "metro.net", {"--unweighted"}, "4\n4\n1\n0\n0 1\n1 2\n2 3\n1 0\n",
                                       RenumberNote(3, "the file names them") + "graphfeed: left out 1 repeated edge\n", ""};
// ring.net: no labels, so the vertices are named by their numbers; *Edges is undirected.
const FixtureCase PajekRing{"PajekRing", "ring.net", {"--source", "2"}, "3\n3\n0\n0\n0 1\n1 2\n0 2\n1\n",
                            "graphfeed: left out 1 undirected self-loop\n", "0 1\n1 2\n2 3\n"};
const FixtureCase PajekRingBothWays{"PajekRingBothWays", "ring.net", {"--both-ways"}, "3\n7\n1\n0\n0 1\n1 0\n1 2\n2 1\n0 2\n2 0\n0 0\n", "", ""};

// course-fractions.txt: a course file of real weights, in thousandths.
const FixtureCase CourseFractions{"CourseFractions", "course-fractions.txt", {"--format", "course", "--scale=1000", "--source", "0"},
                                  "5\n7\n1\n1\n0 1 250\n0 2 500\n1 2 125\n1 3 1750\n2 3 375\n3 4 2000\n4 0 -500\n0\n", "",
                                  "0 0\n1 1\n2 2\n3 3\n4 4\n"};
// course-square.txt: unweighted, a blank line, a leading blank; read as undirected.
const FixtureCase CourseSquare{"CourseSquare", "course-square.txt", {"--format", "course", "--undirected"}, "4\n4\n0\n0\n0 1\n1 2\n2 3\n3 0\n", "", ""};

// names.txt: names numbered as they first appear; 7 is then the vertex of that id.
const FixtureCase EdgeListNames{"EdgeListNames", "names.txt", {"--source", "New York"}, "5\n5\n1\n0\n0 1\n1 2\n3 0\n4 1\n1 0\n3\n", "",
                                "0 Napoleon\n1 Myriel\n2 Mlle.Baptistine\n3 New York\n4 7\n"};
const FixtureCase EdgeListNamesUndirected{"EdgeListNamesUndirected", "names.txt", {"--undirected", "--source", "7"},
                                          "5\n4\n0\n0\n0 1\n1 2\n3 0\n4 1\n4\n",
                                          RenumberNote(4, "line 2 names one ('Napoleon')") + "graphfeed: left out 1 repeated edge\n", ""};

INSTANTIATE_TEST_SUITE_P(Fixtures, FeedFixture,
                         ::testing::Values(DotChain, DotChainUndirected, DotRoads, DotRoadsDirected, DotRoadsBothWays, DotLabels,
                                           DotLabelsUnweighted, GraphmlFriends, GraphmlFriendsScaled, GraphmlFlow, GraphmlFlowCost,
                                           GraphmlNetworkx, GmlScenes, GmlScenesValue, GmlTasks, GmlTasksUndirected, GmlNetworkx, PajekMetro,
                                           PajekMetroUnweighted, PajekRing, PajekRingBothWays, CourseFractions, CourseSquare,
                                           EdgeListNames, EdgeListNamesUndirected),
                         [](const ::testing::TestParamInfo<FixtureCase>& Info) { return std::string(Info.param.Name); });

// nx-karate.net, as NetworkX writes the karate club: each vertex's club after its coordinates,
// its labels 0 to 33, which are the vertices' numbers, every edge with its weight.
TEST(FeedNetworkxFixtures, PajekWithVertexAttributes)
{
    if (!GRAPHS_HAVE_IGRAPH) GTEST_SKIP() << "this graphfeed was built without Pajek";
    const FeedRun Got = Feed({Fixture("nx-karate.net"), "--source", "33"});
    EXPECT_EQ(Got.Status, 0);
    EXPECT_EQ(Got.Err, "");
    EXPECT_TRUE(Got.Out.starts_with("34\n78\n0\n1\n0 1 4\n0 2 5\n")) << Got.Out;
    EXPECT_TRUE(Got.Out.ends_with("\n31 33 4\n32 33 5\n33\n")) << Got.Out;
    const Transcript Walked = RunOnText(*FindProgram("levelwalk"), Got.Out);
    EXPECT_EQ(Walked.Status, 0);
    EXPECT_EQ(Walked.Err, "");
}

// ---- named vertices in an edge list --------------------------------------------------------------

// The first name numbers every vertex anew, exactly as --relabel would have from the start: the
// ends of the edges kept, the repeats' and the left-out loops' where they stood.
TEST(FeedNames, TheFirstNameNumbersAsRelabelWould)
{
    const std::vector<std::string_view> Inputs = {
        "5 3\n3 5\n9 x\n",
        "5 3\n8 8\n9 x\n",
        "8 8\n8 8\n2 2\nx 1\n",
        "7 7\n1 0\n0 1\n\"4\" y\n5 6\n",
        "10 20\n30 40\n20 10\n50 50\n60 61\n61 60\nname 10\n",
        "a b\n1 2\n",
        "0 1 4\n1 2 5\nx 0 1\n",
    };
    for (const std::string_view Input : Inputs)
        for (const bool Undirected : {false, true}) {
            std::vector<std::string_view> Args;
            if (Undirected) Args.push_back("--undirected");
            const FeedRun Named = Feed(Args, Input);
            Args.push_back("--relabel");
            const FeedRun Relabelled = Feed(Args, Input);
            EXPECT_EQ(Named.Status, 0) << Input << Named.Err;
            EXPECT_EQ(Named.Out, Relabelled.Out) << Input << (Undirected ? " undirected" : "");
            // Both say that the numbers are new, each with its own reason.
            const std::size_t Since = Named.Err.find(", since line ");
            const std::size_t Said = Named.Err.find("; --map=FILE");
            ASSERT_TRUE(Since != std::string::npos && Said != std::string::npos) << Named.Err;
            EXPECT_EQ(Named.Err.substr(0, Since) + ", since --relabel asks so" + Named.Err.substr(Said), Relabelled.Err) << Input;
        }
}

TEST(FeedNames, QuotesNamesAndTheirLimits)
{
    struct Case {
        std::vector<std::string_view> Args;
        std::string Input;
        std::string Out; // empty: the message follows, with status 1
        std::string Err;
    };
    const Case Cases[] = {
        {{}, "\"New York\"\t\"Los Angeles\" 3\n\"New York\" Boston 1\n", "3\n2\n1\n1\n0 1 3\n0 2 1\n",
         RenumberNote(2, "line 1 names one ('New York')")},
        {{"--source", "Los Angeles"}, "\"New York\" \"Los Angeles\"\n", "2\n1\n1\n0\n0 1\n1\n",
         RenumberNote(1, "line 1 names one ('New York')")},
        {{}, "\"7\" 007\n", "8\n1\n1\n0\n7 7\n", ""},
        // A name in UTF-8 is said as it is written.
        {{}, "0 1\ncaf\xc3\xa9 th\xc3\xa9\n", "4\n2\n1\n0\n0 1\n2 3\n", RenumberNote(3, "line 2 names one ('caf\xc3\xa9')")},
        {{"--source", "Z\xc3\xbcrich"}, "a b\n", "", "graphfeed: --source Z\xc3\xbcrich is not a vertex of the graph: no edge has it\n"},
        {{}, "a \"b\n", "", "(standard input):1: a name in double quotes without its closing quote\n"},
        {{}, "a \"b\"c\n", "", "(standard input):1: a closing double quote must be followed by a blank or the end of the line\n"},
        {{}, "a \"\"\n", "", "(standard input):1: an empty name in double quotes\n"},
        {{}, "a b\x7f\n", "", "(standard input):1: the name 'b\\x7f' holds a control character\n"},
        {{}, "a -b\n", "", "(standard input):1: vertex '-b' is not a whole number\n"},
        {{"--source", "z"}, "a b\n", "", "graphfeed: --source z is not a vertex of the graph: no edge has it\n"},
        {{"--source", "z"}, "0 1\n", "", "graphfeed: --source z is not a vertex of the graph: its vertices are 0 to 1\n"},
    };
    for (const Case& C : Cases) {
        const FeedRun Got = Feed(C.Args, C.Input);
        EXPECT_EQ(Got.Status, C.Out.empty() ? 1 : 0) << C.Input;
        EXPECT_EQ(Got.Out, C.Out) << C.Input;
        EXPECT_EQ(Got.Err, C.Err) << C.Input;
    }
}

// ---- bad files ---------------------------------------------------------------------------------

struct BadFile {
    std::string_view Format;
    std::vector<std::string_view> Options;
    std::string Input;
    std::string Message; // after "(standard input)"
};

// A bad file of every format: one line on standard error, with the line where the library names
// one, nothing on standard output, status 1. The libraries' own words are reworded, never shown
// as they print them.
TEST(FeedBadFiles, OfEveryFormatGetTheirMessage)
{
    const std::vector<BadFile> Cases = {
        {"course", {}, "3 2\n", ":1: the first line must be the vertex count alone"},
        {"course", {}, "3\n", ":1: no edge count: the second line of a course file is the edge count"},
        {"course", {}, "3\n1 2\n", ":2: the second line must be the edge count alone"},
        {"course", {}, "3\n-1\n", ":2: the edge count '-1' is not a count from 0 to 18446744073709551615"},
        {"course", {}, "3\n1\n0 3\n", ":3: vertex 3 is beyond the 3 vertices declared on line 1"},
        {"course", {}, "3\n1\n0\n", ":3: an edge is 'v w' or 'v w weight'"},
        {"course", {}, "3\n2\n0 1\n", ":3: 2 edges declared on line 2, 1 found"},
        {"course", {}, "3\n1\n0 1\n1 2\n", ":4: more edges than the 1 declared on line 2"},
        {"course", {}, "3\n2\n0 1 5\n1 2\n", ":4: no weight, but the edge on line 3 has one (--unweighted leaves every weight out)"},
        {"dot", {}, "digraph {\n a -> b\n b -> ;\n}\n", ":3: syntax error near ';'"},
        {"dot", {}, "digraph {\n a -- b\n}\n", ":2: syntax error near '--'"},
        {"dot", {}, "digraph {\n a -> \"b\n}\n", ":2: syntax error scanning a quoted string (missing endquote? longer than 16384?)"},
        {"dot", {}, "digraph { a -> 1a }\n", ":1: syntax ambiguity - badly delimited number '1a' splits into two tokens"},
        {"dot", {}, "digraph { a -> \x01 }", ":1: syntax error near '\\x01'"},
        {"dot", {}, "/* only a comment */", ":1: no graph: a DOT file holds 'digraph { ... }' or 'graph { ... }'"},
        {"dot", {}, "digraph { a -> b }\ngraph { c -- d }\n", ": more than one graph: graphfeed reads a file of one"},
        {"dot", {}, "digraph { a -> b [weight=2]; b -> c }\n",
         ": edge 2 (b -> c) has no weight, but edge 1 (a -> b) has one (--unweighted leaves every weight out; --weight-attr=NAME takes "
         "them from another attribute)"},
        {"dot", {"--weighted"}, "digraph { a -> b }\n", ": edge 1 (a -> b) has no weight, and --weighted asks for one on every edge"},
        {"dot", {}, "graph { a -- b [weight=x] }\n", ": edge 1 (a -- b): weight 'x' is not a number"},
        {"dot", {}, "graph { a -- b [weight=0.5] }\n",
         ": edge 1 (a -- b): weight 0.5 is not a whole number (--scale=K takes every weight times K, rounded)"},
        {"dot", {"--source", "c"}, "graph { a -- b }\n", ""},
        {"graphml", {}, "<graphml>\n<graph>\n<node id=\"a\"/>\n<edge source=\"a\" target=\"b\">\n</graph>",
         ":5: opening and ending tag mismatch: edge line 4 and graph"},
        {"graphml", {}, "<?xml version=\"1.0\"?>\n<graphml><graph><node id=\"\xff\"/></graph></graphml>",
         ":2: input is not proper UTF-8, indicate encoding !"},
        {"graphml", {}, "<graphml><key id=\"w\" for=\"edge\" attr.name=\"weight\" attr.type=\"boolean\"/><graph><node id=\"a\"/>"
                        "<edge source=\"a\" target=\"a\"><data key=\"w\">true</data></edge></graph></graphml>",
         ": the edge attribute 'weight' holds true or false, not weights"},
        {"gml", {}, "graph [ node [ id 1 ] edge [ source 1 target 2 ] ]", ":1: unknown target node id found in an edge"},
        {"gml", {}, "graph [\n node [ id 1 \n edge [ source 1 target 2 ] ]", ":3: syntax error, unexpected end of file, expecting keyword or ]"},
        {"gml", {}, "# a comment alone\n", ": no 'graph' object"},
        {"gml", {}, "graph [ node [ id 1 ] node [ id 2 ] edge [ source 1 target 2 weight 1.5 ] ]",
         ": edge 1 (1 -- 2): weight 1.5 is not a whole number (--scale=K takes every weight times K, rounded)"},
        {"pajek", {}, "*Vertices 2\n1 2\n3 1\n", ": invalid vertex id (3). The number of vertices is 2"},
        {"pajek", {}, "% a comment alone\n", ":1: syntax error, unexpected end of line, expecting *vertices line"},
        {"pajek", {}, "*Vertices 2\n*Arcs\n1 3\n", ": out-of-range vertex IDs when adding edges"},
    };
    for (const BadFile& B : Cases) {
        if (!Built(std::string(".") + std::string(B.Format == "pajek" ? "net" : B.Format))) continue;
        std::vector<std::string_view> Args{"--format", B.Format};
        Args.insert(Args.end(), B.Options.begin(), B.Options.end());
        const FeedRun Got = Feed(Args, B.Input);
        EXPECT_EQ(Got.Status, 1) << B.Input;
        EXPECT_EQ(Got.Out, "") << B.Input;
        if (B.Message.empty()) // the --source case
            EXPECT_EQ(Got.Err, "graphfeed: --source c is not a vertex of the graph: no vertex has that name\n");
        else
            EXPECT_EQ(Got.Err, "(standard input)" + B.Message + "\n") << B.Input;
    }
}

// cgraph keeps what it has read ahead across reads, process-wide: every file must start afresh,
// whatever the one before it held or where it failed.
TEST(FeedBadFiles, EachDotFileIsReadAfresh)
{
    if (!GRAPHS_HAVE_CGRAPH) GTEST_SKIP() << "this graphfeed was built without DOT";
    const std::string_view Files[] = {
        "digraph { a -> b }\ndigraph { c -> d }\n", "graph { x -- y }", "digraph {\n a -> ;\n z -> w }", "graph { p -- q }",
        "graph { p -- q } junk", "digraph {\n\n\n s -> t }", "digraphph\" x: { a -> b }", "graph { u -- v }",
    };
    const std::string Want[] = {
        "(standard input): more than one graph: graphfeed reads a file of one\n", "",
        "(standard input):2: syntax error near ';'\n", "", "(standard input):1: syntax error near 'junk'\n", "",
        "(standard input):1: syntax error near 'digraphph'\n", "",
    };
    const std::string Out[] = {"", "2\n1\n0\n0\n0 1\n", "", "2\n1\n0\n0\n0 1\n", "", "2\n1\n1\n0\n0 1\n", "", "2\n1\n0\n0\n0 1\n"};
    for (int Round = 0; Round < 2; ++Round)
        for (std::size_t K = 0; K < std::size(Files); ++K) {
            const FeedRun Got = Feed({"--format", "dot", "--map=/dev/null"}, Files[K]);
            EXPECT_EQ(Got.Err, Want[K]) << Files[K];
            EXPECT_EQ(Got.Out, Out[K]) << Files[K];
        }
}

TEST(FeedBadFiles, ASourceNameThatSeveralVerticesShare)
{
    if (!GRAPHS_HAVE_IGRAPH) GTEST_SKIP() << "this graphfeed was built without GML";
    const FeedRun Got = Feed({"--format", "gml", "--source", "A"},
                             "graph [ node [ id 1 label \"A\" ] node [ id 2 label \"A\" ] edge [ source 1 target 2 ] ]");
    EXPECT_EQ(Got.Status, 1);
    EXPECT_EQ(Got.Err, "graphfeed: --source A is not a vertex of the graph: 2 vertices have that name\n");
    // Without --source the two are two vertices, named alike in the map.
    EXPECT_EQ(Feed({"--format", "gml"}, "graph [ node [ id 1 label \"A\" ] node [ id 2 label \"A\" ] edge [ source 1 target 2 ] ]").Out,
              "2\n1\n0\n0\n0 1\n");
}

// A graphfeed built without a library says so for each of its formats, and reads the others.
TEST(FeedBadFiles, AFormatWithoutItsLibraryIsNamed)
{
    struct Left {
        std::string_view Format;
        bool Built;
        std::string Message;
    };
    const Left Formats[] = {
        {"dot", GRAPHS_HAVE_CGRAPH != 0, "DOT: Graphviz's cgraph library (Debian: libgraphviz-dev) was not found when it was built"},
        {"graphml", GRAPHS_HAVE_IGRAPH != 0, "GraphML: the igraph library (Debian: libigraph-dev) was not found when it was built"},
        {"gml", GRAPHS_HAVE_IGRAPH != 0, "GML: the igraph library (Debian: libigraph-dev) was not found when it was built"},
        {"pajek", GRAPHS_HAVE_IGRAPH != 0, "Pajek: the igraph library (Debian: libigraph-dev) was not found when it was built"},
    };
    for (const Left& L : Formats) {
        const FeedRun Got = Feed({"--format", L.Format}, "");
        if (L.Built) {
            EXPECT_EQ(Got.Err.find("built without"), std::string::npos) << L.Format;
            continue;
        }
        EXPECT_EQ(Got.Status, 2);
        EXPECT_EQ(Got.Out, "");
        EXPECT_EQ(Got.Err, "graphfeed: this graphfeed was built without " + L.Message + "\n");
    }
    // And a gzip-compressed file, which zlib unpacks.
    const FeedRun Packed = Feed({}, std::string("\x1f\x8b\x08\x00", 4));
    EXPECT_EQ(Packed.Out, "");
    if (GRAPHS_HAVE_ZLIB) {
        EXPECT_EQ(Packed.Status, 1);
        EXPECT_EQ(Packed.Err, "(standard input): the compressed data ends before its end: the file was cut short\n");
    } else {
        EXPECT_EQ(Packed.Status, 2);
        EXPECT_EQ(Packed.Err, "graphfeed: this graphfeed was built without gzip: zlib (Debian: zlib1g-dev) was not found when it was built\n");
    }
}

TEST(FeedOptions, ForTheFormatsThatTakeThem)
{
    struct BadOption {
        std::vector<std::string_view> Args;
        std::string Problem;
    };
    const BadOption Cases[] = {
        {{"--weight-attr=cost"}, "--weight-attr applies to DOT, GraphML, GML and Pajek files only"},
        {{"--format", "course", "--weight-attr=cost"}, "--weight-attr applies to DOT, GraphML, GML and Pajek files only"},
        {{"--weight-attr="}, "--weight-attr takes the name of an edge attribute"},
        {{"--both-ways", "--undirected"}, "--both-ways and --undirected cannot go together"},
        {{"--format", "course", "--base", "1"}, "--base applies to edge lists only"},
        {{"g.dot", "--base", "1"}, "--base applies to edge lists only"},
        {{"--format", "course", "--source", "x"}, "--source takes a vertex number, not 'x'"},
    };
    for (const BadOption& B : Cases) {
        const FeedRun Got = Feed(B.Args, "0 1\n");
        EXPECT_EQ(Got.Status, 2) << B.Problem;
        EXPECT_EQ(Got.Err, "graphfeed: " + B.Problem + "\nTry 'graphfeed --help'.\n");
    }
    // --format says the format of a file whose content has no mark of its own, and one that
    // contradicts the content is refused.
    if (GRAPHS_HAVE_CGRAPH) {
        EXPECT_EQ(Feed({"--format", "dot", "-"}, "digraph { a -> b }").Out, "2\n1\n1\n0\n0 1\n");
        EXPECT_EQ(Feed({Fixture("labels.dot"), "--format", "edges"}).Err,
                  Fixture("labels.dot") + ":1: the file is DOT (digraph), but --format says edges (--format dot reads it)\n");
    }
}

} // namespace
} // namespace graphs::test
