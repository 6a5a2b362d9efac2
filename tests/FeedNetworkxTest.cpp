// NetworkX's files read back: tests/feed/networkx-files.py writes graphs in every format of
// graphfeed's that NetworkX writes (edge lists with names, weights, a byte-order mark and gzip;
// GraphML with whole and real weights side by side, and gzip; GML with character references;
// Pajek with vertex attributes; DOT through pydot; Matrix Market through SciPy) and says what
// NetworkX reads in each; graphfeed must read the same graph: the kind, the vertices by their
// names, every edge by its ends' names, with its weight.
#include "FeedRun.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace graphs::test {
namespace {

using Json = nlohmann::json;

// The python3 that has NetworkX (GRAPHS_PYTHON, Debian's, or the one on PATH), or empty.
std::string PythonWithNetworkx()
{
    std::vector<std::string> Candidates;
    if (const char* Given = std::getenv("GRAPHS_PYTHON"); Given != nullptr && *Given != '\0') Candidates.emplace_back(Given);
    Candidates.insert(Candidates.end(), {"/usr/bin/python3", "python3"});
    for (const std::string& Python : Candidates)
        if (std::system((Python + " -c 'import networkx' >/dev/null 2>&1").c_str()) == 0) return Python;
    return {};
}

// The standard output of Command, and whether it ended with status 0.
bool Output(const std::string& Command, std::string& Text)
{
    FILE* Pipe = popen(Command.c_str(), "r");
    if (Pipe == nullptr) return false;
    char Block[4096];
    for (std::size_t Got; (Got = std::fread(Block, 1, sizeof Block, Pipe)) > 0;) Text.append(Block, Got);
    return pclose(Pipe) == 0;
}

// A graph as the comparison sees it: its kind, its vertices' names, its edges by their ends'
// names (an undirected edge's in order), each with its weight or none.
using Edge = std::tuple<std::string, std::string, std::optional<long long>>;
struct Seen {
    bool Directed = false;
    std::multiset<std::string> Names;
    std::multiset<Edge> Edges;
};

Edge EdgeOf(bool Directed, std::string S, std::string Des, std::optional<long long> W)
{
    if (!Directed && Des < S) std::swap(S, Des);
    return {std::move(S), std::move(Des), W};
}

Seen AsNetworkxReads(const Json& Case)
{
    Seen G;
    G.Directed = Case["directed"].get<bool>();
    for (const Json& Name : Case["nodes"]) G.Names.insert(Name.get<std::string>());
    for (const Json& E : Case["edges"]) {
        std::optional<long long> W;
        if (!E[2].is_null()) W = std::llround(E[2].get<double>());
        G.Edges.insert(EdgeOf(G.Directed, E[0].get<std::string>(), E[1].get<std::string>(), W));
    }
    return G;
}

// graphfeed's dialogue and map: Numbered, the vertices by their numbers, else by the map's ids.
Seen AsGraphfeedReads(const std::string& Dialogue, const std::string& Map, bool Numbered)
{
    Seen G;
    std::istringstream Lines(Dialogue);
    std::size_t Vertices = 0, Edges = 0;
    int Directed = 0, Weighted = 0;
    Lines >> Vertices >> Edges >> Directed >> Weighted;
    G.Directed = Directed == 1;
    std::vector<std::string> Name(Vertices);
    std::istringstream Ids(Map);
    for (std::size_t N = 0; N < Vertices; ++N) {
        std::size_t Number = 0;
        Ids >> Number;
        Ids.get();
        std::getline(Ids, Name[N]);
        if (Numbered) Name[N] = std::to_string(N);
        G.Names.insert(Name[N]);
    }
    for (std::size_t K = 0; K < Edges; ++K) {
        std::size_t S = 0, Des = 0;
        long long W = 0;
        Lines >> S >> Des;
        if (Weighted) Lines >> W;
        G.Edges.insert(EdgeOf(G.Directed, Name.at(S), Name.at(Des), Weighted ? std::optional<long long>(W) : std::nullopt));
    }
    return G;
}

std::string Shown(const Seen& G)
{
    std::string Text = G.Directed ? "directed;" : "undirected;";
    for (const std::string& Name : G.Names) Text += " " + Name;
    Text += "\n";
    for (const auto& [S, Des, W] : G.Edges) {
        Text.append(S).append(" ").append(Des);
        if (W) Text.append(" ").append(std::to_string(*W));
        Text.append("\n");
    }
    return Text;
}

TEST(NetworkxFiles, ReadAsNetworkxReadsThem)
{
    if (!GRAPHS_HAVE_CGRAPH || !GRAPHS_HAVE_IGRAPH || !GRAPHS_HAVE_ZLIB)
        GTEST_SKIP() << "this graphfeed was built without Graphviz's cgraph, igraph or zlib";
    const std::string Python = PythonWithNetworkx();
    if (Python.empty()) GTEST_SKIP() << "no python3 with NetworkX (Debian: apt-get install python3-networkx, or run scripts/test)";
    const std::string Folder = ::testing::TempDir() + "graphfeed-networkx";
    std::string Said;
    ASSERT_TRUE(Output("rm -rf '" + Folder + "' && mkdir -p '" + Folder + "' && " + Python + " '" + Fixture("networkx-files.py") +
                           "' '" + Folder + "'",
                       Said));
    const Json Written = Json::parse(Said);
    ASSERT_GE(Written["cases"].size(), 9u);
    const std::string Map = Folder + "/map.txt";
    for (const Json& Case : Written["cases"]) {
        SCOPED_TRACE(Case["name"].get<std::string>() + " (NetworkX " + Written["networkx"].get<std::string>() + ")");
        const std::string File = Case["file"].get<std::string>();
        const std::string MapOption = "--map=" + Map;
        std::vector<std::string> Words;
        for (const Json& Arg : Case["args"]) Words.push_back(Arg.get<std::string>());
        std::vector<std::string_view> Args{File, MapOption};
        Args.insert(Args.end(), Words.begin(), Words.end());
        const FeedRun Got = Feed(Args);
        ASSERT_EQ(Got.Status, 0) << Got.Err;
        EXPECT_EQ(Got.Err.find("graphfeed: left out"), std::string::npos) << Got.Err;
        const Seen Networkx = AsNetworkxReads(Case);
        const Seen Graphfeed = AsGraphfeedReads(Got.Out, ReadFile(Map), Case.value("numbered", false));
        EXPECT_EQ(Shown(Graphfeed), Shown(Networkx));
    }
    // The formats whose writer is missing are named: the rest were compared.
    std::string Missing;
    for (const Json& Module : Written["missing"]) Missing += (Missing.empty() ? "" : ", ") + Module.get<std::string>();
    if (!Missing.empty()) GTEST_SKIP() << "the other formats compared, but this NetworkX cannot write " << Missing;
}

} // namespace
} // namespace graphs::test
