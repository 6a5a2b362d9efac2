#include "speed/EdgeReadAhead.hpp"

#include "speed/Techniques.hpp"
#include "storage/GraphStorage.hpp"

namespace graphs {

EdgeReadAhead::EdgeReadAhead(const Console& Io, const Graph& G)
    : Io_(Io), Store_(*G.Storage), NoOfV_(G.NoOfV), Weighted_(G.Wt != 0), Undirected_(G.Dir == 0), Active_(technique::ReadAhead && G.NoOfV > CachedVertices)
{
}

void EdgeReadAhead::Step()
{
    const char* At = Io_.Buffered().data();
    if (Count_ == 0 || Io_.BlocksRead() != Block_ || Guesses_[First_].Start != At) {
        Restart(At);
    } else {
        // This attempt was guessed right; its records have been asked for.
        First_ = (First_ + 1) % Ring;
        --Count_;
    }
    while (Count_ < Far && ReadOne()) Prefetch(Guesses_[(First_ + Count_ - 1) % Ring], true);
    if (Count_ >= Near) Prefetch(Guesses_[(First_ + Near - 1) % Ring], false);
}

void EdgeReadAhead::Restart(const char* At)
{
    Block_ = Io_.BlocksRead();
    Scan_ = At;
    First_ = 0;
    Count_ = 0;
    // The attempt that begins now is under way: its guess is read only to find where the next
    // one begins.
    if (ReadOne()) Count_ = 0;
}

bool EdgeReadAhead::ReadOne()
{
    if (Scan_ == nullptr) return false;
    Guess Next{Scan_, -1, -1};
    std::int32_t S = 0;
    std::int32_t Des = 0;
    const char* P = ReadCommonNumber(Scan_, S);
    if (P != nullptr) P = ReadCommonNumber(P, Des);
    if (P != nullptr && S >= 0 && S < NoOfV_ && Des >= 0 && Des < NoOfV_) {
        Next.S = S;
        Next.Des = Des;
        std::int32_t W = 0;
        if (Weighted_) P = ReadCommonNumber(P, W);
    }
    Scan_ = P; // null from here on when this attempt's tokens cannot be read on the spot
    if (P == nullptr) return false;
    Guesses_[(First_ + Count_) % Ring] = Next;
    ++Count_;
    Tally(Next);
    return true;
}

void EdgeReadAhead::Tally(const Guess& G)
{
    auto Close = [](std::int32_t A, std::int32_t B) { return A - B >= -1 && A - B <= 1; };
    bool Follows = Close(G.S, Last_.S) && (!Undirected_ || Close(G.Des, Last_.Des));
    Last_ = G;
    Close_ += Follows ? 1 : 0;
    if (++Sampled_ < Sample) return;
    if (Close_ >= Sample / 8 * 7) Resting_ = Rest;
    Sampled_ = 0;
    Close_ = 0;
}

void EdgeReadAhead::Prefetch(const Guess& G, bool Slots) const
{
    if (G.S < 0) return;
    if (Slots) {
        Store_.PrefetchSlot(G.S);
        if (Undirected_) Store_.PrefetchSlot(G.Des);
    } else {
        Store_.PrefetchInsertion(G.S, G.Des);
        if (Undirected_) Store_.PrefetchInsertion(G.Des, G.S);
    }
}

} // namespace graphs
