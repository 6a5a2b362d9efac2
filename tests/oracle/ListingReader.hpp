// ListingReader: reading the programs' output back, piece by piece, and saying where it differs.
// Time: in proportion to the bytes read.  Memory: none beyond the messages.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace graphs::oracle {

// Bytes quoted for a message: printable ones as they are, the others escaped; at most 80 of them.
std::string Quoted(std::string_view Bytes);

// "What differs at byte N: got ..., expected ...", quoting from a little before the first byte
// that differs.
std::string Mismatch(std::string_view What, std::string_view Got, std::string_view Expected);

// A number written as "%d" at the start of Text, read in 64 bits; the digits taken are dropped.
bool TakeNumber(std::string_view& Text, std::int64_t& Value);

// The text read from the front: each Take succeeds only when the text goes on as asked, and
// then moves past what it took.
class ListingReader {
public:
    explicit ListingReader(std::string_view Text) : Text_(Text) {}
    bool AtEnd() const { return Text_.empty(); }
    std::string_view Rest() const { return Text_; }

    bool Take(std::string_view Bytes)
    {
        if (!Text_.starts_with(Bytes)) return false;
        Text_.remove_prefix(Bytes.size());
        return true;
    }

    bool TakeChar(char& C)
    {
        if (Text_.empty()) return false;
        C = Text_[0];
        Text_.remove_prefix(1);
        return true;
    }

    // "%d": a minus sign when negative, digits without leading zeros, within 32 signed bits.
    bool TakeInt(std::int32_t& Value)
    {
        std::size_t I = Text_.starts_with('-') ? 1 : 0;
        std::size_t First = I;
        std::int64_t Magnitude = 0;
        while (I < Text_.size() && Text_[I] >= '0' && Text_[I] <= '9' && I - First < 11) {
            Magnitude = Magnitude * 10 + (Text_[I] - '0');
            ++I;
        }
        std::size_t Digits = I - First;
        if (Digits == 0 || Digits > 10 || (Text_[First] == '0' && (Digits > 1 || First == 1))) return false;
        std::int64_t Signed = First == 1 ? -Magnitude : Magnitude;
        if (Signed < INT32_MIN || Signed > INT32_MAX) return false;
        Value = static_cast<std::int32_t>(Signed);
        Text_.remove_prefix(I);
        return true;
    }

    // "Lead%d" with the number Expected.
    bool TakeNumbered(std::string_view Lead, std::int32_t Expected)
    {
        std::int32_t Got = 0;
        return Take(Lead) && TakeInt(Got) && Got == Expected;
    }

private:
    std::string_view Text_;
};

// What went wrong, and where in the text: "What at ...".
std::string Problem(std::string What, const ListingReader& R);

} // namespace graphs::oracle
