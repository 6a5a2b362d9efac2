/*
 * Judges a finished run by working out the dialogue its input must give, cutting that from the
 * front of both streams and reading the rest as a listing. The reader moves through the listing in
 * print order, while the values of each vertex are collected by index; they are judged together
 * once the blocks have been read. Later steps lean on earlier ones: the certificates use the
 * dialogue's graph, which is sound because the printed lists have by then been matched with it.
 * The first fault is returned as text, and an empty string means none was found.
 */
#include "ListingCheck.hpp"

#include "Certificates.hpp"
#include "Graph.hpp"
#include "ListingReader.hpp"

#include <algorithm>

namespace graphs::oracle {

namespace {

constexpr std::int32_t Marker = InfinityMarker;

using check::Cat;

// Discovery and finish times: 1 .. 2N, each once, spans nested, and every neighbour of a vertex
// discovered before that vertex finishes.
std::string CheckTimes(const Dialogue& D, const std::vector<std::int32_t>& Found, const std::vector<std::int32_t>& Done)
{
    auto N = static_cast<std::int64_t>(Found.size());
    // One slot more than 2N lets a time serve as its own index; slot 0 stays unused.
    std::vector<std::int64_t> Stamp(static_cast<std::size_t>(2 * N + 1), -1); // vertex, or -2 - vertex for a finish
    for (std::int64_t V = 0; V < N; ++V) {
        std::int64_t Times[2] = {Found[static_cast<std::size_t>(V)], Done[static_cast<std::size_t>(V)]};
        if (Times[0] >= Times[1]) return Cat({"V", std::to_string(V), " finishes before it is discovered"});
        for (int K = 0; K < 2; ++K) {
            // Must come before the time is used as an index, as it was read from the program's
            // output.
            if (Times[K] < 1 || Times[K] > 2 * N) return Cat({"V", std::to_string(V), " has the time ", std::to_string(Times[K]), ", outside 1 .. 2 x NoOfV"});
            std::int64_t& Slot = Stamp[static_cast<std::size_t>(Times[K])];
            // 2N times, all different and all within 1 to 2N, fill every slot, so the pass below
            // never meets an empty one.
            if (Slot != -1) return Cat({"the time ", std::to_string(Times[K]), " is used twice"});
            // The offset of 2 keeps the finish of V0 (-2) apart from an empty slot (-1). V3 is
            // stored as -5, and -2 - (-5) gives 3 back.
            Slot = K == 0 ? V : -2 - V;
        }
    }
    std::vector<std::int64_t> Open;
    for (std::int64_t T = 1; T <= 2 * N; ++T) {
        std::int64_t Slot = Stamp[static_cast<std::size_t>(T)];
        if (Slot >= 0) {
            Open.push_back(Slot);
        } else {
            // Only the vertex opened last may finish. With V0 at 1 to 3 and V1 at 2 to 4, time 3
            // finds V1 on top and V0 is refused.
            if (Open.empty() || Open.back() != -2 - Slot) return Cat({"the span of V", std::to_string(-2 - Slot), " is not nested in the others"});
            Open.pop_back();
        }
    }
    for (std::size_t U = 0; U < D.Adj.size(); ++U)
        for (const Link& L : D.Adj[U])
            if (Found[static_cast<std::size_t>(L.V)] > Done[U])
                return Cat({"V", std::to_string(U), " finishes before its neighbour V", std::to_string(L.V), " is discovered"});
    return {};
}

// The arcs that a search follows: every adjacency entry, from its list's vertex.
std::vector<check::Arc> AdjacencyArcs(const Dialogue& D)
{
    // An undirected edge stands in two lists and so gives an arc each way, unlike in EnteredArcs.
    std::vector<check::Arc> Arcs;
    for (std::size_t U = 0; U < D.Adj.size(); ++U)
        for (const Link& L : D.Adj[U]) Arcs.push_back({static_cast<std::int32_t>(U), L.V, L.W});
    return Arcs;
}

std::string CertifyResults(const ProgramForm& Form, const Dialogue& D, const std::vector<std::int32_t>& Dist,
    const std::vector<char>& Colours)
{
    switch (Form.Certified) {
    case Results::Unchecked:
        return {};
    case Results::Depths: {
        std::vector<bool> Reached;
        for (char C : Colours) Reached.push_back(C != 'W');
        return check::CertifyDepths(AdjacencyArcs(D), D.Source, Dist, Reached);
    }
    case Results::DistancesIfNonNegative: {
        std::vector<check::Arc> Arcs = AdjacencyArcs(D);
        // One negative weight ends the check without a verdict, because the certificate fits this
        // search only when there is none.
        for (const check::Arc& A : Arcs)
            if (A.W < 0) return {};
        return check::CertifyDistances(Arcs, D.Source, Dist);
    }
    case Results::DistancesOrCycle:
        // The cycle test comes first: a listing is already wrong when there is a negative cycle,
        // and the distance certificate assumes there is none.
        if (check::HasNegativeCycle(D.NoOfV, EnteredArcs(D))) return "a listing, but the graph has a negative cycle";
        return check::CertifyDistances(EnteredArcs(D), D.Source, Dist);
    }
    return {};
}

} // namespace

std::vector<check::Arc> EnteredArcs(const Dialogue& D)
{
    // One arc for each accepted edge, in the direction entered, even in an undirected graph. Taken
    // both ways, a single edge of weight -1 would form a cycle of weight -2.
    std::vector<check::Arc> Arcs;
    for (const EdgeRecord& E : D.Edges) Arcs.push_back({E.S, E.Des, E.W});
    return Arcs;
}

std::string CheckListing(const ProgramForm& Form, const Dialogue& D, std::string_view Listing)
{
    ListingReader R(Listing);
    // A negative count prints no blocks, matching the empty lists of the dialogue.
    std::int32_t N = std::max(D.NoOfV, 0);
    std::vector<std::int32_t> Found(static_cast<std::size_t>(N)), Done(static_cast<std::size_t>(N));
    std::vector<char> Colours(static_cast<std::size_t>(N));
    for (std::int32_t I = 0; I < N; ++I) {
        std::string Block = "block of V" + std::to_string(I);
        std::int32_t Dist = 0, Finish = 0;
        if (!R.TakeNumbered("\nV", I)) return Problem("no " + Block, R);
        if (!R.TakeNumbered("\nD(V", I) || !R.Take(") = ") || !R.TakeInt(Dist)) return Problem("no D line in the " + Block, R);
        if (Form.Vertices == VertexForm::Timed && (!R.TakeNumbered("\nF(V", I) || !R.Take(") = ") || !R.TakeInt(Finish)))
            return Problem("no F line in the " + Block, R);
        // Stays 0 in the Builder form, which has no colour line.
        char Colour = 0;
        if (Form.Vertices != VertexForm::Builder) {
            if (!R.Take("\nColor = '") || !R.TakeChar(Colour) || !R.Take("'")) return Problem("no colour line in the " + Block, R);
            if (Form.Colours.find(Colour) == std::string_view::npos) return Block + " shows the colour '" + Colour + "'";
        }
        if (!R.TakeNumbered("\nAdj(V", I) || !R.Take(") = ")) return Problem("no adjacency line in the " + Block, R);
        std::vector<Link> Neighbours;
        // The line end is tried first, so an empty list is just that. Each pass takes the line
        // end, takes a whole neighbour or returns, so the loop cannot stall on bad text.
        while (!R.Take("\n")) {
            Link L{0, 0};
            if (!R.Take(" V") || !R.TakeInt(L.V) || !R.Take(" ")) return Problem("a bad neighbour in the " + Block, R);
            if (L.V < 0 || L.V >= N) return Block + " lists V" + std::to_string(L.V) + ", not below NoOfV " + std::to_string(N);
            if (Form.Vertices == VertexForm::Weighted && (!R.Take("(W = ") || !R.TakeInt(L.W) || !R.Take(")")))
                return Problem("a neighbour without its weight in the " + Block, R);
            Neighbours.push_back(L);
        }
        // A copy, because the weights are cleared for forms that do not print them. The neighbours
        // read then hold weight 0 too, and the comparison rests on the vertices and their order.
        std::vector<Link> Expected = D.Adj[static_cast<std::size_t>(I)];
        if (Form.Vertices != VertexForm::Weighted)
            for (Link& L : Expected) L.W = 0;
        if (Neighbours != Expected) return Block + " lists other neighbours than the dialogue entered";

        if (Form.Vertices == VertexForm::Builder && Dist != 0) return Block + " shows D " + std::to_string(Dist) + ", not 0";
        if (Form.ShowsDepths) {
            // White and the marker must come together: a white vertex with a depth is refused, and
            // so is a coloured one without.
            if ((Colour == 'W') != (Dist == Marker)) return Block + " shows depth " + std::to_string(Dist) + " with colour '" + Colour + "'";
            // A shortest path visits no vertex twice, so among N vertices it has at most N - 1
            // arcs.
            if (Colour != 'W' && (Dist < 0 || Dist >= N)) return Block + " shows depth " + std::to_string(Dist) + ", outside 0 .. NoOfV - 1";
            if (I == D.Source && Dist != 0) return Block + " is the source but shows depth " + std::to_string(Dist);
        }
        // Holds whatever the D line shows: the discovery time in the Timed form, otherwise the
        // depth or distance handed to the certificate.
        Found[static_cast<std::size_t>(I)] = Dist;
        Done[static_cast<std::size_t>(I)] = Finish;
        Colours[static_cast<std::size_t>(I)] = Colour;
    }
    if (Form.Vertices == VertexForm::Timed) {
        std::string Wrong = CheckTimes(D, Found, Done);
        if (!Wrong.empty()) return Wrong;
    }
    if (Form.ListsEdges) {
        // Driven by the accepted edges, so a missing block fails here, while a surplus one is left
        // over for the end test below.
        for (std::size_t K = 0; K < D.Edges.size(); ++K) {
            const EdgeRecord& E = D.Edges[K];
            std::string Block = "block of edge " + std::to_string(K + 1);
            std::int32_t S = 0, Des = 0, W = 0;
            if (!R.Take("\nSource : V") || !R.TakeInt(S) || !R.Take("\nDestination : V") || !R.TakeInt(Des)
                || !R.Take("\nWeight : ") || !R.TakeInt(W) || !R.Take("\n"))
                return Problem("no " + Block, R);
            if (S < 0 || S >= N || Des < 0 || Des >= N) return Block + " names a vertex not below NoOfV";
            if (S != E.S || Des != E.Des || W != E.W) return Block + " is not the edge accepted";
        }
    }
    if (!R.AtEnd()) return Problem("bytes after the listing", R);
    return CertifyResults(Form, D, Found, Colours);
}

std::string CheckRun(const ProgramForm& Form, std::string_view Input, const Transcript& Run)
{
    if (Run.Status != 0 && Run.Status != 1) return "exit status " + std::to_string(Run.Status);
    Dialogue D = ExpectDialogue(Form.AsksSource, CutTokens(Input));
    std::string_view Out = Run.Out;
    std::string_view Err = Run.Err;
    // D.Ended has to be tested as well, because SourceInRange is still true when the input ends
    // before the source is given.
    if (D.Ended || !D.SourceInRange) {
        // Nothing follows the last question: no header, no message of the program's own.
        if (Run.Status != 1) return D.Ended ? "status 0 after an incomplete dialogue" : "status 0 after a source index out of range";
        if (Out != D.Out) return Mismatch("standard output", Out, D.Out);
        if (Err != D.Err) return Mismatch("standard error", Err, D.Err);
        return {};
    }
    if (!Out.starts_with(D.Out)) return Mismatch("the dialogue", Out, D.Out);
    if (!Err.starts_with(D.Err)) return Mismatch("the dialogue's messages", Err, D.Err);
    // Once both prefixes are gone, anything left in Err is a message of the program's own.
    Out.remove_prefix(D.Out.size());
    Err.remove_prefix(D.Err.size());
    // The report must be all that is left in Err. From a form that may not find cycles, the same
    // text falls through and is refused as a stray message.
    if (Form.MayFindNegativeCycle && Err == "\nNegative cycle in the graph!") {
        if (Run.Status != 0) return "status 1 after a negative-cycle report";
        if (!Out.empty()) return "a listing after a negative-cycle report";
        // Catches a false report; the opposite case, a listing despite a cycle, is caught in
        // CertifyResults.
        if (!check::HasNegativeCycle(D.NoOfV, EnteredArcs(D))) return "a negative cycle reported, but the graph has none";
        return {};
    }
    if (!Err.empty()) return "a message after the dialogue: " + Quoted(Err);
    if (Run.Status != 0) return "status 1 after a complete dialogue";
    if (!Out.starts_with(Form.Header)) return "no header after the complete dialogue, but " + Quoted(Out);
    Out.remove_prefix(Form.Header.size());
    return CheckListing(Form, D, Out);
}

} // namespace graphs::oracle
