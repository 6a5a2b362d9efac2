/*
 * Asks the questions that precede the edges, and offers the dialogue unobserved. ReadShape must
 * finish before the edges are read, because ReadEdges takes its count, wording and weight question
 * from NoOfE, Dir and Wt.
 */
#include "Dialogue.hpp"

namespace graphs {

namespace detail {

bool ReadShape(Console& Io, Graph& G)
{
    std::int32_t Count = 0;
    if (!Io.Ask("How many vertices: ", Count)) return false;
    SetVertexCount(G, Count);
    Io.Prompt("Automatic numbering - ");
    Numbering Numbers;
    for (std::int32_t I = 0; I < G.NoOfV; ++I) {
        Io.PromptNext(Numbers);
        Vertex* TempV = MakeVertex(G, I);
        if (TempV == nullptr) {
            Io.Message("Error creating vertex.");
            return false;
        }
        G.V[I] = TempV;
    }
    // The first question that fails ends the chain, leaving the later fields unasked.
    return Io.Ask("How many edges: ", G.NoOfE) && Io.Ask("Directed(1) or Undirected(0): ", G.Dir)
        && Io.Ask("Weighted(1) or Unweighted(0): ", G.Wt);
}

} // namespace detail

std::unique_ptr<Graph> MakeGraph(Console& Io)
{
    return MakeGraph(Io, NullObserver{});
}

bool AskSourceIndex(Console& Io, const Graph& G, std::int32_t& Index)
{
    if (!Io.Ask("Enter the source node index: ", Index)) return false;
    // With 5 vertices, 0 to 4 pass; an empty graph refuses every index.
    return Index >= 0 && Index < G.NoOfV;
}

} // namespace graphs
