/*
 * Builds a graph from the dialogue's answers and prints graphs. MakeGraph runs ReadGraph, which
 * makes the vertices in one block and then passes edges to InsertAdj; only an accepted edge gets a
 * record in E. InsertAdj refuses a neighbour already listed, by a test that changes with the
 * list's length: a signature and a scan while it is short, then the hash set Links or a bitmap in
 * Seen. Vertex numbers come from places in the block, so NoOfV must be set before the first vertex
 * is made, and the vertices must exist before any edge.
 */
#include "GraphLibrary.hpp"

#include <algorithm>
#include <bit>
#include <new>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>

namespace graphs {

// ---- the duplicate test ------------------------------------------------------------------------

namespace {

// The casts to 32 unsigned bits keep a sign from spreading into the other half. Order counts: (1,
// 2) gives 0x100000002 and (2, 1) gives 0x200000001, so the two directions of an edge are separate
// keys.
std::uint64_t PairKey(std::int32_t Source, std::int32_t Neighbour)
{
    return (std::uint64_t{static_cast<std::uint32_t>(Source)} << 32) | static_cast<std::uint32_t>(Neighbour);
}

} // namespace

// Shift_ is 64 less the base-2 logarithm of the capacity, so the result is a valid slot index:
// with 1024 slots Shift_ is 54 and ten bits remain.
std::size_t LinkSet::Home(std::uint64_t Key) const
{
    // Fibonacci hashing: the top bits of the product depend on every bit of the key.
    return static_cast<std::size_t>((Key * 0x9E3779B97F4A7C15u) >> Shift_);
}

// Gives the slot that holds Key or, if it is absent, the free slot where it belongs. Probing steps
// to the next slot and wraps by the mask, from 1023 to 0 in a table of 1024, which needs a power
// of two. It ends because Add keeps part of the table empty; the capacity must not be 0.
std::size_t LinkSet::Find(std::uint64_t Key) const
{
    std::size_t Mask = Capacity_ - 1;
    std::size_t Slot = Home(Key);
    while (Slots_[Slot] != Empty && Slots_[Slot] != Key) Slot = (Slot + 1) & Mask;
    return Slot;
}

void LinkSet::Grow()
{
    std::size_t NewCapacity = Capacity_ == 0 ? 1024 : Capacity_ * 2;
    // Allocated before any member changes, so a std::bad_alloc leaves the set as it was.
    auto NewSlots = std::make_unique_for_overwrite<std::uint64_t[]>(NewCapacity);
    for (std::size_t I = 0; I < NewCapacity; ++I) NewSlots[I] = Empty;
    // After the swaps the New names stand for the old table and its size, 0 on the first call,
    // when there is nothing to move. Shift_ must be set before the loop, because Find places the
    // keys by it.
    std::swap(Slots_, NewSlots);
    std::swap(Capacity_, NewCapacity);
    Shift_ = 64 - static_cast<unsigned>(std::countr_zero(Capacity_));
    for (std::size_t I = 0; I < NewCapacity; ++I)
        if (NewSlots[I] != Empty) Slots_[Find(NewSlots[I])] = NewSlots[I];
}

// Fetches the key's home slot with intent to write, ahead of a later Add; a hint that changes
// nothing in the set.
void LinkSet::Prefetch(std::int32_t Source, std::int32_t Neighbour) const
{
    if (Capacity_ == 0) return;
    __builtin_prefetch(&Slots_[Home(PairKey(Source, Neighbour))], 1);
}

bool LinkSet::Contains(std::int32_t Source, std::int32_t Neighbour) const
{
    // Before the first Add there is no table, and Find would read through a null array.
    if (Capacity_ == 0) return false;
    std::uint64_t Key = PairKey(Source, Neighbour);
    return Slots_[Find(Key)] == Key;
}

bool LinkSet::Add(std::int32_t Source, std::int32_t Neighbour)
{
    std::uint64_t Key = PairKey(Source, Neighbour);
    std::size_t Slot = 0;
    if (Capacity_ != 0) {
        Slot = Find(Key);
        if (Slots_[Slot] == Key) return false;
    }
    // Keeps the table at most 70 percent full. With 1024 slots 716 pairs fit, and the 717th (7170
    // > 7168) doubles the table. With capacity 0 the test holds at once, so the first pair creates
    // the table.
    if ((Count_ + 1) * 10 > Capacity_ * 7) {
        Grow();
        // Growing moves the keys, so the slot found earlier no longer counts.
        Slot = Find(Key);
    }
    Slots_[Slot] = Key;
    ++Count_;
    return true;
}

// ---- records -----------------------------------------------------------------------------------

namespace {

constexpr std::size_t HugePage = std::size_t{2} << 20;

// Alignment for a block of Bytes: a large block starts on a huge-page boundary.
std::size_t BlockAlignment(std::size_t Bytes, std::size_t Alignment)
{
    // Depends on its arguments alone, because do_deallocate works the alignment out again and must
    // arrive at the value used when the block was taken.
    return Bytes >= HugePage ? std::max(Alignment, HugePage) : Alignment;
}

// Asks the system to back a large block with huge pages; a hint only, nothing depends on it.
void PreferHugePages(void* Block, std::size_t Bytes)
{
    // Only whole huge pages are advised: of a 5 MiB block, the first 4 MiB. The result is ignored,
    // as the block works either way.
    if (Bytes >= HugePage) ::madvise(Block, Bytes / HugePage * HugePage, MADV_HUGEPAGE);
}

} // namespace

void* Graph::LargePages::do_allocate(std::size_t Bytes, std::size_t Alignment)
{
    void* Block = ::operator new(Bytes, std::align_val_t{BlockAlignment(Bytes, Alignment)});
    PreferHugePages(Block, Bytes);
    return Block;
}

void Graph::LargePages::do_deallocate(void* Block, std::size_t Bytes, std::size_t Alignment)
{
    ::operator delete(Block, std::align_val_t{BlockAlignment(Bytes, Alignment)});
}

void SetVertexCount(Graph& G, std::int32_t NoOfV)
{
    G.NoOfV = NoOfV;
    // The entries are left unset; whoever calls MakeVertex must store its result here. With a
    // count of 0 or less V stays null, and the loops over the vertices do nothing.
    if (NoOfV > 0) G.V = std::make_unique_for_overwrite<Vertex*[]>(static_cast<std::size_t>(NoOfV));
}

namespace {

// Whether a block of Bytes could ever be held in this machine's memory. A system that promises
// memory it does not have would grant a larger block and end the process later, when the block
// is filled; asking first keeps such a request a refusal.
bool FitsInMemory(std::size_t Bytes)
{
    long Pages = ::sysconf(_SC_PHYS_PAGES);
    long PageSize = ::sysconf(_SC_PAGESIZE);
    if (Pages <= 0 || PageSize <= 0) return true; // unknown: leave it to the allocator
    // Compares pages, not bytes, so no product can overflow. The measure is all physical memory,
    // not what is free: with 1000000 pages, a block that fills 999999 passes and one that fills
    // 1000000 is refused.
    return Bytes / static_cast<std::size_t>(PageSize) < static_cast<std::size_t>(Pages);
}

} // namespace

Vertex* MakeVertex(Graph& G, std::int32_t V)
{
    // The first call takes one block for all NoOfV records, and later calls only fill their slot.
    // NoOfV must not change in between, and V is not checked against it.
    if (!G.VertexBlock) {
        auto Bytes = static_cast<std::size_t>(G.NoOfV) * sizeof(Graph::VertexSlot);
        if (!FitsInMemory(Bytes)) return nullptr;
        std::size_t Alignment = BlockAlignment(Bytes, alignof(Graph::VertexSlot));
        // The nothrow form turns a refusal into null, which ReadGraph reports as a vertex that
        // could not be created.
        auto* Block = static_cast<Graph::VertexSlot*>(::operator new(Bytes, std::align_val_t{Alignment}, std::nothrow));
        if (Block == nullptr) return nullptr;
        PreferHugePages(Block, Bytes);
        // The deleter carries the alignment, since the block must be freed with the one it was
        // allocated with.
        G.VertexBlock = std::unique_ptr<Graph::VertexSlot, Graph::FreeSlots>(Block, Graph::FreeSlots{Alignment});
    }
    // Sets up the record and its list's bookkeeping together, so a fresh vertex has an empty list
    // with no tail, room or signature.
    auto* Slot = new (G.VertexBlock.get() + V) Graph::VertexSlot{
        Vertex{V, 0, 0, 0, 'W', nullptr, nullptr}, Graph::ListEnd{nullptr, 0, 0, 0}};
    return &Slot->Record;
}

// The record comes from G.Records and is not yet in E; ReadEdges stores it there.
Edge* MakeEdge(Graph& G, Vertex* S, Vertex* Des, std::int32_t W)
{
    return new (G.Records.allocate(sizeof(Edge), alignof(Edge))) Edge{S, Des, W};
}

AdjNode* MakeAdjNode(Graph& G, Vertex* S, Vertex* V)
{
    // Nodes are taken in runs so that a list's neighbours lie side by side. Room counts the unused
    // places right after Tail, so the node returned must become the tail before the next call for
    // S, or the same place would be given out twice.
    Graph::ListEnd& End = ListEndOf(*S);
    void* Slot;
    if (End.Room > 0) {
        Slot = End.Tail + 1;
        --End.Room;
    } else {
        // The run matches the list's length, between 2 and 512: lengths 0, 2, 4 and 8 bring runs
        // of 2, 2, 4 and 8, so long lists allocate rarely while short ones waste little.
        std::int32_t Run = std::clamp(End.Length, 2, 512);
        Slot = G.Records.allocate(sizeof(AdjNode) * static_cast<std::size_t>(Run), alignof(AdjNode));
        End.Room = Run - 1;
    }
    return new (Slot) AdjNode{V, 0, nullptr};
}

namespace {

constexpr std::size_t BitsPerWord = 64;

// The number of a vertex of G, from its place in the block: no read of the record.
std::int32_t NumberOf(const Graph& G, const Vertex* V)
{
    // The difference counts whole slots, so V must point into this graph's block, with Record at
    // the start of its slot.
    return static_cast<std::int32_t>(reinterpret_cast<const Graph::VertexSlot*>(V) - G.VertexBlock.get());
}

// The top six bits of the 32-bit product choose one of 64 bits: vertex 1 gives bit 39, vertex 2
// bit 15. Several numbers share a bit, so a clear bit proves absence while a set one proves
// nothing.
std::uint64_t SignatureBit(std::int32_t V)
{
    return std::uint64_t{1} << ((static_cast<std::uint32_t>(V) * 0x9E3779B1u) >> 26);
}

// Number 70, for example, is bit 6 of word 1.
bool TestBit(const std::uint64_t* Bits, std::int32_t I)
{
    auto U = static_cast<std::size_t>(I);
    return (Bits[U / BitsPerWord] >> (U % BitsPerWord)) & 1u;
}

void SetBit(std::uint64_t* Bits, std::int32_t I)
{
    auto U = static_cast<std::size_t>(I);
    Bits[U / BitsPerWord] |= std::uint64_t{1} << (U % BitsPerWord);
}

bool InList(const Vertex* S, const Vertex* Des)
{
    for (const AdjNode* P = S->Adj; P != nullptr; P = P->Next)
        if (P->V == Des) return true;
    return false;
}

// Called when the list of S (number From) has just reached End.Length nodes, all of them known to
// its index except the tail: moves the list to the index that suits its length from now on.
void IndexLongList(Graph& G, Vertex* S, std::int32_t From, Graph::ListEnd& End)
{
    auto Words = (static_cast<std::size_t>(G.NoOfV) + BitsPerWord - 1) / BitsPerWord;
    // A bitmap pays once it takes no more than one word per neighbour. With 1000 vertices it has
    // 16 words, so a list turns to it at 16 nodes, or at ShortList if that is larger.
    bool BitmapPays = Words <= static_cast<std::size_t>(End.Length);
    std::uint64_t** Seen = G.Seen ? &G.Seen[static_cast<std::size_t>(From)] : nullptr;
    if (Seen != nullptr && *Seen != nullptr) {
        SetBit(*Seen, NumberOf(G, End.Tail->V));
    } else if (BitmapPays) {
        if (!G.Seen) {
            // Made on first need with null entries, null meaning that the vertex has no bitmap.
            G.Seen = std::make_unique<std::uint64_t*[]>(static_cast<std::size_t>(G.NoOfV));
            Seen = &G.Seen[static_cast<std::size_t>(From)];
        }
        auto* Bits = static_cast<std::uint64_t*>(G.Records.allocate(Words * sizeof(std::uint64_t), alignof(std::uint64_t)));
        std::fill(Bits, Bits + Words, 0);
        // The whole list is entered, because its earlier nodes were known only to the signature or
        // to Links. Pairs already in Links stay there but are not asked for again, since InsertAdj
        // looks at Seen first.
        for (const AdjNode* P = S->Adj; P != nullptr; P = P->Next) SetBit(Bits, NumberOf(G, P->V));
        *Seen = Bits;
    } else if (End.Length == ShortList) {
        // The list has just outgrown the scan, so all its nodes go in; at greater lengths only the
        // tail is new.
        for (const AdjNode* P = S->Adj; P != nullptr; P = P->Next) G.Links.Add(From, NumberOf(G, P->V));
    } else {
        G.Links.Add(From, NumberOf(G, End.Tail->V));
    }
}

} // namespace

int InsertAdj(Graph& G, Vertex* S, Vertex* Des, std::int32_t W)
{
    Graph::ListEnd& End = ListEndOf(*S);
    std::int32_t From = NumberOf(G, S);
    std::int32_t To = NumberOf(G, Des);
    std::uint64_t Bit = SignatureBit(To);
    // A short list is scanned only when the signature has the neighbour's bit; a clear bit settles
    // the matter without touching a node.
    if (End.Length < ShortList) {
        if ((End.Signature & Bit) != 0 && InList(S, Des)) return -1;
    } else if (G.Seen && G.Seen[static_cast<std::size_t>(From)] != nullptr) {
        if (TestBit(G.Seen[static_cast<std::size_t>(From)], To)) return -1;
    } else if (G.Links.Contains(From, To)) {
        return -1;
    }
    // Must come before Tail and Length are updated, since MakeAdjNode places the node by both.
    AdjNode* TempAdj = MakeAdjNode(G, S, Des);
    TempAdj->W = W;
    if (End.Tail == nullptr)
        S->Adj = TempAdj;
    else
        End.Tail->Next = TempAdj;
    End.Tail = TempAdj;
    End.Signature |= Bit;
    ++End.Length;
    // Runs last because it reads the new length and tail. Without it the next duplicate test would
    // miss this neighbour.
    if (End.Length >= ShortList) IndexLongList(G, S, From, End);
    return 0;
}

// ---- listings ----------------------------------------------------------------------------------

namespace {

// " V%d " for each neighbour, with "(W = %d)" after each when WithWeights, then the final line
// feed. Given the graph, a neighbour's number comes from its place in the block, without a read
// of its record.
void WriteNeighbours(Console& Io, const Vertex& V, bool WithWeights, const Graph* G)
{
    for (const AdjNode* Node = V.Adj; Node != nullptr; Node = Node->Next) {
        Io.Text(" V");
        Io.Int(G != nullptr ? NumberOf(*G, Node->V) : Node->V->V);
        Io.Char(' ');
        if (WithWeights) {
            Io.Text("(W = ");
            Io.Int(Node->W);
            Io.Char(')');
        }
    }
    Io.Char('\n');
}

} // namespace

// Neighbours bring a space on both sides, so a vertex 0 leading to 1 and 2 ends with "Adj(V0) =
// V1  V2 ", with double spaces that belong to the format.
void PrintVertexLines(Console& Io, const Vertex& V, bool WithColor, bool WithWeights, const Graph* G)
{
    Io.Text("\nV");
    Io.Int(V.V);
    Io.Text("\nD(V");
    Io.Int(V.V);
    Io.Text(") = ");
    Io.Int(V.D);
    if (WithColor) {
        Io.Text("\nColor = '");
        Io.Char(V.Color);
        Io.Char('\'');
    }
    Io.Text("\nAdj(V");
    Io.Int(V.V);
    Io.Text(") = ");
    WriteNeighbours(Io, V, WithWeights, G);
}

void PrintVertexBFS(Console& Io, const Vertex& V, const Graph* G)
{
    PrintVertexLines(Io, V, true, true, G);
}

void PrintVertexData(Console& Io, const Vertex& V, const Graph* G)
{
    PrintVertexLines(Io, V, true, false, G);
}

// The label D stands for the discovery time DFSd here, not for the field D that the other listings
// print.
void PrintVertexDFS(Console& Io, const Vertex& V, const Graph* G)
{
    Io.Text("\nV");
    Io.Int(V.V);
    Io.Text("\nD(V");
    Io.Int(V.V);
    Io.Text(") = ");
    Io.Int(V.DFSd);
    Io.Text("\nF(V");
    Io.Int(V.V);
    Io.Text(") = ");
    Io.Int(V.DFSf);
    Io.Text("\nColor = '");
    Io.Char(V.Color);
    Io.Text("'\nAdj(V");
    Io.Int(V.V);
    Io.Text(") = ");
    WriteNeighbours(Io, V, false, G);
}

namespace {

// "\nSource : V%d\nDestination : V%d\nWeight : %d\n".
void WriteEdgeBlock(Console& Io, std::int32_t S, std::int32_t Des, std::int32_t W)
{
    Io.Text("\nSource : V");
    Io.Int(S);
    Io.Text("\nDestination : V");
    Io.Int(Des);
    Io.Text("\nWeight : ");
    Io.Int(W);
    Io.Char('\n');
}

} // namespace

void PrintEdgeData(Console& Io, const Edge& E)
{
    WriteEdgeBlock(Io, E.S->V, E.Des->V, E.W);
}

void PrintGraphEdges(Console& Io, const Graph& G)
{
    // Counts to NoOfE, not to E's size, so E must hold that many edges; ReadEdges returns true
    // only once it does.
    for (std::int32_t I = 0; I < G.NoOfE; ++I) {
        const Edge& E = *G.E[static_cast<std::size_t>(I)];
        WriteEdgeBlock(Io, NumberOf(G, E.S), NumberOf(G, E.Des), E.W);
    }
}

void PrintGraphBFS(Console& Io, const Graph& G)
{
    for (std::int32_t I = 0; I < G.NoOfV; ++I) PrintVertexBFS(Io, *G.V[I], &G);
}

void PrintGraphDFS(Console& Io, const Graph& G)
{
    for (std::int32_t I = 0; I < G.NoOfV; ++I) PrintVertexDFS(Io, *G.V[I], &G);
}

// ---- the dialogue ------------------------------------------------------------------------------

namespace {

constexpr std::string_view OutOfMemory = "\nOut of memory: the graph does not fit.\n";

struct EdgeQuestions {
    std::string_view Header; // written after "\nEdge %d"
    std::string_view First;
    std::string_view Second;
};

constexpr EdgeQuestions Directed{" ", "\nEnter Source: ", "\nEnter destination: "};
constexpr EdgeQuestions Undirected{": ", "\nEnter first Vertex: ", "\nEnter second Vertex: "};

// Asks for edges until NoOfE have been accepted; false when the input ends first.
bool ReadEdges(Console& Io, Graph& G)
{
    const EdgeQuestions& Ask = G.Dir != 0 ? Directed : Undirected;
    std::int32_t I = 0;
    while (I < G.NoOfE) {
        std::int32_t S = 0;
        std::int32_t Des = 0;
        std::int32_t W = 0;
        Io.Text("\nEdge ");
        Io.Int(I + 1);
        Io.Text(Ask.Header);
        if (!Io.Ask(Ask.First, S) || !Io.Ask(Ask.Second, Des)) return false;
        // The range is checked before the weight is asked for, so a refused pair takes no weight
        // from the input. The block is indexed below without a check of its own.
        if (S < 0 || S >= G.NoOfV || Des < 0 || Des >= G.NoOfV) {
            Io.Message("\nInvalid Source or Destination try again!");
            continue;
        }
        if (G.Wt != 0 && !Io.Ask("\nEnter weight: ", W)) return false;
        // The same records as G.V[S] and G.V[Des], found from their place in the block without
        // a read of the vertex array.
        Vertex* From = &G.VertexBlock.get()[S].Record;
        Vertex* To = &G.VertexBlock.get()[Des].Record;
        bool Refused;
        if (G.Dir != 0) {
            Refused = InsertAdj(G, From, To, W) == -1;
        } else {
            int Val1 = InsertAdj(G, From, To, W);
            int Val2 = InsertAdj(G, To, From, W);
            Refused = Val1 == -1 || Val2 == -1;
        }
        if (Refused) {
            Io.Message("\nError making adjacency list.");
            continue;
        }
        G.E.push_back(MakeEdge(G, From, To, W));
        ++I;
    }
    return true;
}

std::unique_ptr<Graph> ReadGraph(Console& Io)
{
    auto G = std::make_unique<Graph>();
    std::int32_t Count = 0;
    if (!Io.Ask("How many vertices: ", Count)) return nullptr;
    SetVertexCount(*G, Count);
    Io.Text("Automatic numbering - ");
    // A count of 0 or less makes no vertices; any edge then asked for is refused until the input
    // ends, which gives null.
    for (std::int32_t I = 0; I < G->NoOfV; ++I) {
        Io.Int(I);
        Io.Char(' ');
        Vertex* TempV = MakeVertex(*G, I);
        if (TempV == nullptr) {
            Io.Message("Error creating vertex.");
            return nullptr;
        }
        G->V[I] = TempV;
    }
    // GraphFeed.cpp writes its answers in the order of these questions.
    if (!Io.Ask("How many edges: ", G->NoOfE)) return nullptr;
    if (!Io.Ask("Directed(1) or Undirected(0): ", G->Dir)) return nullptr;
    if (!Io.Ask("Weighted(1) or Unweighted(0): ", G->Wt)) return nullptr;
    if (!ReadEdges(Io, *G)) return nullptr;
    return G;
}

} // namespace

std::unique_ptr<Graph> MakeGraph(Console& Io)
{
    try {
        // When an allocation throws, the half-built graph is released before the handler runs, so
        // its memory is free again by the time the message is written.
        return ReadGraph(Io);
    } catch (const std::bad_alloc&) {
        Io.Message(OutOfMemory);
        return nullptr;
    }
}

bool AskSourceIndex(Console& Io, const Graph& G, std::int32_t& Index)
{
    if (!Io.Ask("Enter the source node index: ", Index)) return false;
    // False means either that the input ended or that the number is out of range; in the second
    // case Index still holds what was entered.
    return Index >= 0 && Index < G.NoOfV;
}

} // namespace graphs
