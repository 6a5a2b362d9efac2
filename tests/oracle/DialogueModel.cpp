/*
 * Replays the questions over the token list, building the expected text of both streams together
 * with the graph. Every question goes through one lambda that moves a shared token position, so
 * the order of the calls is the order in which tokens are used. When the tokens run out, the
 * partly filled result is returned with Ended set, and whatever was entered until then stays in
 * it.
 */
#include "DialogueModel.hpp"

#include <algorithm>
#include <unordered_set>

namespace graphs::oracle {

Dialogue ExpectDialogue(bool AsksSource, const std::vector<InputToken>& Tokens)
{
    Dialogue D;
    std::size_t Next = 0;
    // One question: the prompt, then the next token; asked again while the token is no number.
    auto Answer = [&](std::string_view Prompt, std::int32_t& Value) {
        for (;;) {
            D.Out += Prompt;
            // Tested after the prompt is added, since a question that gets no answer has still
            // been printed.
            if (Next == Tokens.size()) {
                D.Err += "\nThe input ended before this question was answered.\n";
                D.Ended = true;
                return false;
            }
            const InputToken& T = Tokens[Next++];
            if (T.Number) {
                Value = T.Value;
                return true;
            }
            D.Err += "\nA whole number from -2147483648 to 2147483647 is expected, try again!";
        }
    };

    std::int32_t NoOfE = 0, Dir = 0, Wt = 0;
    if (!Answer("How many vertices: ", D.NoOfV)) return D;
    D.Out += "Automatic numbering - ";
    for (std::int32_t I = 0; I < D.NoOfV; ++I) D.Out += std::to_string(I) + " ";
    // A negative count gives no lists, but NoOfV keeps it, so the range test below refuses every
    // edge.
    D.Adj.resize(static_cast<std::size_t>(std::max(D.NoOfV, 0)));
    if (!Answer("How many edges: ", NoOfE) || !Answer("Directed(1) or Undirected(0): ", Dir)
        || !Answer("Weighted(1) or Unweighted(0): ", Wt))
        return D;
    D.Directed = Dir != 0;

    // An adjacency list refuses a neighbour that it holds already.
    std::unordered_set<std::uint64_t> Links;
    auto Insert = [&](std::int32_t S, std::int32_t Des, std::int32_t W) {
        // The source fills the upper 32 bits and the destination the lower: 1 and 2 give
        // 4294967298, while 2 and 1 give another key.
        auto Key = (std::uint64_t{static_cast<std::uint32_t>(S)} << 32) | static_cast<std::uint32_t>(Des);
        if (!Links.insert(Key).second) return false;
        D.Adj[static_cast<std::size_t>(S)].push_back({Des, W});
        return true;
    };
    std::int32_t I = 0;
    while (I < NoOfE) {
        std::int32_t S = 0, Des = 0, W = 0;
        D.Out += "\nEdge " + std::to_string(I + 1) + (Dir != 0 ? " " : ": ");
        if (!Answer(Dir != 0 ? "\nEnter Source: " : "\nEnter first Vertex: ", S)) return D;
        if (!Answer(Dir != 0 ? "\nEnter destination: " : "\nEnter second Vertex: ", Des)) return D;
        // Refused before the weight is asked for, so the next token answers the source question
        // again.
        if (S < 0 || S >= D.NoOfV || Des < 0 || Des >= D.NoOfV) {
            D.Err += "\nInvalid Source or Destination try again!";
            continue;
        }
        if (Wt != 0 && !Answer("\nEnter weight: ", W)) return D;
        bool Added = Insert(S, Des, W);
        // Insert stands before && so that the second list is tried even when the first refused. An
        // undirected edge from a vertex to itself enters its list once and is then refused: the
        // entry stays, but no edge is recorded.
        if (Dir == 0) Added = Insert(Des, S, W) && Added;
        if (!Added) {
            D.Err += "\nError making adjacency list.";
            continue;
        }
        D.Edges.push_back({S, Des, W});
        ++I;
    }
    if (AsksSource) {
        if (!Answer("Enter the source node index: ", D.Source)) return D;
        D.SourceInRange = D.Source >= 0 && D.Source < D.NoOfV;
    }
    return D;
}

} // namespace graphs::oracle
