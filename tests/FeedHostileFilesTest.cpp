// The files that graphfeed once handed on as another graph with status 0, and those of people's
// own tools that it refused: each case a whole run, its options, the file (from standard input,
// or under a name when the name matters), the answers and every line on the error stream.
#include "FeedRun.hpp"

#include <gtest/gtest.h>

#if GRAPHS_HAVE_ZLIB
#include <zlib.h>
#endif

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace graphs::test {
namespace {

enum class Needs { Nothing, Cgraph, Igraph, Zlib };

struct Hostile {
    std::string_view Name;
    Needs Library;
    std::vector<std::string_view> Args;
    std::string Input;
    std::string Out;
    std::string Err; // "@NAME@" stands for the file's name in the messages
    int Status = 0;
    std::string_view File = {}; // the file's name, when the run reads it by name
};

void PrintTo(const Hostile& C, std::ostream* Out)
{
    *Out << C.Name;
}

bool Built(Needs Library)
{
    switch (Library) {
    case Needs::Cgraph: return GRAPHS_HAVE_CGRAPH != 0;
    case Needs::Igraph: return GRAPHS_HAVE_IGRAPH != 0;
    case Needs::Zlib: return GRAPHS_HAVE_ZLIB != 0;
    case Needs::Nothing: break;
    }
    return true;
}

// Text in gzip's form, as one member.
std::string Gzipped(std::string_view Text)
{
#if GRAPHS_HAVE_ZLIB
    z_stream Z{};
    deflateInit2(&Z, 9, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    std::string Packed(deflateBound(&Z, Text.size()), '\0');
    Z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Text.data()));
    Z.avail_in = static_cast<uInt>(Text.size());
    Z.next_out = reinterpret_cast<Bytef*>(Packed.data());
    Z.avail_out = static_cast<uInt>(Packed.size());
    deflate(&Z, Z_FINISH);
    Packed.resize(Z.total_out);
    deflateEnd(&Z);
    return Packed;
#else
    return std::string(Text);
#endif
}

std::string Replaced(std::string Text, const std::string& Name)
{
    const std::string Mark = "@NAME@";
    for (std::size_t At = Text.find(Mark); At != std::string::npos; At = Text.find(Mark, At + Name.size()))
        Text.replace(At, Mark.size(), Name);
    return Text;
}

const std::string Bom = "\xef\xbb\xbf";
const std::string Renamed3 = RenumberNote(2, "the file names them");
const std::string Renamed4 = RenumberNote(3, "the file names them");
const std::string MixedNote = ": note: *Arcs and *Edges in one file: the graph is directed, and each edge of *Edges is written as its two arcs\n";
const std::string Cities = "*Vertices 3\n1 \"A\"\n2 \"B\"\n3 \"C\"\n";
const std::string WeightKeys = "<?xml version='1.0' encoding='utf-8'?>\n<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">\n"
                               "<key id=\"d1\" for=\"edge\" attr.name=\"weight\" attr.type=\"double\"/>\n"
                               "<key id=\"d0\" for=\"edge\" attr.name=\"weight\" attr.type=\"long\"/>\n";
const std::string ThreeNodes = "<graph edgedefault=\"undirected\">\n<node id=\"a\"/>\n<node id=\"b\"/>\n<node id=\"c\"/>\n";

class FeedHostile : public ::testing::TestWithParam<Hostile> {};

TEST_P(FeedHostile, GivesTheFilesGraphOrSaysWhyNot)
{
    const Hostile& C = GetParam();
    if (!Built(C.Library)) GTEST_SKIP() << "this graphfeed was built without the library that " << C.Name << " needs";
    std::vector<std::string_view> Args = C.Args;
    std::string Name = "(standard input)";
    if (!C.File.empty()) {
        Name = ::testing::TempDir() + std::string(C.File);
        std::ofstream(Name, std::ios::binary) << C.Input;
        Args.insert(Args.begin(), Name);
    }
    for (const std::size_t Chunk : {SIZE_MAX, std::size_t{1}}) {
        const FeedRun Got = Feed(Args, C.File.empty() ? C.Input : "", Chunk);
        EXPECT_EQ(Got.Status, C.Status) << Got.Err;
        EXPECT_EQ(Got.Out, C.Out);
        EXPECT_EQ(Got.Err, Replaced(C.Err, Name));
    }
}

// Each format's file by its content, whatever its name says, with a byte-order mark first;
// endings in any case.
const Hostile ByContent[] = {
    {"EdgeListByteOrderMark", Needs::Nothing, {"--source", "0"}, Bom + "0 1\n1 2\n2 0\n", "3\n3\n1\n0\n0 1\n1 2\n2 0\n0\n", ""},
    {"DimacsByteOrderMark", Needs::Nothing, {}, Bom + "c road\np sp 2 1\na 1 2 7\n", "2\n1\n1\n1\n0 1 7\n", ""},
    {"MatrixMarketUpperCaseEnding", Needs::Nothing, {}, "%%MatrixMarket matrix coordinate pattern general\n3 3 2\n1 2\n2 3\n",
     "3\n2\n1\n0\n0 1\n1 2\n", "", 0, "K.MTX"},
    {"MatrixMarketAsAnEdgeList", Needs::Nothing, {"--format", "edges"}, "%%MatrixMarket matrix coordinate pattern general\n3 3 2\n1 2\n",
     "", "@NAME@:1: the file is Matrix Market (%%MatrixMarket), but --format says edges (--format mtx reads it)\n", 1},
    {"CourseByItsCounts", Needs::Nothing, {}, "3\n2\n0 1\n1 2\n", "3\n2\n1\n0\n0 1\n1 2\n", ""},
    {"DimacsNamedMtx", Needs::Nothing, {}, "c road\np sp 2 1\na 1 2 7\n", "",
     "@NAME@:2: the file is DIMACS (p sp), but its name ends in .mtx, which says Matrix Market (--format dimacs reads it)\n", 1,
     "road.mtx"},
    {"GraphmlNamedTxt", Needs::Igraph, {}, WeightKeys + ThreeNodes + "<edge source=\"a\" target=\"b\"/>\n</graph>\n</graphml>\n",
     "3\n1\n0\n0\n0 1\n", Renamed3, 0, "graph.txt"},
    {"GraphmlAsGml", Needs::Igraph, {"--format", "gml"}, WeightKeys + ThreeNodes + "</graph>\n</graphml>\n", "",
     "@NAME@:2: the file is GraphML (<graphml>), but --format says gml (--format graphml reads it)\n", 1},
    {"XmlThatIsNotGraphml", Needs::Igraph, {}, "<?xml version=\"1.0\"?>\n<gexf version=\"1.2\">\n</gexf>\n", "",
     "@NAME@:2: an XML file whose root element is <gexf>, not <graphml>: graphfeed reads GraphML\n", 1},
    {"GmlByteOrderMarkUpperCase", Needs::Igraph, {}, Bom + "Creator \"x\"\ngraph [ node [ id 0 ] node [ id 1 ] edge [ source 0 target 1 ] ]\n",
     "2\n1\n0\n0\n0 1\n", "", 0, "club.GML"},
    {"DotByteOrderMarkUpperCase", Needs::Cgraph, {}, Bom + "/* x */ digraph G { a -> b }\n", "2\n1\n1\n0\n0 1\n",
     RenumberNote(1, "the file names them"), 0, "g.DOT"},
    {"PajekByteOrderMark", Needs::Igraph, {}, Bom + "*Vertices 2\n*Arcs\n1 2 3\n", "2\n1\n1\n1\n0 1 3\n", "", 0, "p.NET"},
    {"EmptyInEveryFormat", Needs::Igraph, {"--format", "graphml"}, "", "0\n0\n1\n0\n", ""},
    {"BlanksAloneAsPajek", Needs::Igraph, {"--undirected", "--weighted"}, " \n\n", "0\n0\n0\n1\n", "", 0, "blank.net"},
};

// Compressed input, and what cannot be taken as text.
const Hostile Packed[] = {
    {"GzipEdgeList", Needs::Zlib, {}, Gzipped("0 1 3\n1 2 4\n"), "3\n2\n1\n1\n0 1 3\n1 2 4\n", "", 0, "road.txt.gz"},
    {"GzipDimacsByTheInnerEnding", Needs::Zlib, {}, Gzipped("p sp 2 1\na 1 2 7\n"), "2\n1\n1\n1\n0 1 7\n", "", 0, "road.gr.gz"},
    {"GzipTwoMembers", Needs::Zlib, {}, Gzipped("0 1\n") + Gzipped("1 2\n"), "3\n2\n1\n0\n0 1\n1 2\n", ""},
    {"GzipCutShort", Needs::Zlib, {}, Gzipped("0 1\n1 2\n").substr(0, 12), "",
     "@NAME@: the compressed data ends before its end: the file was cut short\n", 1},
    {"GzipThenGarbage", Needs::Zlib, {}, Gzipped("0 1\n") + "garbage", "", "@NAME@: bytes after the end of the compressed data\n", 1},
    {"GzipCorrupt", Needs::Zlib, {}, std::string("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03\xff\xff", 12), "",
     "@NAME@: the compressed data is corrupt (zlib: invalid block type)\n", 1},
    {"Bzip2", Needs::Nothing, {}, "BZh91AY&SY\x01\x02", "",
     "@NAME@: the file is compressed with bzip2, which graphfeed does not unpack (it reads gzip): bunzip2 -k FILE unpacks it\n", 1},
    {"Utf16", Needs::Nothing, {}, std::string("\xff\xfe" "0\0 \0" "1\0", 8), "",
     "@NAME@: the file is UTF-16 text (its byte-order mark says so), and graphfeed reads UTF-8: iconv -f UTF-16 -t UTF-8 FILE "
     "converts it\n",
     1},
};

// Pajek as NetworkX and Pajek write it: sections of both kinds, attributes after the
// coordinates and the value, a project's other sections.
const Hostile Pajek[] = {
    {"EdgesThenArcs", Needs::Igraph, {"--source", "C"}, Cities + "*Edges\n1 2 5\n*Arcs\n3 2 7\n", "3\n3\n1\n1\n0 1 5\n1 0 5\n2 1 7\n2\n",
     "@NAME@:5" + MixedNote + Renamed3},
    {"ArcsThenEdges", Needs::Igraph, {}, Cities + "*Arcs\n3 2 7\n*Edges\n1 2 5\n", "3\n3\n1\n1\n2 1 7\n0 1 5\n1 0 5\n",
     "@NAME@:7" + MixedNote + Renamed3},
    {"MixedUndirected", Needs::Igraph, {"--undirected"}, Cities + "*Arcs\n3 2 7\n*Edges\n2 3 5\n1 2 5\n", "3\n2\n0\n1\n2 1 7\n0 1 5\n",
     Renamed3 + "graphfeed: left out 1 repeated edge\n"},
    {"MixedLists", Needs::Igraph, {"--unweighted"}, "*Vertices 3\n*Arcslist\n1 2 3\n*Edgeslist\n2 3\n", "3\n4\n1\n0\n0 1\n0 2\n1 2\n2 1\n",
     "@NAME@:4" + MixedNote},
    {"NetworkxVertexAttributes", Needs::Igraph, {}, "*vertices 2\n1 0 0.0 0.0 ellipse club \"Mr. Hi\"\n2 1 0.0 0.0 ellipse club Officer\n*edges\n1 2 4.0\n",
     "2\n1\n0\n1\n0 1 4\n", ""},
    {"NetworkxEdgeAttributes", Needs::Igraph, {}, Cities + "*arcs\n1 2 1.0 color red\n2 3 2.0\n", "3\n2\n1\n1\n0 1 1\n1 2 2\n", Renamed3},
    {"LineWithoutItsValue", Needs::Igraph, {}, Cities + "*Edges\n1 2\n2 3 4\n", "",
     "@NAME@: edge 1 (A -- B) has no weight, but edge 2 (B -- C) has one (--unweighted leaves every weight out; --weight-attr=NAME "
     "takes them from another attribute)\n",
     1},
    {"ProjectPartitionLeftOut", Needs::Igraph, {}, "*Network x\n*Vertices 2\n*Arcs\n1 2\n*Partition p\n*Vertices 2\n1\n2\n",
     "2\n1\n1\n0\n0 1\n", "@NAME@:5: note: the *Partition section is left out: it holds no edges\n"},
    {"SecondNetwork", Needs::Igraph, {}, "*Network x\n*Vertices 1\n*Network y\n*Vertices 1\n", "",
     "@NAME@:3: a second network (*Network): graphfeed reads a file of one\n", 1},
};

// GraphML and GML: what igraph passes over without a word.
const Hostile Igraph[] = {
    {"GraphmlTwoWeightKeys", Needs::Igraph, {"--scale=10"},
     WeightKeys + ThreeNodes + "<edge source=\"a\" target=\"b\"><data key=\"d0\">3</data></edge>\n"
                               "<edge source=\"b\" target=\"c\"><data key=\"d1\">2.5</data></edge>\n</graph>\n</graphml>\n",
     "3\n2\n0\n1\n0 1 30\n1 2 25\n", Renamed3},
    {"GraphmlKeyForAll", Needs::Igraph, {},
     "<graphml>\n<key id=\"w\" for=\"all\" attr.name=\"weight\" attr.type=\"double\"><default>7</default></key>\n" + ThreeNodes +
         "<edge source=\"a\" target=\"b\"/>\n<edge source=\"b\" target=\"c\"><data key=\"w\"> 2 </data></edge>\n</graph>\n</graphml>\n",
     "3\n2\n0\n1\n0 1 7\n1 2 2\n",
     "@NAME@: note: attribute target 'all' is not handled; ignoring corresponding attribute specifications\n"
     "@NAME@: note: unknown attribute key 'w' in a <data> tag, ignoring attribute\n" + Renamed3},
    {"GraphmlNaN", Needs::Igraph, {},
     WeightKeys + ThreeNodes + "<edge source=\"a\" target=\"b\"><data key=\"d1\">1</data></edge>\n"
                               "<edge source=\"b\" target=\"c\"><data key=\"d1\">NaN</data></edge>\n</graph>\n</graphml>\n",
     "", "@NAME@: edge 2 (b -- c): weight 'NaN' is not a number\n", 1},
    {"GraphmlNoSuchWeightAttribute", Needs::Igraph, {"--weight-attr=cost"},
     WeightKeys + ThreeNodes + "<edge source=\"a\" target=\"b\"><data key=\"d1\">1</data></edge>\n</graph>\n</graphml>\n", "",
     "@NAME@: no edge has the attribute 'cost' that --weight-attr names: the edges have weight\n", 1},
    {"GraphmlSecondGraph", Needs::Igraph, {}, WeightKeys + ThreeNodes + "</graph>\n<graph edgedefault=\"directed\"/>\n</graphml>\n", "",
     "@NAME@:10: a second graph: graphfeed reads a file of one\n", 1},
    {"GraphmlHyperedge", Needs::Igraph, {},
     WeightKeys + ThreeNodes + "<hyperedge><endpoint node=\"a\"/><endpoint node=\"b\"/></hyperedge>\n</graph>\n</graphml>\n", "",
     "@NAME@:9: a hyperedge (<hyperedge>): graphfeed reads edges of two ends\n", 1},
    {"GraphmlNestedGraph", Needs::Igraph, {},
     WeightKeys + ThreeNodes + "<node id=\"d\">\n<graph edgedefault=\"undirected\"><node id=\"d::e\"/></graph>\n</node>\n</graph>\n</graphml>\n",
     "", "@NAME@:10: a graph inside a node or an edge: graphfeed reads a graph without nested graphs\n", 1},
    {"GraphmlEdgeOfTheOtherKind", Needs::Igraph, {},
     WeightKeys + ThreeNodes + "<edge source=\"a\" target=\"b\" directed=\"true\"/>\n</graph>\n</graphml>\n", "",
     "@NAME@:9: the edge from 'a' to 'b' is directed=\"true\" in a graph whose edges are undirected: graphfeed reads graphs of one "
     "kind of edge (--undirected takes every edge as undirected)\n",
     1},
    {"GraphmlEdgeOfTheOtherKindUndirected", Needs::Igraph, {"--undirected"},
     WeightKeys + ThreeNodes + "<edge source=\"a\" target=\"b\" directed=\"true\"/>\n</graph>\n</graphml>\n", "3\n1\n0\n0\n0 1\n", Renamed3},
    {"GmlReferences", Needs::Igraph, {"--source", "Z\xc3\xbcrich"},
     "graph [\n node [ id 0 label \"Z&#252;rich\" ]\n node [ id 1 label \"&#34;Gen&egrave;ve&#34; &#x26;amp;\" ]\n"
     " edge [ source 0 target 1 ]\n]\n",
     "2\n1\n0\n0\n0 1\n0\n", RenumberNote(1, "the file names them")},
    {"GmlReferencesDecodedOnce", Needs::Igraph, {"--source", "\"Gen\xc3\xa8ve\" &amp;"},
     "graph [\n node [ id 0 label \"Z&#252;rich\" ]\n node [ id 1 label \"&#34;Gen&egrave;ve&#34; &#x26;amp;\" ]\n"
     " edge [ source 0 target 1 ]\n]\n",
     "2\n1\n0\n0\n0 1\n1\n", RenumberNote(1, "the file names them")},
    {"GmlSecondGraph", Needs::Igraph, {}, "graph [ node [ id 0 ] ]\n# another\ngraph [ node [ id 5 ] ]\n", "",
     "@NAME@:3: a second graph: graphfeed reads a file of one\n", 1},
};

// DOT: names that begin with %, lines that cgraph numbers otherwise, Graphviz's own weights.
const Hostile Dot[] = {
    {"PercentNames", Needs::Cgraph, {"--source", "%x"}, "graph { a -- \"%3\"; \"%3\" -- b; \"%x\" -- \"%3\" }", "4\n3\n0\n0\n0 1\n1 2\n3 1\n3\n",
     RenumberNote(3, "the file names them")},
    {"LineNumberDirective", Needs::Cgraph, {"--format", "dot"}, "#6\n11.", "", "@NAME@:2: syntax error near '11.'\n", 1},
    {"LinesInsideAString", Needs::Cgraph, {}, "graph { a -- \"x\n\ny\" -- e\n ;;; -- }", "", "@NAME@:4: syntax error near ';'\n", 1},
    {"LayoutWeightOnSomeEdges", Needs::Cgraph, {}, "digraph { a -> b [weight=2]; b -> c }\n", "",
     "@NAME@: edge 2 (b -> c) has no weight, but edge 1 (a -> b) has one (--unweighted leaves every weight out; --weight-attr=NAME "
     "takes them from another attribute)\n",
     1},
    {"StrictKeepsTheLastStatementsWeight", Needs::Cgraph, {}, "strict digraph { a -> b [weight=1]; b -> c [weight=5]; a -> b [weight=2] }",
     "3\n2\n1\n1\n0 1 2\n1 2 5\n", RenumberNote(2, "the file names them")},
};

// Numbers that change: said in a note, unless --map writes them.
const Hostile Renumbered[] = {
    {"AWordAmongNumbers", Needs::Nothing, {}, "5 7 2\n7 9 3\n9 x 4\n", "4\n3\n1\n1\n0 1 2\n1 2 3\n2 3 4\n",
     RenumberNote(3, "line 3 names one ('x')")},
    {"AWordAmongNumbersMapped", Needs::Nothing, {"--map=/dev/null"}, "5 7 2\n7 9 3\n9 x 4\n", "4\n3\n1\n1\n0 1 2\n1 2 3\n2 3 4\n", ""},
    {"SparseIdsRelabelled", Needs::Nothing, {"--relabel"}, "100 200\n", "2\n1\n1\n0\n0 1\n", RenumberNote(1, "--relabel asks so")},
};

const auto NameOf = [](const ::testing::TestParamInfo<Hostile>& Info) { return std::string(Info.param.Name); };
INSTANTIATE_TEST_SUITE_P(ByContent, FeedHostile, ::testing::ValuesIn(ByContent), NameOf);
INSTANTIATE_TEST_SUITE_P(Packed, FeedHostile, ::testing::ValuesIn(Packed), NameOf);
INSTANTIATE_TEST_SUITE_P(Pajek, FeedHostile, ::testing::ValuesIn(Pajek), NameOf);
INSTANTIATE_TEST_SUITE_P(Igraph, FeedHostile, ::testing::ValuesIn(Igraph), NameOf);
INSTANTIATE_TEST_SUITE_P(Dot, FeedHostile, ::testing::ValuesIn(Dot), NameOf);
INSTANTIATE_TEST_SUITE_P(Renumbered, FeedHostile, ::testing::ValuesIn(Renumbered), NameOf);

} // namespace
} // namespace graphs::test
