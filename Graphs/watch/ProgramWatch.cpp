#include "watch/ProgramWatch.hpp"

#include "PathSums.hpp"
#include "console/WriteBlock.hpp"

#include <algorithm>

namespace graphs {

namespace {

const std::string NoText;

void Wider(std::vector<std::string>& Widest, const Graph& G, std::int32_t V, const std::string& Shown)
{
    if (Widest.empty()) Widest.resize(static_cast<std::size_t>(std::max(G.NoOfV, std::int32_t{0})));
    std::string& Now = Widest[static_cast<std::size_t>(V)];
    if (Shown.size() > Now.size()) Now = Shown;
}

} // namespace

std::string ProgramWatch::ShownAtStart(const Vertex& V) const
{
    return ShownValue(V.D, false);
}

const std::string& ProgramWatch::WidestD(std::int32_t V) const
{
    return WidestD_.empty() ? NoText : WidestD_[static_cast<std::size_t>(V)];
}

const std::string& ProgramWatch::WidestF(std::int32_t V) const
{
    return WidestF_.empty() ? NoText : WidestF_[static_cast<std::size_t>(V)];
}

void ProgramWatch::ShowD(StepLine& L, std::int32_t V, std::int64_t Value, const std::string& Shown)
{
    Scene* S = L.Shown();
    if (S == nullptr) return;
    S->D(V, Value, Shown);
    Wider(WidestD_, G(), V, Shown);
}

void ProgramWatch::ShowF(StepLine& L, std::int32_t V, std::int64_t Value, const std::string& Shown)
{
    Scene* S = L.Shown();
    if (S == nullptr) return;
    S->F(V, Value, Shown);
    Wider(WidestF_, G(), V, Shown);
}

std::string_view Arrow(const Graph& G)
{
    return G.Dir != 0 ? " -> " : " - ";
}

std::string_view ArrowSaid(const Graph& G)
{
    return G.Dir != 0 ? " \u2192 " : " \u2013 ";
}

std::string Named(std::int32_t V)
{
    return std::string("V") + std::to_string(V);
}

std::string ShownValue(std::int64_t Value, bool FromMarker)
{
    if (Value == InfinityMarker) return "\u221e";
    if (!FromMarker) return std::to_string(Value);
    if (Value < InfinityMarker) return std::string("\u221e \u2212 ") + std::to_string(InfinityMarker - Value);
    return std::string("\u221e + ") + std::to_string(Value - InfinityMarker);
}


std::uint64_t EdgeIndex::Key(std::int32_t S, std::int32_t Des)
{
    return (std::uint64_t{static_cast<std::uint32_t>(S)} << 32) | static_cast<std::uint32_t>(Des);
}

std::int64_t EdgeIndex::Of(std::int32_t S, std::int32_t Des)
{
    if (!Made_) {
        Keys_.reserve(G_.E.size());
        std::int64_t Number = 0;
        for (const Edge* E : G_.E) Keys_.push_back({Key(G_.NumberOf(E->S), G_.NumberOf(E->Des)), ++Number});
        std::sort(Keys_.begin(), Keys_.end());
        Made_ = true;
    }
    for (std::uint64_t K : {Key(S, Des), Key(Des, S)}) {
        auto At = std::lower_bound(Keys_.begin(), Keys_.end(), std::pair{K, std::int64_t{0}});
        if (At != Keys_.end() && At->first == K) return At->second;
        if (G_.Dir != 0) break;
    }
    return 0;
}

void WriteTreeEntry(WriteBlock& Out, std::int32_t V, const TreeLink& L)
{
    Out.Text(V > 0 ? ",{\"v\":" : ",\"tree\":[{\"v\":");
    Out.Int(V);
    Out.Text(",\"p\":");
    if (L.P < 0) Out.Text("null");
    else Out.Int(L.P);
    Out.Text(",\"edge\":");
    if (L.Edge <= 0) Out.Text("null");
    else Out.Int64(L.Edge);
    if (L.Known) Out.Text(L.FromSource ? ",\"from_source\":true" : ",\"from_source\":false");
    Out.Char('}');
}

void WriteTreeEnd(WriteBlock& Out, bool Empty)
{
    Out.Text(Empty ? ",\"tree\":[]" : "]");
}

void Offered(StepLine& L, std::int32_t From, std::int32_t W, bool WeightNamed)
{
    std::int32_t Offer = 0;
    std::int64_t Sum = OfferedDistance(From, W, Offer) ? Offer : std::int64_t{From} + W;
    L << Num{"from", From} << " + " << (W < 0 ? "(" : "");
    if (WeightNamed) L << std::to_string(W);
    else L << Num{"w", W};
    L << (W < 0 ? ")" : "") << " = " << Num{"sum", Sum};
}

std::string OfferedSaid(std::int32_t From, std::int32_t W)
{
    std::int32_t Offer = 0;
    std::int64_t Sum = OfferedDistance(From, W, Offer) ? Offer : std::int64_t{From} + W;
    std::string Weight = W < 0 ? std::string("(") + std::to_string(W) + ")" : std::to_string(W);
    return std::to_string(From) + " + " + Weight + " = " + std::to_string(Sum);
}

} // namespace graphs
