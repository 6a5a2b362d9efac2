#include "feed/DotFormat.hpp"

#include "feed/DotLines.hpp"
#include "feed/DotNames.hpp"

#include <cgraph.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

namespace graphs::feed {

namespace {

// The file's text as cgraph reads it: a channel that hands out the bytes not yet read.
struct Channel {
    const char* Next;
    std::size_t Left;
};

// Where cgraph's messages go while a file is read; cgraph calls back with no state of its own.
std::string* Caught = nullptr;

extern "C" {

int aaglex_destroy(void); // in libcgraph, not in its header

static int ReadChannel(void* Chan, char* Buffer, int Size)
{
    auto* C = static_cast<Channel*>(Chan);
    const std::size_t Count = std::min(C->Left, static_cast<std::size_t>(Size));
    std::memcpy(Buffer, C->Next, Count);
    C->Next += Count;
    C->Left -= Count;
    return static_cast<int>(Count);
}

static int WriteNothing(void*, const char*)
{
    return 0;
}

static int FlushNothing(void*)
{
    return 0;
}

static int CatchMessage(char* Text)
{
    if (Caught != nullptr) *Caught += Text;
    return 0;
}

} // extern "C"

Agiodisc_t FromMemory = {ReadChannel, WriteNothing, FlushNothing};
Agdisc_t Discipline = {&AgMemDisc, &KeptNames, &FromMemory};

// Reads the first graph of Text with cgraph, catching its messages in Messages; Graphs counts the
// graphs in the file, up to 2 (a second graph, and anything but blanks and comments after the
// first, is a fault of the file). cgraph's scanner keeps its state between reads, process-wide:
// what it has read ahead and, after an error, where it stood (inside a string, say), which the
// next file would start from. aaglex_destroy, the reset that flex gives every scanner it makes
// (cgraph's is made with the prefix aag, and libcgraph exports it), starts each file afresh.
Agraph_t* ReadFirstGraph(const std::string& Text, std::string& Messages, int& Graphs)
{
    Channel Chan{Text.data(), Text.size()};
    Caught = &Messages;
    const agusererrf Before = agseterrf(CatchMessage);
    const agerrlevel_t Level = agseterr(AGWARN);
    aaglex_destroy();
    agreadline(1);
    Agraph_t* First = agread(&Chan, &Discipline);
    Graphs = First != nullptr ? 1 : 0;
    if (First != nullptr)
        if (Agraph_t* Second = agread(&Chan, &Discipline); Second != nullptr) {
            Graphs = 2;
            agclose(Second);
        }
    agseterr(Level);
    agseterrf(Before);
    Caught = nullptr;
    return First;
}

// The graph's edges in the order they were made, which is the order of the file.
std::vector<Agedge_t*> EdgesInOrder(Agraph_t* G)
{
    std::vector<Agedge_t*> Edges;
    Edges.reserve(static_cast<std::size_t>(agnedges(G)));
    for (Agnode_t* N = agfstnode(G); N != nullptr; N = agnxtnode(G, N))
        for (Agedge_t* E = agfstout(G, N); E != nullptr; E = agnxtout(G, E)) Edges.push_back(E);
    std::sort(Edges.begin(), Edges.end(), [](Agedge_t* A, Agedge_t* B) { return AGSEQ(A) < AGSEQ(B); });
    return Edges;
}

// An attribute's value without the blanks around it, which a picture may put around a label
// to keep it clear of another; empty for none.
std::string_view Trimmed(const char* Value)
{
    std::string_view Text = Value != nullptr ? Value : "";
    while (!Text.empty() && (Text.front() == ' ' || Text.front() == '\t')) Text.remove_prefix(1);
    while (!Text.empty() && (Text.back() == ' ' || Text.back() == '\t')) Text.remove_suffix(1);
    return Text;
}

Agsym_t* EdgeAttribute(Agraph_t* G, const std::string& Name)
{
    std::string Writable = Name; // cgraph takes the name as char*
    return agattr(G, AGEDGE, Writable.data(), nullptr);
}

std::vector<std::string> EdgeAttributeNames(Agraph_t* G)
{
    std::vector<std::string> Names;
    for (Agsym_t* Sym = agnxtattr(G, AGEDGE, nullptr); Sym != nullptr; Sym = agnxtattr(G, AGEDGE, Sym)) Names.emplace_back(Sym->name);
    return Names;
}

// Whether some edge has a value of Sym.
bool AnyValue(const std::vector<Agedge_t*>& Edges, Agsym_t* Sym)
{
    for (Agedge_t* E : Edges)
        if (!Trimmed(agxget(E, Sym)).empty()) return true;
    return false;
}

} // namespace

bool DotFormat::Read(std::string& Text)
{
    const DotLines Lines(Text);
    std::string Messages;
    int Graphs = 0;
    Agraph_t* G = ReadFirstGraph(Text, Messages, Graphs);
    struct Closer {
        Agraph_t* G;
        ~Closer()
        {
            if (G != nullptr) agclose(G);
        }
    } Close{G};
    if (KeptNamesFailed()) throw std::bad_alloc();
    if (!Messages.empty()) {
        FailWith(Messages);
        // A string left open is named where it opened; anything else where the scanner stood.
        if (ErrorLine != 0) ErrorLine = Lines.FileLine(ErrorLine, Error.find("quoted string") != std::string::npos);
        return false;
    }
    if (G == nullptr) return Fail("no graph: a DOT file holds 'digraph { ... }' or 'graph { ... }'", 1);
    if (Graphs > 1) return Fail("more than one graph: graphfeed reads a file of one");
    if (agnnodes(G) > static_cast<int>(MostVertices)) return Fail("more than 2147483647 vertices");

    SetKind(agisdirected(G) != 0);
    std::vector<std::int32_t> NumberOf; // by AGSEQ
    for (Agnode_t* N = agfstnode(G); N != nullptr; N = agnxtnode(G, N)) {
        const auto Seq = static_cast<std::size_t>(AGSEQ(N));
        if (Seq >= NumberOf.size()) NumberOf.resize(Seq + 1, -1);
        NumberOf[Seq] = static_cast<std::int32_t>(Ids_.Size());
        Ids_.Append(agnameof(N));
    }
    const std::vector<Agedge_t*> Edges = EdgesInOrder(G);
    Agsym_t* const WeightSym = Opt_.Weighted == Choice::No ? nullptr : EdgeAttribute(G, Opt_.WeightAttribute);
    Agsym_t* const LabelSym = Opt_.Weighted == Choice::No ? nullptr : EdgeAttribute(G, "label");
    if (!WeightAttributeThere(WeightSym != nullptr && AnyValue(Edges, WeightSym), EdgeAttributeNames(G))) return false;
    return AddEdges(Edges.size(), [&](std::size_t K) {
        Agedge_t* const E = Edges[K];
        LibraryEdge L;
        L.S = NumberOf[static_cast<std::size_t>(AGSEQ(agtail(E)))];
        L.Des = NumberOf[static_cast<std::size_t>(AGSEQ(aghead(E)))];
        const std::string_view Weight = Trimmed(WeightSym != nullptr ? agxget(E, WeightSym) : nullptr);
        const std::string_view Label = Trimmed(LabelSym != nullptr ? agxget(E, LabelSym) : nullptr);
        std::int32_t Unused = 0;
        if (!Weight.empty()) L.Text = Weight;
        else if (!Label.empty() && ReadWeight(Label, WeightRule{1}, Unused) != WeightRead::NotNumber) L.Text = Label;
        L.HasWeight = !L.Text.empty();
        return L;
    });
}

} // namespace graphs::feed
