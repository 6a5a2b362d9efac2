// RecordBlocks: the blocks that hold the vertices and the adjacency nodes of every graph alive in
// the process, the table through which a 4-byte reference finds its record, and the pools from
// which a graph takes its records.
// Time: a reference is followed in a shift, a load from the table (which stays in the cache) and
// an add; a record is taken from its block in a few instructions.
// Memory: 4 bytes a reference where a pointer takes 8, so that a node and an edge record take 12
// bytes each instead of 24; 128 KiB of table a kind of record, touched only where used.
//
// A record's id is its place in the table: the high bits name a block (an entry of the table of
// its kind, which holds the block's first record), the low SlotBits bits the record's place in
// the block. Entry 0 is never used, so id 0 names no record and serves a NodeRef as null. The
// blocks are ordinary allocations owned by their graph, entered into the table while it lives
// and never moved, so an id means the same record for the whole life of its graph, wherever the
// reference that holds it is copied. A graph's vertices take one block, entered in as many
// consecutive entries as it spans, so that vertex number N of a graph is the id Base + N.
//
// Limits: the table has Entries entries a kind, so at most 2^32 vertices, and as many node slots,
// are alive in the process at once, in all its graphs together; a block that finds no entry is
// refused as memory that cannot be had. The table serves one thread, like the heap and the queue.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace graphs {

inline constexpr unsigned SlotBits = 18;                  // a block holds up to 2^18 records
inline constexpr std::uint32_t SlotMask = (std::uint32_t{1} << SlotBits) - 1;
inline constexpr std::size_t Entries = std::size_t{1} << (32 - SlotBits);

// The table of one kind of record: entry B holds the first record of block B, null while free.
class BlockTable {
public:
    void* Block(std::uint32_t Entry) const { return Blocks_[Entry]; }

    // Count consecutive free entries, the k-th set to Blocks[k]: the first one's number, or 0
    // when there is no such run.
    std::uint32_t Enter(void* const* Blocks, std::uint32_t Count);
    void Release(std::uint32_t First, std::uint32_t Count);

private:
    void* Blocks_[Entries] = {};
    std::uint32_t Next_ = 1; // where the search for free entries begins
};

// The table of each kind of record.
template <typename Record> inline BlockTable TableOf;

// A reference to a record of kind Record by its id; reads as a Record*. MayBeNull: id 0 is null.
template <typename Record, bool MayBeNull> class BlockRef {
public:
    BlockRef() = default;
    explicit BlockRef(std::uint32_t Id) : Id_(Id) {}

    std::uint32_t Id() const { return Id_; }
    operator Record*() const
    {
        if (MayBeNull && Id_ == 0) return nullptr;
        return static_cast<Record*>(TableOf<Record>.Block(Id_ >> SlotBits)) + (Id_ & SlotMask);
    }
    Record* operator->() const { return *this; }
    Record& operator*() const { return *static_cast<Record*>(*this); }
    friend bool operator==(BlockRef A, BlockRef B) { return A.Id_ == B.Id_; }

private:
    std::uint32_t Id_ = 0;
};

// Bytes for a block: a large one starts on a huge-page boundary and is offered to the system for
// huge pages where it has them, which spares the misses of the address translation on a graph
// read at random. Throws std::bad_alloc.
void* TakeBlockBytes(std::size_t Bytes);
void GiveBlockBytes(void* Block, std::size_t Bytes) noexcept;

// Whether Bytes could ever be held in this machine's memory: a system that promises memory it
// does not have would grant a larger block and end the process when the block is filled.
bool FitsInMemory(std::size_t Bytes);

// The blocks of one graph's records of one kind, entered in the table of the kind; each block
// is released with the pool. Records are taken in runs that never straddle two blocks.
template <typename Record> class RecordPool {
public:
    static constexpr std::uint32_t MostRun = 1024; // the longest run Take gives

    RecordPool() = default;
    RecordPool(const RecordPool&) = delete;
    RecordPool& operator=(const RecordPool&) = delete;
    ~RecordPool()
    {
        for (const Held& B : Blocks_) {
            TableOf<Record>.Release(B.Entry, 1);
            GiveBlockBytes(B.First, B.Records * sizeof(Record));
        }
    }

    // Room for Count (1 .. MostRun) records side by side, not yet made, and the id of the first.
    // Throws std::bad_alloc when no block can be had.
    struct Room {
        Record* First;
        std::uint32_t Id;
    };
    Room Take(std::uint32_t Count)
    {
        if (Count > Left_) NewBlock();
        Room Got{Next_, NextId_};
        Next_ += Count;
        NextId_ += Count;
        Left_ -= Count;
        return Got;
    }

private:
    struct Held {
        Record* First;
        std::uint32_t Records;
        std::uint32_t Entry;
    };
    // A block twice as large as the last one (4096 records at first, 2^SlotBits at most); the
    // rest of the last block is left unused.
    void NewBlock()
    {
        std::uint32_t Records = Blocks_.empty() ? 4096 : std::min<std::uint32_t>(2 * Blocks_.back().Records, SlotMask + 1);
        Blocks_.reserve(Blocks_.size() + 1);
        void* Bytes = TakeBlockBytes(Records * sizeof(Record));
        std::uint32_t Entry = TableOf<Record>.Enter(&Bytes, 1);
        if (Entry == 0) {
            GiveBlockBytes(Bytes, Records * sizeof(Record));
            throw std::bad_alloc();
        }
        Next_ = static_cast<Record*>(Bytes);
        Blocks_.push_back({Next_, Records, Entry});
        NextId_ = Entry << SlotBits;
        Left_ = Records;
    }

    std::vector<Held> Blocks_;
    Record* Next_ = nullptr;
    std::uint32_t NextId_ = 0;
    std::uint32_t Left_ = 0;
};

} // namespace graphs
