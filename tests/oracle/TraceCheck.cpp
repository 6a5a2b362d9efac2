/*
 * Reads the reported cycle from left to right, then holds it against the edges entered: closed,
 * along known edges, with the stated weight, and negative. The first failure is returned as a
 * message.
 */
#include "TraceCheck.hpp"

#include "ListingReader.hpp"

#include <vector>

namespace graphs::oracle {

std::string CheckCycleLine(const Dialogue& D, std::string_view Line)
{
    if (Line.empty()) return "a negative cycle reported, but the trace names none";
    // The prefix is skipped by length, not compared; TraceLines keeps only lines that start with
    // it.
    std::string_view Rest = Line.substr(std::string_view("negative cycle: ").size());
    std::vector<std::int64_t> Around;
    for (;;) {
        std::int64_t V = 0;
        if (!Rest.starts_with('V')) return "the cycle line does not list vertices: " + Quoted(Line);
        Rest.remove_prefix(1);
        if (!TakeNumber(Rest, V)) return "the cycle line does not list vertices: " + Quoted(Line);
        Around.push_back(V);
        if (Rest.starts_with(" -> ")) {
            Rest.remove_prefix(4);
            continue;
        }
        break;
    }
    std::int64_t Weight = 0;
    if (!Rest.starts_with(", weight ")) return "the cycle line has no weight: " + Quoted(Line);
    Rest.remove_prefix(9);
    if (!TakeNumber(Rest, Weight) || !Rest.empty()) return "the cycle line has no weight: " + Quoted(Line);
    // Two entries are enough, so a self-loop such as V1 -> V1 passes.
    if (Around.size() < 2 || Around.front() != Around.back()) return "the cycle line does not close: " + Quoted(Line);
    std::int64_t Sum = 0;
    for (std::size_t I = 0; I + 1 < Around.size(); ++I) {
        // The scan runs to the end, so among repeated edges the last one entered gives the weight.
        const EdgeRecord* Found = nullptr;
        for (const EdgeRecord& E : D.Edges)
            if (E.S == Around[I] && E.Des == Around[I + 1]) Found = &E;
        if (Found == nullptr) return "the cycle line goes along an edge not entered: " + Quoted(Line);
        // For V1 -> V2 -> V1, edges of 3 and -5 sum to -2.
        Sum += Found->W;
    }
    if (Sum != Weight) return "the cycle line gives the weight " + std::to_string(Weight) + ", its edges weigh " + std::to_string(Sum);
    if (Weight >= 0) return "the cycle line gives a weight that is not negative: " + Quoted(Line);
    return {};
}

} // namespace graphs::oracle
