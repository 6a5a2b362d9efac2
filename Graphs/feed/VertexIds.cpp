#include "feed/VertexIds.hpp"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace graphs::feed {

namespace {

// FNV-1a over the name's bytes, its last steps mixed so that the top bits depend on all of them.
std::uint64_t NameHash(std::string_view Name)
{
    std::uint64_t Hash = 0xcbf29ce484222325u;
    for (const char C : Name) Hash = (Hash ^ static_cast<unsigned char>(C)) * 0x100000001b3u;
    return Hash ^ (Hash >> 29);
}

} // namespace

std::string_view VertexIds::NameAt(std::size_t N) const
{
    const std::size_t At = static_cast<std::size_t>(Keys_[N]);
    std::uint32_t Length = 0;
    std::memcpy(&Length, Names_.data() + At, sizeof Length);
    return std::string_view(Names_.data() + At + sizeof Length, Length);
}

std::uint64_t VertexIds::HashOf(std::size_t N) const
{
    return IsName_[N] ? NameHash(NameAt(N)) : Keys_[N];
}

// Searches the table: true with At the slot that holds the id, false with At the empty slot where
// it would go.
template <typename Same> bool VertexIds::Lookup(std::uint64_t Hash, const Same& Matches, std::size_t& At) const
{
    At = Table_.Find(Hash, [&](std::uint32_t Held) { return Matches(Held - 1); });
    return Table_[At] != 0;
}

bool VertexIds::Insert(std::size_t At, std::uint64_t Key, bool IsName, std::size_t Most, std::int32_t& N)
{
    if (Keys_.size() >= Most) return false;
    Keys_.push_back(Key);
    IsName_.push_back(IsName);
    Table_[At] = static_cast<std::uint32_t>(Keys_.size());
    N = static_cast<std::int32_t>(Keys_.size() - 1);
    return true;
}

bool VertexIds::Number(std::uint64_t Id, std::size_t Most, std::int32_t& N)
{
    if (Table_.Crowded(Keys_.size())) Table_.Grow([this](std::uint32_t Held) { return HashOf(Held - 1); });
    std::size_t At = 0;
    if (Lookup(Id, [&](std::size_t K) { return !IsName_[K] && Keys_[K] == Id; }, At)) {
        N = static_cast<std::int32_t>(Table_[At] - 1);
        return true;
    }
    return Insert(At, Id, false, Most, N);
}

bool VertexIds::Name(std::string_view Name, std::size_t Most, std::int32_t& N)
{
    if (Table_.Crowded(Keys_.size())) Table_.Grow([this](std::uint32_t Held) { return HashOf(Held - 1); });
    std::size_t At = 0;
    if (Lookup(NameHash(Name), [&](std::size_t K) { return IsName_[K] && NameAt(K) == Name; }, At)) {
        N = static_cast<std::int32_t>(Table_[At] - 1);
        return true;
    }
    if (Keys_.size() >= Most) return false;
    const std::uint64_t Start = Names_.size();
    const auto Length = static_cast<std::uint32_t>(Name.size());
    Names_.append(reinterpret_cast<const char*>(&Length), sizeof Length);
    Names_.append(Name);
    return Insert(At, Start, true, Most, N);
}

void VertexIds::Append(std::string_view Name)
{
    const std::uint64_t Start = Names_.size();
    const auto Length = static_cast<std::uint32_t>(Name.size());
    Names_.append(reinterpret_cast<const char*>(&Length), sizeof Length);
    Names_.append(Name);
    Keys_.push_back(Start);
    IsName_.push_back(true);
}

std::size_t VertexIds::Find(std::string_view Text, std::int32_t& N) const
{
    WholeNumber Whole;
    const bool IsNumber = ReadWhole(Text, Whole) && !Whole.Negative && !Whole.Beyond;
    if (Table_.Capacity() != 0) {
        std::size_t At = 0;
        const bool Found = IsNumber ? Lookup(Whole.Magnitude, [&](std::size_t K) { return !IsName_[K] && Keys_[K] == Whole.Magnitude; }, At)
                                    : Lookup(NameHash(Text), [&](std::size_t K) { return IsName_[K] && NameAt(K) == Text; }, At);
        if (Found) N = static_cast<std::int32_t>(Table_[At] - 1);
        return Found ? 1 : 0;
    }
    std::size_t Count = 0;
    for (std::size_t K = Keys_.size(); K-- > 0;) {
        if (IsName_[K] ? NameAt(K) != Text : !IsNumber || Keys_[K] != Whole.Magnitude) continue;
        N = static_cast<std::int32_t>(K);
        ++Count;
    }
    return Count;
}

bool VertexIds::NumbersItsOwn(std::uint64_t Base) const
{
    std::string_view Prefix;
    if (!Keys_.empty() && IsName_[0]) {
        Prefix = NameAt(0);
        while (!Prefix.empty() && Prefix.back() >= '0' && Prefix.back() <= '9') Prefix.remove_suffix(1);
        if (!std::all_of(Prefix.begin(), Prefix.end(), [](char C) { return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z'); }))
            return false;
    }
    for (std::size_t N = 0; N < Keys_.size(); ++N) {
        if (!IsName_[N]) {
            if (!Prefix.empty() || Keys_[N] != N + Base) return false;
            continue;
        }
        char Digits[24];
        const auto [End, Ec] = std::to_chars(Digits, Digits + sizeof Digits, N + Base);
        const std::string_view Name = NameAt(N);
        if (Ec != std::errc{} || !Name.starts_with(Prefix) ||
            Name.substr(Prefix.size()) != std::string_view(Digits, static_cast<std::size_t>(End - Digits)))
            return false;
    }
    return true;
}

void VertexIds::Write(Writer& Out, std::size_t N) const
{
    if (IsName_[N]) Out.Text(NameAt(N));
    else Out.Digits(Keys_[N]);
}

} // namespace graphs::feed
