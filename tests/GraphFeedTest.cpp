#include "FeedRun.hpp"
#include "feed/GraphFeed.hpp"
#include "ProcessTest.hpp"
#include "Programs.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include <cerrno>
#include <ostream>
#include <string>
#include <vector>

namespace graphs::test {
namespace {

// ---- the examples, converted and run through every program ---------------------------------------

// What a program must list for one vertex, line by line: "V3", "D(V3) = 7", and so on.
struct Listed {
    // The distance or depth shown, Far for a vertex that was not reached. Netdump shows 0
    // throughout, and for timewalk this is the time of discovery.
    std::int32_t D;
    char Colour;         // 0: no colour line (netdump)
    std::int32_t F = 0;  // timewalk's finish time
};

// Builds the text that the listing must contain for V, up to the colour line. The leading line
// feed ties the match to the start of a line, and since the lines are searched for as one piece,
// their order is checked too.
std::string Block(std::string_view Program, std::int32_t V, const Listed& L)
{
    const std::string N = std::to_string(V);
    std::string Text = "\nV" + N + "\nD(V" + N + ") = " + std::to_string(L.D) + "\n";
    // The finish time stands between the distance and the colour, and only timewalk writes it.
    if (Program == "timewalk") Text += "F(V" + N + ") = " + std::to_string(L.F) + "\n";
    if (L.Colour != 0) Text += "Color = '" + std::string(1, L.Colour) + "'\n";
    return Text;
}

// One program's results on a converted example. Vertices must name all of them, because its size
// is also taken as the vertex count the listing may show.
struct ExpectedRun {
    std::string_view Program;
    std::vector<Listed> Vertices;   // every vertex, in order
    std::vector<std::string> Lines; // more lines the listing holds
};

// Runs Dialogue through the program: the whole dialogue accepted (no message), status 0, and
// the listing holds every vertex block as given.
void ExpectListing(const std::string& Dialogue, const ExpectedRun& Want)
{
    // Puts the program's name into every failure below, which would otherwise look alike for the
    // programs that share an example.
    SCOPED_TRACE(std::string(Want.Program));
    const ProgramRow* Run = FindProgram(Want.Program);
    // On an unknown name the assertion leaves only this function, so the caller goes on to its
    // next program.
    ASSERT_NE(Run, nullptr);
    const Transcript Got = RunOnText(*Run, Dialogue);
    EXPECT_EQ(Got.Status, 0);
    // The programs write a message for an answer they refuse, so an empty error stream shows that
    // every number of the dialogue was taken.
    EXPECT_EQ(Got.Err, "");
    for (std::size_t V = 0; V < Want.Vertices.size(); ++V) {
        const std::string Wanted = Block(Want.Program, static_cast<std::int32_t>(V), Want.Vertices[V]);
        EXPECT_NE(Got.Out.find(Wanted), std::string::npos) << "no block\n" << Wanted << "in\n" << Got.Out;
    }
    // Looks for the heading of the vertex after the last, such as "V5" alone on a line when five
    // are wanted. Neighbour lists cannot match, as their names share a line with other text.
    EXPECT_EQ(Got.Out.find("\nV" + std::to_string(Want.Vertices.size()) + "\n"), std::string::npos)
        << "more vertices than " << Want.Vertices.size();
    // Each line is searched for with a line feed on both sides, so it must match whole, down to
    // the blank at the end of "Adj(V1) =  V0  V2 ".
    for (const std::string& Line : Want.Lines)
        EXPECT_NE(Got.Out.find("\n" + Line + "\n"), std::string::npos) << "no line '" << Line << "' in\n" << Got.Out;
}

// The value that the programs list as the distance of a vertex the source does not reach.
constexpr std::int32_t Far = 2000000000;

// One example file under one set of options. Dialogue is the full output wanted: vertex count,
// edge count, directed flag, weighted flag, the edges, and the source when one is asked for.
// Summary is the whole error stream, and Runs the programs to try on the result.
struct ExampleCase {
    std::string_view Name;
    std::string_view File;
    std::vector<std::string_view> Options;
    std::string Dialogue;
    std::string Summary;
    std::vector<ExpectedRun> Runs;
};

// Names a failing case by its file and options rather than by the long dialogue.
void PrintTo(const ExampleCase& C, std::ostream* Out)
{
    *Out << C.File;
    for (const std::string_view Option : C.Options) *Out << ' ' << Option;
}

class GraphfeedExample : public ::testing::TestWithParam<ExampleCase> {};

TEST_P(GraphfeedExample, WritesTheDialogueThatEveryProgramAccepts)
{
    const ExampleCase& C = GetParam();
    const std::string Path = Example(C.File);
    // Args holds views, not copies, so Path must stay alive until Feed has returned.
    std::vector<std::string_view> Args{Path};
    Args.insert(Args.end(), C.Options.begin(), C.Options.end());
    const FeedRun Got = Feed(Args);
    EXPECT_EQ(Got.Status, 0);
    EXPECT_EQ(Got.Out, C.Dialogue);
    EXPECT_EQ(Got.Err, C.Summary);
    // The programs read what graphfeed wrote, not the wanted text, so the two sides are tested
    // together.
    for (const ExpectedRun& Run : C.Runs) ExpectListing(Got.Out, Run);

    // The same bytes whatever pieces the input comes in, and from standard input.
    const std::string Text = ReadFile(Path);
    // "-" stands for standard input, where no file name is left to tell the format by.
    std::vector<std::string_view> FromStdin{"-"};
    FromStdin.insert(FromStdin.end(), C.Options.begin(), C.Options.end());
    // The format is chosen from the file's suffix and passed by name: .gr is dimacs, .mtx is mtx,
    // and anything else is an edge list.
    const std::string Kind = C.File.ends_with(".gr") ? "dimacs" : C.File.ends_with(".mtx") ? "mtx" : "edges";
    FromStdin.insert(FromStdin.end(), {"--format", Kind});
    // One byte at a time splits every number and line end between reads, seven makes the splits
    // fall at changing places, and SIZE_MAX hands over as much as is asked for.
    for (const std::size_t Chunk : {std::size_t{1}, std::size_t{7}, SIZE_MAX}) {
        const FeedRun Piped = Feed(FromStdin, Text, Chunk);
        EXPECT_EQ(Piped.Out, C.Dialogue) << "read " << Chunk << " bytes at a time";
        EXPECT_EQ(Piped.Err, C.Summary) << "read " << Chunk << " bytes at a time";
    }
}

// feed-edges.txt: 0 -> 1 (4), 0 -> 2 (1), 2 -> 1 (2), 1 -> 3 (5), 0 -> 1 again (left out),
// 2 -> 3 (8), the self-loop 3 -> 3 (1), 3 -> 4 (3). From V0: V2 at 1, V1 at 1 + 2, V3 at 3 + 5,
// V4 at 8 + 3. Depth first from V0: V1 (2), V3 (3), its own loop passed over, V4 (4, 5), back
// out (6, 7), then V2 (8, 9), V0 finished at 10.
const ExampleCase EdgeList{
    "EdgeList",
    "feed-edges.txt",
    {"--source", "0"},
    "5\n7\n1\n1\n0 1 4\n0 2 1\n2 1 2\n1 3 5\n2 3 8\n3 3 1\n3 4 3\n0\n",
    "graphfeed: left out 1 repeated edge\n",
    {
        {"netdump", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
         {"Adj(V0) =  V1  V2 ", "Adj(V2) =  V1  V3 ", "Adj(V3) =  V3  V4 ", "Source : V3", "Weight : 1"}},
        {"heappaths", {{0, 'B'}, {3, 'B'}, {1, 'B'}, {8, 'B'}, {11, 'B'}}, {"Adj(V3) =  V3 (W = 1) V4 (W = 3)"}},
        {"levelwalk", {{0, 'B'}, {1, 'B'}, {1, 'B'}, {2, 'B'}, {3, 'B'}}, {}},
        {"relaxpaths", {{0, 'W'}, {3, 'W'}, {1, 'W'}, {8, 'W'}, {11, 'W'}}, {}},
        {"timewalk", {{1, 'B', 10}, {2, 'B', 7}, {8, 'B', 9}, {3, 'B', 6}, {4, 'B', 5}}, {}},
    },
};

// The same file read as undirected: the repeat and the self-loop are left out.
const ExampleCase EdgeListUndirected{
    "EdgeListUndirected",
    "feed-edges.txt",
    {"--undirected", "--unweighted"},
    "5\n6\n0\n0\n0 1\n0 2\n2 1\n1 3\n2 3\n3 4\n",
    "graphfeed: left out 1 repeated edge and 1 undirected self-loop\n",
    {{"netdump", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
      {"Adj(V1) =  V0  V2  V3 ", "Adj(V3) =  V1  V2  V4 ", "Weight : 0"}}},
};

// feed-road.gr: roads 1-2 (7), 1-3 (2), 3-2 (3), 2-4 (1), each both ways, the arc 1 -> 2 once
// more (left out), vertex 5 on no road; from vertex 1 (V0): V2 at 2, V1 at 2 + 3, V3 at 5 + 1.
// Depth first: V0, V1 (2), V2 (3, 4), V3 (5, 6), V1 done at 7, V0 at 8, then V4 alone (9, 10).
const ExampleCase Road{
    "Road",
    "feed-road.gr",
    {"--source", "1"},
    "5\n8\n1\n1\n0 1 7\n1 0 7\n0 2 2\n2 0 2\n2 1 3\n1 2 3\n1 3 1\n3 1 1\n0\n",
    "graphfeed: left out 1 repeated edge\n",
    {
        {"netdump", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, {"Adj(V1) =  V0  V2  V3 ", "Adj(V4) = "}},
        {"heappaths", {{0, 'B'}, {5, 'B'}, {2, 'B'}, {6, 'B'}, {Far, 'B'}}, {}},
        {"levelwalk", {{0, 'B'}, {1, 'B'}, {1, 'B'}, {2, 'B'}, {Far, 'W'}}, {}},
        {"relaxpaths", {{0, 'W'}, {5, 'W'}, {2, 'W'}, {6, 'W'}, {Far, 'W'}}, {}},
        {"timewalk", {{1, 'B', 8}, {2, 'B', 7}, {3, 'B', 4}, {5, 'B', 6}, {9, 'B', 10}}, {}},
    },
};

// Read as undirected, every road once: the arcs back are repeats of the roads written.
const ExampleCase RoadUndirected{
    "RoadUndirected",
    "feed-road.gr",
    {"--undirected", "--source", "4"},
    "5\n4\n0\n1\n0 1 7\n0 2 2\n2 1 3\n1 3 1\n3\n",
    "graphfeed: left out 5 repeated edges\n",
    {{"heappaths", {{6, 'B'}, {1, 'B'}, {4, 'B'}, {0, 'B'}, {Far, 'B'}}, {}}},
};

// feed-symmetric.mtx, undirected: 2-1 (3), 3-1 (1), 3-2 (1), 4-3 (6), 5-2 (4); the diagonal
// 4-4 and the repeat 1-3 are left out. From vertex 1 (V0): V2 at 1, V1 at 1 + 1, V4 at 2 + 4, V3
// at 1 + 6. relaxpaths relaxes each edge only the way it was entered, and no edge was entered
// from V0, so it reaches nothing. Depth first: V0, V1 (2), V2 (3), V3 (4, 5), V2 done at 6, V4
// (7, 8), V1 at 9, V0 at 10.
const ExampleCase Symmetric{
    "Symmetric",
    "feed-symmetric.mtx",
    {"--source", "1"},
    "5\n5\n0\n1\n1 0 3\n2 0 1\n2 1 1\n3 2 6\n4 1 4\n0\n",
    "graphfeed: left out 1 repeated edge and 1 undirected self-loop\n",
    {
        {"netdump", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
         {"Adj(V0) =  V1  V2 ", "Adj(V1) =  V0  V2  V4 ", "Adj(V2) =  V0  V1  V3 ", "Source : V4", "Destination : V1"}},
        {"heappaths", {{0, 'B'}, {2, 'B'}, {1, 'B'}, {7, 'B'}, {6, 'B'}}, {"Adj(V3) =  V2 (W = 6)"}},
        {"levelwalk", {{0, 'B'}, {1, 'B'}, {1, 'B'}, {2, 'B'}, {2, 'B'}}, {}},
        {"relaxpaths", {{0, 'W'}, {Far, 'W'}, {Far, 'W'}, {Far, 'W'}, {Far, 'W'}}, {}},
        {"timewalk", {{1, 'B', 10}, {2, 'B', 9}, {3, 'B', 6}, {4, 'B', 5}, {7, 'B', 8}}, {}},
    },
};

// Read as directed, a symmetric matrix holds both arcs of every entry off the diagonal: the
// diagonal entry is one arc, and both arcs of the entry 1-3 repeat those of 3-1.
const ExampleCase SymmetricDirected{
    "SymmetricDirected",
    "feed-symmetric.mtx",
    {"--directed", "--source", "5"},
    "5\n11\n1\n1\n1 0 3\n0 1 3\n2 0 1\n0 2 1\n2 1 1\n1 2 1\n3 2 6\n2 3 6\n4 1 4\n1 4 4\n3 3 2\n4\n",
    "graphfeed: left out 2 repeated edges\n",
    {{"relaxpaths", {{6, 'W'}, {4, 'W'}, {5, 'W'}, {11, 'W'}, {0, 'W'}}, {}}},
};

// The cases cover three files, each read in two ways, so that the effect of --directed,
// --undirected and --unweighted shows against the same edges.
INSTANTIATE_TEST_SUITE_P(Examples, GraphfeedExample,
                         ::testing::Values(EdgeList, EdgeListUndirected, Road, RoadUndirected, Symmetric, SymmetricDirected),
                         [](const ::testing::TestParamInfo<ExampleCase>& Info) { return std::string(Info.param.Name); });

// ---- numbering ---------------------------------------------------------------------------------

struct Conversion {
    // Args and Input go in; Dialogue and Summary are the exact standard output and standard error
    // wanted. The test of wrong sources uses the type too, with its message in Summary.
    std::vector<std::string_view> Args;
    std::string_view Input;
    std::string Dialogue;
    std::string Summary;
};

TEST(Graphfeed, NumbersAndFlagsAsTheFileAndOptionsSay)
{
    const Conversion Cases[] = {
        // The vertex count is the largest number plus one, the self-loop's vertex included.
        {{"--format", "edges"}, "0 1\n5 5\n", "6\n2\n1\n0\n0 1\n5 5\n", ""},
        {{"--undirected"}, "0 1\n5 5\n", "6\n1\n0\n0\n0 1\n", "graphfeed: left out 1 undirected self-loop\n"},
        // A directed self-loop is written once; a repeat of it is left out.
        {{}, "3 3\n3 3\n", "4\n1\n1\n0\n3 3\n", "graphfeed: left out 1 repeated edge\n"},
        // The reverse of a directed edge is another edge; of an undirected one, a repeat.
        {{}, "0 1\n1 0\n", "2\n2\n1\n0\n0 1\n1 0\n", ""},
        {{"--undirected"}, "0 1\n1 0\n1 0\n", "2\n1\n0\n0\n0 1\n", "graphfeed: left out 2 repeated edges\n"},
        // Numbered from 1: shifted down; the source in the file's numbering.
        {{"--base", "1", "--source", "3"}, "1 2\n2 3\n", "3\n2\n1\n0\n0 1\n1 2\n2\n", ""},
        // Weights: taken, dropped, and the largest and least 32-bit values.
        {{}, "0 1 -2147483648\n1 0 2147483647\n", "2\n2\n1\n1\n0 1 -2147483648\n1 0 2147483647\n", ""},
        {{"--unweighted"}, "0 1 4\n1 2\n2 0 anything\n", "3\n3\n1\n0\n0 1\n1 2\n2 0\n", ""},
        {{"--weighted"}, "0 1 4\n", "2\n1\n1\n1\n0 1 4\n", ""},
        // An empty file, or comments only: no vertices, no edges; an empty file so in every
        // format, of the kind that the options say.
        {{}, "", "0\n0\n1\n0\n", ""},
        {{"--weighted", "--undirected"}, "# nothing\n\n% here\n", "0\n0\n0\n1\n", ""},
        {{"--format", "dimacs"}, "", "0\n0\n1\n0\n", ""},
        {{"--format", "mtx", "--undirected"}, " \n\r\n", "0\n0\n0\n0\n", ""},
        {{"--format", "course", "--weighted"}, "\xef\xbb\xbf\n", "0\n0\n1\n1\n", ""},
        // Blanks, tabs, CR LF line ends, signs and leading zeros; no line feed at the end.
        {{}, "  +0\t007 \r\n\r\n\t1 2", "8\n2\n1\n0\n0 7\n1 2\n", ""},
        // The largest vertex number without --relabel, from 0 and from 1.
        {{}, "2147483646 0\n", "2147483647\n1\n1\n0\n2147483646 0\n", ""},
        {{"--base", "1"}, "2147483647 1\n", "2147483647\n1\n1\n0\n2147483646 0\n", ""},
        // --relabel: ids of any size, numbered in order of first appearance, repeats' ids too.
        {{"--relabel", "--source", "7"}, "1000000 7\n7 18446744073709551615\n1000000 7\n99 99\n",
         "4\n3\n1\n0\n0 1\n1 2\n3 3\n1\n", RenumberNote(3, "--relabel asks so") + "graphfeed: left out 1 repeated edge\n"},
        {{"--relabel", "--undirected"}, "5 5\n", "1\n0\n0\n0\n", RenumberNote(0, "--relabel asks so") + "graphfeed: left out 1 undirected self-loop\n"},
        // --relabel of ids that are already 0, 1, ... in order changes nothing, and says nothing.
        {{"--relabel"}, "0 1\n1 2\n", "3\n2\n1\n0\n0 1\n1 2\n", ""},
        // DIMACS: the declared count stands; --unweighted drops the lengths.
        {{"--format", "dimacs", "--unweighted"}, "p sp 9 2\na 1 2 5\na 2 1 -5\n", "9\n2\n1\n0\n0 1\n1 0\n", ""},
        {{"--format", "dimacs", "--relabel"}, "p sp 9 1\na 9 4 5\n", "2\n1\n1\n1\n0 1 5\n", RenumberNote(1, "--relabel asks so")},
        {{"--format", "dimacs"}, "p sp 0 0\n", "0\n0\n1\n1\n", ""},
        // Matrix Market: pattern means unweighted, general directed; words of the banner in any case.
        {{"--format", "mtx"}, "%%MatrixMarket matrix coordinate pattern general\n3 3 2\n1 3\n3 1\n",
         "3\n2\n1\n0\n0 2\n2 0\n", ""},
        {{"--format", "mtx", "--undirected"}, "%%matrixmarket MATRIX Coordinate Integer General\n2 2 2\n1 2 8\n2 1 9\n",
         "2\n1\n0\n1\n0 1 8\n", "graphfeed: left out 1 repeated edge\n"},
        {{"--format", "mtx", "--unweighted"}, "%%MatrixMarket matrix coordinate real symmetric\n%\n\n2 2 1\n% x\n2 1 0.5\n",
         "2\n1\n0\n0\n1 0\n", ""},
        // One weight rule for every format: an integer matrix's 2.0 is 2.
        {{"--format", "mtx"}, "%%MatrixMarket matrix coordinate integer general\n3 3 1\n1 2 2.0\n", "3\n1\n1\n1\n0 1 2\n", ""},
    };
    for (const Conversion& C : Cases) {
        const FeedRun Got = Feed(C.Args, C.Input);
        EXPECT_EQ(Got.Status, 0) << C.Input;
        EXPECT_EQ(Got.Out, C.Dialogue) << C.Input;
        EXPECT_EQ(Got.Err, C.Summary) << C.Input;
    }
}

TEST(Graphfeed, TakesARealValueOnlyWhenItIsAWholeNumber)
{
    // Exactly one of Written and Message is filled, and an empty Message marks a value that must
    // be accepted.
    struct Value {
        std::string_view Text;
        std::string Written; // the weight written, or empty for the message that follows
        std::string Message;
    };
    // The values are judged by their digits, not as doubles: 2.0000000000000000001 would be 2 in a
    // double but is refused as a fraction. A zero stays zero under any exponent, while
    // 1e-99999999999999999999 is small but not zero and so is not whole.
    // 00000000000000000000012.50e1 is 12.5 times 10, written 125.
    const Value Cases[] = {
        {"3", "3", ""},
        {"3.", "3", ""},
        {"3.000", "3", ""},
        {"30e-1", "3", ""},
        {"0.3E1", "3", ""},
        {"-2.0e+0", "-2", ""},
        {"+7", "7", ""},
        {"-0.0", "0", ""},
        {"0e999999999999999999999", "0", ""},
        {"00000000000000000000012.50e1", "125", ""},
        {"2147483647", "2147483647", ""},
        {"2.147483647e9", "2147483647", ""},
        {"-2147483648.000", "-2147483648", ""},
        {"0.5", "", "value 0.5 is not a whole number (--scale=K takes every weight times K, rounded)"},
        {"2.0000000000000000001", "", "value 2.0000000000000000001 is not a whole number (--scale=K takes every weight times K, rounded)"},
        {"1e-99999999999999999999", "", "value 1e-99999999999999999999 is not a whole number (--scale=K takes every weight times K, rounded)"},
        {"2147483648", "", "value 2147483648 does not fit in 32 bits"},
        {"-2147483649", "", "value -2147483649 does not fit in 32 bits"},
        {"1e10", "", "value 1e10 does not fit in 32 bits"},
        {"1e99999999999999999999", "", "value 1e99999999999999999999 does not fit in 32 bits"},
        {"1e", "", "value '1e' is not a number"},
        {".", "", "value '.' is not a number"},
        {"1.2.3", "", "value '1.2.3' is not a number"},
        {"nan", "", "value 'nan' is not a number"},
        {"0x10", "", "value '0x10' is not a number"},
    };
    for (const Value& V : Cases) {
        const std::string Input = "%%MatrixMarket matrix coordinate real general\n1 1 1\n1 1 " + std::string(V.Text) + "\n";
        const FeedRun Got = Feed({"--format", "mtx"}, Input);
        if (V.Message.empty()) {
            EXPECT_EQ(Got.Status, 0) << V.Text;
            // One vertex, one edge, directed and weighted, then the diagonal entry as a self-loop
            // of vertex 0.
            EXPECT_EQ(Got.Out, "1\n1\n1\n1\n0 0 " + V.Written + "\n") << V.Text;
            EXPECT_EQ(Got.Err, "");
        } else {
            EXPECT_EQ(Got.Status, 1) << V.Text;
            EXPECT_EQ(Got.Out, "");
            EXPECT_EQ(Got.Err, "(standard input):3: " + V.Message + "\n");
        }
    }
}

TEST(Graphfeed, LinesAcrossReadBlocksAndLongCommentLines)
{
    // Enough edges that lines straddle the read blocks, and a comment line longer than a block.
    std::string Input = "# ";
    // One and a half blocks of 'x': the comment cannot fit in one block, and it must be passed
    // over without the length limit that holds for other lines.
    Input.append(ReadBlock + ReadBlock / 2, 'x').append("\n");
    std::string Want;
    // The lines come to more than two read blocks, so some lie across a block's end. Their lengths
    // differ, which keeps the breaks from falling at the same place in each.
    constexpr int Edges = 150000;
    for (int I = 0; I < Edges; ++I) {
        // The weights run from -500 to 499, so signs are cut by block ends as well. The numbers
        // start at 0 and no edge repeats, so each line must come out as it went in and serves for
        // both texts.
        const std::string Line = std::to_string(I) + " " + std::to_string(I + 1) + " " + std::to_string(I % 1000 - 500);
        Input += Line + "\n";
        Want += Line + "\n";
    }
    // A comment at the very end without a line feed must not count as an edge or as a broken line.
    Input.append("#").append(ReadBlock, 'y'); // the last line, long, without a line feed
    const FeedRun Got = Feed({}, Input);
    EXPECT_EQ(Got.Status, 0);
    EXPECT_EQ(Got.Err, "");
    EXPECT_EQ(Got.Out, std::to_string(Edges + 1) + "\n" + std::to_string(Edges) + "\n1\n1\n" + Want);

    // An edge line, unlike a comment, has to fit. The first line is good, yet nothing of it is
    // written.
    const FeedRun Long = Feed({}, std::string("0 1\n0 ").append(ReadBlock, '1').append("\n"));
    EXPECT_EQ(Long.Status, 1);
    EXPECT_EQ(Long.Out, "");
    EXPECT_EQ(Long.Err, "(standard input):2: the line is longer than 1048575 bytes\n");
    // A line of exactly that many bytes before its line feed is read; one more byte is not.
    std::string AtLimit = "0 1";
    // "0 1" takes 3 bytes and blanks fill the rest, up to ReadBlock - 1 = 1048575 bytes before the
    // line feed.
    AtLimit.append(ReadBlock - 1 - AtLimit.size(), ' ');
    const FeedRun Fits = Feed({}, AtLimit + "\n");
    EXPECT_EQ(Fits.Status, 0) << Fits.Err;
    EXPECT_EQ(Fits.Out, "2\n1\n1\n0\n0 1\n");
    // One blank more makes 1048576 bytes, and the message gives the limit rather than the length
    // found.
    const FeedRun Over = Feed({}, AtLimit + " \n");
    EXPECT_EQ(Over.Err, "(standard input):1: the line is longer than 1048575 bytes\n");
}

// ---- bad files ---------------------------------------------------------------------------------

TEST(Graphfeed, NamesTheLineThatCannotBeReadAndWritesNothing)
{
    struct Bad {
        std::vector<std::string_view> Args;
        std::string Input;
        std::string Message; // after "(standard input):"
    };
    const std::string_view Banner = "%%MatrixMarket matrix coordinate real general\n";
    const std::string Real = std::string(Banner) + "3 3 1\n";
    const std::string Pattern = "%%MatrixMarket matrix coordinate pattern symmetric\n3 3 1\n";
    const std::string Integer = "%%MatrixMarket matrix coordinate integer general\n3 3 1\n";
    const std::vector<Bad> Cases = {
        // Edge lists.
        {{}, "0 1\n2\n", "2: an edge needs two vertices: 'u v' or 'u v w'"},
        {{}, "0 1 2 3\n", "1: more than three fields: an edge is 'u v' or 'u v w'"},
        {{}, "0 1x\n", "1: vertex '1x' is not a whole number"},
        {{}, "0 1 # a comment after an edge\n", "1: more than three fields: an edge is 'u v' or 'u v w'"},
        {{}, "0 -1\n", "1: vertex -1 is negative"},
        {{}, "-\n", "1: an edge needs two vertices: 'u v' or 'u v w'"},
        {{}, "1 +\n", "1: vertex '+' is not a whole number"},
        {{"--relabel"}, "0 18446744073709551616\n", "1: vertex 18446744073709551616 does not fit in 64 bits"},
        {{}, "0 2147483647\n", "1: vertex 2147483647 is too large: the largest is 2147483646 (--relabel takes any id)"},
        {{"--base", "1"}, "1 2147483648\n", "1: vertex 2147483648 is too large: the largest is 2147483647 (--relabel takes any id)"},
        {{"--base", "1"}, "1 2\n1 0\n", "2: vertex 0 in a file numbered from 1 (--base 1)"},
        {{}, "0 1 2147483648\n", "1: weight 2147483648 does not fit in 32 bits"},
        {{}, "0 1 -99999999999999999999999\n", "1: weight -99999999999999999999999 does not fit in 32 bits"},
        {{}, "0 1 1.5\n", "1: weight 1.5 is not a whole number (--scale=K takes every weight times K, rounded)"},
        {{}, "0 1 4\n1 2\n", "2: no weight, but the edge on line 1 has one (--unweighted leaves every weight out)"},
        {{}, "# c\n0 1\n1 2 3\n", "3: a weight, but the edge on line 2 has none (--unweighted leaves every weight out)"},
        {{"--weighted"}, "0 1\n", "1: no weight, and --weighted asks for one on every edge"},
        {{}, std::string("0 \x01\xff\n", 5), "1: the name '\\x01\\xff' holds a control character"},
        {{}, "0 7" + std::string(50, 'z') + "\n", "1: vertex '7" + std::string(39, 'z') + "...' is not a whole number"},
        {{}, "0 1\r1 2\r", "1: a carriage return inside the line: lines must end with a line feed"},
        {{}, "0 1\r\n# one\rtwo\r\n", "2: a carriage return inside the line: lines must end with a line feed"},
        // DIMACS.
        {{"--format", "dimacs"}, "a 1 2 3\n", "1: an arc before the problem line 'p sp N M'"},
        {{"--format", "dimacs"}, "c only a comment\n", "1: no problem line 'p sp N M'"},
        {{"--format", "dimacs"}, "p sp 2 1\np sp 2 1\n", "2: a second problem line (the first is line 1)"},
        {{"--format", "dimacs"}, "p max 2 1\n", "1: the problem line must be 'p sp N M'"},
        {{"--format", "dimacs"}, "p sp 2\n", "1: the problem line must be 'p sp N M'"},
        {{"--format", "dimacs"}, "p sp -2 1\n", "1: the vertex count '-2' is not a whole number from 0 to 2147483647"},
        {{"--format", "dimacs"}, "p sp 2147483648 0\n", "1: the vertex count '2147483648' is not a whole number from 0 to 2147483647"},
        {{"--format", "dimacs"}, "p sp 2 x\n", "1: the arc count 'x' is not a count from 0 to 18446744073709551615"},
        {{"--format", "dimacs"}, "p sp 3 1\na 1 2\n", "2: an arc line must be 'a U V W'"},
        {{"--format", "dimacs"}, "p sp 3 1\na 1 4 1\n", "2: vertex 4 is beyond the 3 vertices declared on line 1"},
        {{"--format", "dimacs"}, "p sp 1 1\na 1 2 1\n", "2: vertex 2 is beyond the 1 vertex declared on line 1"},
        {{"--format", "dimacs"}, "p sp 3 1\na 0 1 1\n", "2: vertex 0: vertices are numbered from 1"},
        {{"--format", "dimacs"}, "p sp 3 1\na 1 2 1\na 2 3 1\n", "3: more arcs than the 1 declared on line 1"},
        {{"--format", "dimacs"}, "p sp 3 2\na 1 2 1\n\n", "3: 2 arcs declared on line 1, 1 found"},
        {{"--format", "dimacs"}, "p sp 3 1\nx 1 2\n", "2: a line must start with 'c', 'p' or 'a', not 'x'"},
        {{"--format", "dimacs"}, "p sp 3 1\na 1 2 w\n", "2: weight 'w' is not a number"},
        // Matrix Market.
        {{"--format", "mtx"}, "3 3 1\n1 2 1\n", "1: the first line must be '%%MatrixMarket matrix coordinate FIELD SYMMETRY'"},
        {{"--format", "mtx"}, "%%MatrixMarket matrix coordinate real\n", "1: the first line must be '%%MatrixMarket matrix coordinate FIELD SYMMETRY'"},
        {{"--format", "mtx"}, "%%MatrixMarket matrix array real general\n", "1: only coordinate matrices are read, not 'array'"},
        {{"--format", "mtx"}, "%%MatrixMarket matrix coordinate complex general\n", "1: the field 'complex' is not read: integer, pattern or real"},
        {{"--format", "mtx"}, "%%MatrixMarket matrix coordinate real hermitian\n", "1: the symmetry 'hermitian' is not read: general or symmetric"},
        {{"--format", "mtx", "--weighted"}, Pattern, "1: a pattern matrix has no values to weigh the edges with (--weighted)"},
        {{"--format", "mtx"}, std::string(Banner) + "% comment\n", "2: no size line 'ROWS COLUMNS ENTRIES'"},
        {{"--format", "mtx"}, std::string(Banner) + "3 4 1\n", "2: a 3 by 4 matrix is not a graph: rows and columns must be as many"},
        {{"--format", "mtx"}, std::string(Banner) + "3 3\n", "2: the size line must be 'ROWS COLUMNS ENTRIES'"},
        {{"--format", "mtx"}, std::string(Banner) + "x 3 1\n", "2: the row count 'x' is not a whole number from 0 to 2147483647"},
        {{"--format", "mtx"}, std::string(Banner) + "3 -3 1\n", "2: the column count '-3' is not a whole number from 0 to 2147483647"},
        {{"--format", "mtx"}, std::string(Banner) + "3 3 +1\n", "2: the entry count '+1' is not a count from 0 to 18446744073709551615"},
        {{"--format", "mtx"}, Pattern + "1 2 3\n", "3: an entry of a pattern matrix is 'I J'"},
        {{"--format", "mtx"}, Real + "1 2\n", "3: an entry is 'I J VALUE'"},
        {{"--format", "mtx"}, Integer + "1 2 2.5\n", "3: value 2.5 is not a whole number (--scale=K takes every weight times K, rounded)"},
        {{"--format", "mtx"}, Integer + "1 2 4294967296\n", "3: value 4294967296 does not fit in 32 bits"},
        {{"--format", "mtx"}, Real + "4 1 1\n", "3: row 4 is beyond the 3 rows declared on line 2"},
        {{"--format", "mtx"}, Real + "1 0 1\n", "3: column 0: columns are numbered from 1"},
        {{"--format", "mtx"}, Real + "1 2 1\n2 1 1\n", "4: more entries than the 1 declared on line 2"},
        {{"--format", "mtx"}, std::string(Banner) + "3 3 2\n1 2 1\n", "3: 2 entries declared on line 2, 1 found"},
    };
    for (const Bad& B : Cases) {
        const FeedRun Got = Feed(B.Args, B.Input);
        EXPECT_EQ(Got.Status, 1) << B.Input;
        EXPECT_EQ(Got.Out, "") << B.Input;
        EXPECT_EQ(Got.Err, "(standard input):" + B.Message + "\n") << B.Input;
    }
}

TEST(Graphfeed, NamesTheFileItReadsInItsMessages)
{
    const std::string Road = Example("feed-road.gr");
    const FeedRun Got = Feed({Road, "--format", "edges"});
    EXPECT_EQ(Got.Status, 1);
    EXPECT_EQ(Got.Out, "");
    EXPECT_EQ(Got.Err, Road + ":3: the file is DIMACS (p sp), but --format says edges (--format dimacs reads it)\n");
}

TEST(Graphfeed, ASourceThatIsNotAVertexIsAnError)
{
    // Summary holds the error here and Dialogue stays empty. The range is given in the file's own
    // numbering, 1 to 2 under --base 1. Under --relabel there is no range to name, because 15 lies
    // between the ids 10 and 20 without being one. Declared vertices count even without edges, so
    // "p sp 5 0" has 1 to 5.
    const Conversion Cases[] = {
        {{"--source", "2"}, "0 1\n", "", "graphfeed: --source 2 is not a vertex of the graph: its vertices are 0 to 1\n"},
        {{"--source", "0", "--base", "1"}, "1 2\n", "", "graphfeed: --source 0 is not a vertex of the graph: its vertices are 1 to 2\n"},
        {{"--source", "0"}, "# no edges\n", "", "graphfeed: --source 0 is not a vertex of the graph, which has none\n"},
        {{"--source", "15", "--relabel"}, "10 20\n", "", "graphfeed: --source 15 is not a vertex of the graph: no edge has it\n"},
        {{"--source", "6", "--format", "dimacs"}, "p sp 5 0\n", "", "graphfeed: --source 6 is not a vertex of the graph: its vertices are 1 to 5\n"},
    };
    for (const Conversion& C : Cases) {
        const FeedRun Got = Feed(C.Args, C.Input);
        // The option is well formed and only the graph shows that it is wrong, so the status is 1
        // and no pointer to the help follows.
        EXPECT_EQ(Got.Status, 1) << C.Input;
        EXPECT_EQ(Got.Out, "");
        EXPECT_EQ(Got.Err, C.Summary);
    }
}

// ---- files and streams -------------------------------------------------------------------------

TEST(Graphfeed, WritesTheRelabellingToTheMapFile)
{
    const std::string Map = ::testing::TempDir() + "graphfeed-map.txt";
    // The text "--map=" + Map is a temporary that lives until the whole call has ended, which is
    // long enough because the result holds its own strings. Ids appear in the order 1000000, 7,
    // 123456789012, so the last, which is also the source, is written as 2.
    const FeedRun Got = Feed({"--relabel", "--map=" + Map, "--format", "edges", "--source", "123456789012"},
                             "# sparse ids\n1000000 7\n7 123456789012\n");
    EXPECT_EQ(Got.Status, 0);
    EXPECT_EQ(Got.Out, "3\n2\n1\n0\n0 1\n1 2\n2\n");
    // Each line of the map is a number of the dialogue and the id it had in the file; comments add
    // no line.
    EXPECT_EQ(ReadFile(Map), "0 1000000\n1 7\n2 123456789012\n");

    // The ids of a file numbered from 1 are its own numbers.
    const std::string RoadFile = Example("feed-road.gr");
    // Several runs below use this option as a view, so the text gets a name of its own.
    const std::string MapOption = "--map=" + Map;
    const FeedRun Road = Feed({RoadFile, "--relabel", MapOption});
    EXPECT_EQ(Road.Status, 0);
    // Vertex 5 is on no road and gets no number under --relabel, so 4 vertices are left of the 5
    // declared. The plain run with the same map below keeps all five.
    EXPECT_TRUE(Road.Out.starts_with("4\n8\n1\n1\n0 1 7\n")) << Road.Out;
    // Every run replaces the map, so the three lines of the run before must be gone.
    EXPECT_EQ(ReadFile(Map), "0 1\n1 2\n2 3\n3 4\n");

    // Without --relabel the map gives each number its id in the file, and the answers stay as
    // they are without it.
    const FeedRun Numbered = Feed({MapOption}, "1 3\n");
    EXPECT_EQ(Numbered.Status, 0);
    EXPECT_EQ(Numbered.Out, "4\n1\n1\n0\n1 3\n");
    // The map covers each number up to the largest, also 0 and 2, which no edge uses.
    EXPECT_EQ(ReadFile(Map), "0 0\n1 1\n2 2\n3 3\n");
    const FeedRun RoadNumbered = Feed({RoadFile, MapOption});
    // Compared with a run that has no map rather than with fixed text: asking for the map must not
    // change a byte of the dialogue.
    EXPECT_EQ(RoadNumbered.Out, Feed({RoadFile}).Out);
    EXPECT_EQ(ReadFile(Map), "0 1\n1 2\n2 3\n3 4\n4 5\n");

    // A map that cannot be written: nothing on standard output either.
    const FeedRun Unwritable = Feed({"--relabel", "--map=/nonexistent-folder/map.txt"}, "0 1\n");
    // The dialogue could have been written, but it is held back when the map fails, so that no
    // numbers go out without their ids.
    EXPECT_EQ(Unwritable.Status, 2);
    EXPECT_EQ(Unwritable.Out, "");
    EXPECT_EQ(Unwritable.Err, "graphfeed: cannot create '/nonexistent-folder/map.txt': No such file or directory\n");
}

TEST(Graphfeed, ARunThatFailsLeavesTheMapFileAsItWas)
{
    const std::string Map = ::testing::TempDir() + "graphfeed-kept-map.txt";
    std::ofstream(Map) << "the map before\n";
    const FeedRun Bad = Feed({"--relabel", "--map=" + Map, "--format", "edges"}, "0 1\n2\n");
    EXPECT_EQ(Bad.Status, 1);
    EXPECT_EQ(ReadFile(Map), "the map before\n");
    const FeedRun Good = Feed({"--relabel", "--map=" + Map, "--format", "edges"}, "5 9\n");
    EXPECT_EQ(Good.Status, 0);
    EXPECT_EQ(ReadFile(Map), "0 5\n1 9\n");
}

TEST(Graphfeed, AFileThatCannotBeOpenedOrReadGetsItsNameAndTheReason)
{
    // A path that cannot be opened gives status 2, unlike a file whose contents are refused, which
    // gives 1.
    const FeedRun Missing = Feed({"/nonexistent-folder/road.gr"});
    EXPECT_EQ(Missing.Status, 2);
    EXPECT_EQ(Missing.Out, "");
    EXPECT_EQ(Missing.Err, "graphfeed: /nonexistent-folder/road.gr: No such file or directory\n");

    // On Linux a folder can be opened for reading and fails only when it is read, so this covers
    // the reading side with the same form of message.
    const FeedRun Folder = Feed({EXAMPLES_DIR});
    EXPECT_EQ(Folder.Status, 2);
    EXPECT_EQ(Folder.Out, "");
    EXPECT_EQ(Folder.Err, std::string("graphfeed: ") + EXAMPLES_DIR + ": Is a directory\n");

    // After "--", a word that looks like an option is a file name.
    const FeedRun Dashed = Feed({"--", "--help"});
    EXPECT_EQ(Dashed.Status, 2);
    EXPECT_EQ(Dashed.Err, "graphfeed: --help: No such file or directory\n");
}

// Fails after handing out Good, as a disk or a pipe can.
class FailingInput final : public ByteSource {
public:
    // Keeps a view of the text, which must outlive the object; the test passes a literal.
    explicit FailingInput(std::string_view Good) : Good_(Good) {}
    std::size_t Read(char* Buffer, std::size_t Capacity) override
    {
        // Error_ is what sets a failure apart from the end of the input, since both give back 0
        // bytes. It is set only once all the good bytes have gone out.
        if (Good_.empty()) {
            Error_ = EIO;
            return 0;
        }
        // Hands out at most Capacity bytes and drops them from the front, so a reader with a small
        // buffer gets the text in order over several calls.
        const std::size_t Size = std::min(Capacity, Good_.size());
        Good_.copy(Buffer, Size);
        Good_.remove_prefix(Size);
        return Size;
    }

private:
    std::string_view Good_;
};

class FullOutput final : public ByteSink {
public:
    // Takes nothing and records a full disk on each call, so the error is there however the output
    // is split into writes.
    void Write(const char*, std::size_t) override { Error_ = ENOSPC; }
};

TEST(Graphfeed, AFailedReadOrWriteIsReported)
{
    // Feed makes its own streams, so GraphfeedMain is called directly here. Both lines arrive
    // whole before the error; they must not be converted as if the file had ended there.
    FailingInput In("0 1\n1 2\n");
    StringSink Out;
    StringSink Err;
    EXPECT_EQ(GraphfeedMain({}, In, Out, Err), 2);
    EXPECT_EQ(Out.Text, "");
    EXPECT_EQ(Err.Text, "graphfeed: (standard input): Input/output error\n");

    StringSource Good("0 1\n");
    FullOutput Full;
    StringSink FullErr;
    // The conversion itself succeeds and only the writing fails, which gives status 1, not the 2
    // of a failed read.
    EXPECT_EQ(GraphfeedMain({}, Good, Full, FullErr), 1);
    EXPECT_EQ(FullErr.Text, "graphfeed: write error: No space left on device\n");
}

// ---- options -----------------------------------------------------------------------------------

TEST(Graphfeed, HelpAndVersion)
{
    // "--he" is a shortened long option, accepted because no other option starts that way.
    for (const std::string_view Word : {"-h", "--help", "--he"}) {
        // Help answers as soon as it is met: the good option before it does no harm and the
        // unknown one after it is never complained about.
        const FeedRun Got = Feed({"--undirected", Word, "--bogus"});
        EXPECT_EQ(Got.Status, 0);
        EXPECT_TRUE(Got.Out.starts_with("Usage: graphfeed [OPTION]... [FILE]\n")) << Got.Out;
        EXPECT_NE(Got.Out.find("--relabel"), std::string::npos);
        EXPECT_NE(Got.Out.find("--map=FILE"), std::string::npos);
        EXPECT_EQ(Got.Err, "");
    }
    const FeedRun Version = Feed({"--version"});
    EXPECT_EQ(Version.Status, 0);
    // GRAPHS_VERSION is a string literal that the compiler joins with its neighbours, so the test
    // follows the version of the build.
    EXPECT_EQ(Version.Out, "graphfeed (Graph walks) " GRAPHS_VERSION "\n");
    EXPECT_EQ(Version.Err, "");
}

TEST(Graphfeed, ABadOptionIsNamedWithAPointerToTheHelp)
{
    struct BadOption {
        std::vector<std::string_view> Args;
        std::string Problem;
    };
    // The order of the words matters in several rows. "--source -1" takes -1 as its value, not as
    // an option. "--map map.txt" does not take the next word: its file name must follow "=".
    // "--un" fits two options, and both are named. A name is a possible source in general, so
    // 'one' is refused only under dimacs, and --base is refused for road.gr because its suffix
    // says DIMACS. 18446744073709551616 is one more than 64 bits hold.
    const BadOption Cases[] = {
        {{"--bogus"}, "unrecognized option '--bogus'"},
        {{"--bogus=1"}, "unrecognized option '--bogus=1'"},
        {{"--un"}, "ambiguous option '--un' (--undirected, --unweighted)"},
        {{"-x"}, "invalid option -- 'x'"},
        {{"--source"}, "option '--source' requires an argument"},
        {{"--relabel=yes"}, "option '--relabel' doesn't allow an argument"},
        {{"--help=me"}, "option '--help' doesn't allow an argument"},
        {{"--format", "csv"}, "--format takes edges, course, dimacs, mtx, dot, graphml, gml or pajek, not 'csv'"},
        {{"--source", "-1"}, "--source takes a vertex number or name, not '-1'"},
        {{"--source", "1x"}, "--source takes a vertex number or name, not '1x'"},
        {{"--source", "18446744073709551616"}, "--source takes a vertex number or name, not '18446744073709551616'"},
        {{"--format", "dimacs", "--source", "one"}, "--source takes a vertex number, not 'one'"},
        {{"--source="}, "--source takes a vertex number or name"},
        {{"--base", "2"}, "--base takes 0 or 1, not '2'"},
        {{"a.txt", "b.txt"}, "one file at a time, not 'b.txt' as well"},
        {{"--directed", "--undirected"}, "--directed and --undirected cannot go together"},
        {{"--unweighted", "--weighted"}, "--weighted and --unweighted cannot go together"},
        {{"road.gr", "--base", "1"}, "--base applies to edge lists only"},
        {{"--format", "mtx", "--base", "0"}, "--base applies to edge lists only"},
        {{"--relabel", "--map="}, "option '--map' needs a file name after '=': --map=FILE"},
        {{"--relabel", "--map"}, "option '--map' needs a file name after '=': --map=FILE"},
        {{"--relabel", "--map", "map.txt"}, "option '--map' needs a file name after '=': --map=FILE"},
    };
    for (const BadOption& B : Cases) {
        // The input is a good edge list, so a run that overlooked the bad option would give status
        // 0 and an output.
        const FeedRun Got = Feed(B.Args, "0 1\n");
        EXPECT_EQ(Got.Status, 2) << B.Problem;
        EXPECT_EQ(Got.Out, "");
        EXPECT_EQ(Got.Err, "graphfeed: " + B.Problem + "\nTry 'graphfeed --help'.\n");
    }
}

TEST(Graphfeed, OptionsMayFollowTheFileAndGetoptStartsAfreshEachRun)
{
    const std::string Road = Example("feed-road.gr");
    // getopt keeps its place in global variables. These runs share one process, so without a fresh
    // start the second would begin reading its words where the first had stopped. The options
    // stand after the file in one run and before it in the other.
    const FeedRun First = Feed({Road, "--unweighted", "--source=5"});
    const FeedRun Second = Feed({"--source", "5", "--unweighted", Road});
    EXPECT_EQ(First.Status, 0);
    // Source 5 is written as 4, as DIMACS numbers from 1, and the weighted flag is 0 with the
    // lengths gone from the edges.
    EXPECT_EQ(First.Out, "5\n8\n1\n0\n0 1\n1 0\n0 2\n2 0\n2 1\n1 2\n1 3\n3 1\n4\n");
    EXPECT_EQ(Second.Out, First.Out);
    EXPECT_EQ(Feed({"-"}, "0 1\n").Out, "2\n1\n1\n0\n0 1\n");
}

// ---- the program as a process ----------------------------------------------------------------------

TEST(GraphfeedProcess, ReadsStandardInputAndWritesStandardOutput)
{
    // Here the built program runs with real standard streams, which the in-process tests replace,
    // and without arguments it must read its standard input.
    const ProcessResult R = RunProcess(GRAPHFEED_PATH, "0 1\n1 0\n0 1\n");
    EXPECT_EQ(R.Status, 0);
    EXPECT_EQ(R.Out, "2\n2\n1\n0\n0 1\n1 0\n");
    EXPECT_EQ(R.Err, "graphfeed: left out 1 repeated edge\n");
}

TEST(GraphfeedProcess, MemoryThatCannotBeHadIsReported)
{
#if defined(GRAPHS_SANITIZED)
    GTEST_SKIP() << "the sanitizers reserve terabytes of address space and report refused allocations themselves";
#endif
    // Four million distinct edges: their records and the set of pairs need far more than 64 MiB.
    std::string Input;
    // Reserves 40 MiB at once. The lines average about 9 bytes, some 36 million in all, so the
    // text never has to be moved while it grows.
    Input.reserve(40u << 20);
    // Every pair of 2000 by 2000 numbers occurs once, so no edge is dropped as a repeat and the
    // memory needed keeps growing.
    for (int S = 0; S < 2000; ++S)
        for (int D = 0; D < 2000; ++D) Input += std::to_string(S) + ' ' + std::to_string(D) + '\n';
    // The last argument limits the memory of the process, here to 64 MiB.
    const ProcessResult R = RunProcess(GRAPHFEED_PATH, Input, 64u << 20);
    // Signal 0 means that the process ended by itself: a failed allocation must end in a message
    // and status 1, not in an abort.
    EXPECT_EQ(R.Signal, 0);
    EXPECT_EQ(R.Status, 1);
    EXPECT_EQ(R.Out, "");
    EXPECT_EQ(R.Err, "graphfeed: not enough memory to convert (standard input)\n");
}

} // namespace
} // namespace graphs::test
