// EdgeReadAhead: the edges of the dialogue read ahead in the input block, so that the records their
// insertions will touch are in the cache by their turn.
// Time: each byte of the block read a second time, up to four prefetches an attempt.  Memory: 32 guesses.
//
// Piped input stands in the console's input block long before the dialogue asks for it. Before
// each attempt at an edge, Next reads the attempts that follow from the block as the dialogue
// will read them (two vertex numbers, then a weight when the graph is weighted and both numbers
// are in range) and keeps them as guesses. For the guess Far attempts ahead it asks for the
// slots of the vertices whose lists will grow; for the one Near attempts ahead, whose slots have
// come in by then, for the lines that its insertion will write and its duplicate test will read
// (GraphStorage::PrefetchInsertion). A refusal for a vertex out of range or for a duplicate
// leaves the guesses in step, as the dialogue reads the same tokens. A word, a token that is not
// in the common form, or the end of the block stops the reading; an attempt that does not begin
// where its guess said (after a word was asked again, or in a new block) makes every guess void,
// and reading starts again from where the dialogue stands. Nothing here changes a record, a
// byte written or a token taken: a wrong guess costs a useless prefetch. In a graph of at most
// CachedVertices vertices (Graph.hpp) nothing is read ahead: there a prefetch cannot pay
// for the second reading of the tokens; nor while the edges follow one another closely (a star,
// a chain): after a Sample of guesses nearly all close to the one before, the reading rests for
// Rest attempts.
#pragma once

#include "console/Console.hpp"
#include "Graph.hpp"

#include <cstddef>
#include <cstdint>

namespace graphs {

class GraphStorage;

class EdgeReadAhead {
public:
    // Guesses kept: attempts read ahead at most, and the distances of the two prefetches.
    static constexpr std::size_t Ring = 32;
    static constexpr std::size_t Far = 16;
    static constexpr std::size_t Near = 8;

    // For the edge attempts of G, whose vertices have all been made, read from Io.
    EdgeReadAhead(const Console& Io, const Graph& G);

    // Called as each attempt begins, before its first token is taken.
    void Next()
    {
        if (!Active_) return;
        if (Resting_ > 0) {
            --Resting_;
            return;
        }
        Step();
    }

    // Edges whose vertices follow closely on those of the edge before (the same number or the
    // next, as in a star or a chain) touch the same or the next slot, which the cache has or the
    // processor fetches by itself. When nearly all of a Sample of guesses are such, the reading
    // rests for the next Rest attempts.
    static constexpr std::uint32_t Sample = 1024;
    static constexpr std::uint32_t Rest = 16 * Sample;

private:
    struct Guess {
        const char* Start; // where the attempt's first token begins (blanks before it included)
        std::int32_t S;    // its vertex numbers, both in range, or -1 for a guess out of range
        std::int32_t Des;
    };

    void Step();
    void Restart(const char* At);
    bool ReadOne();
    void Tally(const Guess& G);
    void Prefetch(const Guess& G, bool Slots) const;

    const Console& Io_;
    const GraphStorage& Store_;
    std::int32_t NoOfV_;
    bool Weighted_;
    bool Undirected_;
    bool Active_;
    std::uint32_t Resting_ = 0; // attempts left before reading again
    std::uint32_t Sampled_ = 0; // guesses read since the last count
    std::uint32_t Close_ = 0;   // of them, those close to the guess before
    Guess Last_ = {};           // the guess read last
    std::uint64_t Block_ = ~std::uint64_t{0}; // the console's block the guesses were read from
    const char* Scan_ = nullptr;              // where the next guess begins; null: no more to read
    Guess Guesses_[Ring] = {};
    std::size_t First_ = 0; // the guess for the attempt about to begin
    std::size_t Count_ = 0;
};

} // namespace graphs
