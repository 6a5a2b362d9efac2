// DialogueModel: the dialogue that an input must produce, worked out plainly from its tokens:
// every prompt and message, the adjacency lists and the edges accepted, the source.
// Time: O(n + E) for n tokens and E edges.  Memory: the lists and the edges, and a hash set of
// the pairs entered.
//
// Each question takes the next token; a token that is no number is refused and the question
// asked again; an edge out of range, or one whose list already holds the neighbour (in an
// undirected graph, either end's list), is refused and asked again under the same number. The
// lists are vectors and the duplicate test a hash set: nothing of the programs' own is used.
#pragma once

#include "Tokens.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace graphs::oracle {

struct Link {
    std::int32_t V;
    std::int32_t W;
    bool operator==(const Link&) const = default;
};

struct EdgeRecord {
    std::int32_t S;
    std::int32_t Des;
    std::int32_t W;
};

struct Dialogue {
    std::string Out;              // every prompt, up to the source question if there is one
    std::string Err;              // every message
    bool Ended = false;           // the input ended before the last question was answered
    bool SourceInRange = true;
    std::int32_t Source = -1;
    std::int32_t NoOfV = 0;
    bool Directed = true;
    std::vector<std::vector<Link>> Adj;
    std::vector<EdgeRecord> Edges;
};

// The dialogue of the input cut into Tokens, up to the source question when AsksSource.
Dialogue ExpectDialogue(bool AsksSource, const std::vector<InputToken>& Tokens);

} // namespace graphs::oracle
