#include "Dialogue.hpp"

#include "GraphStorage.hpp"
#include "ReadAhead.hpp"

#include <new>
#include <string_view>

namespace graphs {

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
    GraphStorage& Store = *G.Storage;
    EdgeReadAhead Ahead(Io, G);
    std::int32_t I = 0;
    while (I < G.NoOfE) {
        Ahead.Next();
        std::int32_t S = 0;
        std::int32_t Des = 0;
        std::int32_t W = 0;
        Io.Prompt("\nEdge ");
        Io.PromptInt(I + 1);
        Io.Prompt(Ask.Header);
        if (!Io.Ask(Ask.First, S) || !Io.Ask(Ask.Second, Des)) return false;
        if (S < 0 || S >= G.NoOfV || Des < 0 || Des >= G.NoOfV) {
            Io.Message("\nInvalid Source or Destination try again!");
            continue;
        }
        if (G.Wt != 0 && !Io.Ask("\nEnter weight: ", W)) return false;
        // The records of G.V[S] and G.V[Des], found from the block without a read of V.
        Vertex* From = &Store.SlotOf(S).Record;
        Vertex* To = &Store.SlotOf(Des).Record;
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
    Io.Prompt("Automatic numbering - ");
    Numbering Numbers;
    for (std::int32_t I = 0; I < G->NoOfV; ++I) {
        Io.PromptNext(Numbers); // "%d " with I
        Vertex* TempV = MakeVertex(*G, I);
        if (TempV == nullptr) {
            Io.Message("Error creating vertex.");
            return nullptr;
        }
        G->V[I] = TempV;
    }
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
        return ReadGraph(Io);
    } catch (const std::bad_alloc&) {
        Io.Message(OutOfMemory);
        return nullptr;
    }
}

bool AskSourceIndex(Console& Io, const Graph& G, std::int32_t& Index)
{
    if (!Io.Ask("Enter the source node index: ", Index)) return false;
    return Index >= 0 && Index < G.NoOfV;
}

} // namespace graphs
