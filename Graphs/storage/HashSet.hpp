// HashSet: the suite's open-addressing hash table (ProbeTable) and set of vertex pairs (LinkSet).
// Time: expected constant per lookup and insertion (amortised over the doublings).
// Memory: sizeof(Slot) per slot, at most 7/10 of the slots in use (1024 slots at first).
//
// LinkSet serves the duplicate test of GraphStorage and graphfeed's set of edges seen;
// graphfeed's table of vertex ids is another user of ProbeTable.
//
// Linear probing from the slot that Fibonacci hashing gives (the top bits of the hash times
// 2^64 / golden ratio). A slot holds either Empty or what the user stores for a key: the key
// itself (LinkSet) or the place of the key in a list of its own (graphfeed's ids), so the user
// says which slot holds a key, and how to hash what a slot holds when the table doubles.
// A table that cannot grow throws std::bad_alloc and stays as it was.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace graphs {

template <typename Slot, Slot Empty> class ProbeTable {
public:
    std::size_t Capacity() const { return Capacity_; }

    // Whether one more key would fill the table beyond 7/10.
    bool Crowded(std::size_t Keys) const { return (Keys + 1) * 10 > Capacity_ * 7; }

    // The slot where the search for a key of this hash begins. Capacity() > 0.
    std::size_t Home(std::uint64_t Hash) const
    {
        return static_cast<std::size_t>((Hash * 0x9E3779B97F4A7C15u) >> Shift_);
    }

    // The slot that holds the key (Holds(slot value) is true), or the empty slot where the
    // search for it ends. Capacity() > 0.
    template <typename HoldsKey> std::size_t Find(std::uint64_t Hash, const HoldsKey& Holds) const
    {
        const std::size_t Mask = Capacity_ - 1;
        std::size_t At = Home(Hash);
        while (Slots_[At] != Empty && !Holds(Slots_[At])) At = (At + 1) & Mask;
        return At;
    }

    Slot& operator[](std::size_t At) { return Slots_[At]; }
    const Slot& operator[](std::size_t At) const { return Slots_[At]; }

    // Starts bringing the slot where the search for the hash begins into the cache.
    void Prefetch(std::uint64_t Hash) const
    {
        if (Capacity_ != 0) __builtin_prefetch(&Slots_[Home(Hash)], 1);
    }

    // Doubles the table (to 1024 slots when it has none) and puts back every slot in use,
    // HashOf(slot value) telling where its search begins.
    template <typename HashOfSlot> void Grow(const HashOfSlot& HashOf)
    {
        std::size_t NewCapacity = Capacity_ == 0 ? 1024 : Capacity_ * 2;
        auto NewSlots = std::make_unique_for_overwrite<Slot[]>(NewCapacity);
        std::fill(NewSlots.get(), NewSlots.get() + NewCapacity, Empty);
        std::swap(Slots_, NewSlots);
        std::swap(Capacity_, NewCapacity);
        Shift_ = 64 - static_cast<unsigned>(std::countr_zero(Capacity_));
        const std::size_t Mask = Capacity_ - 1;
        for (std::size_t I = 0; I < NewCapacity; ++I) {
            if (NewSlots[I] == Empty) continue;
            std::size_t At = Home(HashOf(NewSlots[I]));
            while (Slots_[At] != Empty) At = (At + 1) & Mask;
            Slots_[At] = NewSlots[I];
        }
    }

private:
    std::unique_ptr<Slot[]> Slots_;
    std::size_t Capacity_ = 0; // a power of two, or 0
    unsigned Shift_ = 64;      // 64 - log2(Capacity_)
};

// A set of (source, neighbour) pairs of vertex numbers, each kept as one 64-bit key. Empty until
// the first pair is added.
class LinkSet {
public:
    // Adds the pair; false (and nothing allocated) when it is already there.
    bool Add(std::int32_t Source, std::int32_t Neighbour);
    bool Contains(std::int32_t Source, std::int32_t Neighbour) const;
    std::size_t Size() const { return Count_; }
    // Starts bringing the slot where the pair's search begins into the cache, so that an Add or
    // Contains of it a little later finds it there. Changes nothing.
    void Prefetch(std::int32_t Source, std::int32_t Neighbour) const;

private:
    void Grow();

    ProbeTable<std::uint64_t, ~std::uint64_t{0}> Table_;
    std::size_t Count_ = 0;
};

} // namespace graphs
