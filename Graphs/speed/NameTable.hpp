// NameTable: the decimal forms of a small graph's vertex numbers, made once for a whole listing.
// Time: NoOfV numbers formatted at construction; Put copies 16 bytes.  Memory: 16 bytes a vertex.
//
// In a listing each vertex number comes back about three times an edge (a neighbour, a source, a
// destination), so formatting each once pays where the table stays in a core's cache: it is made
// only for graphs of at most CachedVertices vertices (256 KiB at most). For a larger graph, or
// when the table cannot be had, a listing writes FormattedNames instead. The bytes are the same
// either way (GraphLibraryTest's Printers compare every listing of a graph small enough for the
// table with the plain form, and the printers given no graph write FormattedNames).
#pragma once

#include "console/Decimal.hpp"
#include "Graph.hpp"
#include "speed/Techniques.hpp"

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

namespace graphs {

// Vertex numbers formatted where they are written.
struct FormattedNames {
    static char* Put(char* P, std::int32_t V) { return PutInt(P, V); }
};

class NameTable {
public:
    explicit NameTable(const Graph& G)
    {
        if (!technique::NameTable || G.NoOfV <= 0 || G.NoOfV > CachedVertices) return;
        try {
            Names_ = std::make_unique_for_overwrite<Name[]>(static_cast<std::size_t>(G.NoOfV));
        } catch (const std::bad_alloc&) {
            return;
        }
        for (std::int32_t V = 0; V < G.NoOfV; ++V) {
            Name& N = Names_[static_cast<std::size_t>(V)];
            std::memset(N.Digits, 0, sizeof N.Digits);
            N.Size = static_cast<std::uint8_t>(PutInt(N.Digits, V) - N.Digits);
        }
    }
    bool Made() const { return Names_ != nullptr; }
    // Writes vertex number V at P, copying 16 bytes: the room must hold them.
    char* Put(char* P, std::int32_t V) const
    {
        const Name& N = Names_[static_cast<std::size_t>(V)];
        std::memcpy(P, &N, sizeof N);
        return P + N.Size;
    }

private:
    struct Name {
        char Digits[15];
        std::uint8_t Size;
    };
    static_assert(sizeof(Name) == 16 && MaxIntBytes <= sizeof Name::Digits);
    std::unique_ptr<Name[]> Names_;
};

// Use(Names) with the names of G's vertices: its table when one could be made, else formatted.
template <typename UseNames>
void WithNames(const Graph& G, UseNames&& Use)
{
    NameTable Table(G);
    if (Table.Made()) {
        Use(Table);
    } else {
        Use(FormattedNames{});
    }
}

} // namespace graphs
