#include "feed/LineFormat.hpp"

#include <algorithm>

namespace graphs::feed {

LineFormat::LineFormat(const Options& Opt, FeedGraph& Graph, std::uint64_t Base)
    : Opt_(Opt), Graph_(Graph), Base_(Base), Relabel_(Opt.Relabel)
{
}

std::uint64_t LineFormat::VertexCount() const
{
    if (Relabel_) return Ids_.Size();
    if (Declares_) return Declared_;
    return static_cast<std::uint64_t>(Largest_ + 1);
}

bool LineFormat::FindSource(std::string_view Text, std::int32_t& N, std::string& Why) const
{
    const std::uint64_t Count = VertexCount();
    if (Relabel_) {
        if (Ids_.Find(Text, N) > 0) return true;
        Why = Count == 0 ? ", which has none" : ": no edge has it";
        return false;
    }
    WholeNumber Id;
    if (ReadWhole(Text, Id) && !Id.Negative && !Id.Beyond && Id.Magnitude >= Base_ && Id.Magnitude - Base_ < Count) {
        N = static_cast<std::int32_t>(Id.Magnitude - Base_);
        return true;
    }
    if (Count == 0) Why = ", which has none";
    else Why = ": its vertices are " + std::to_string(Base_) + " to " + std::to_string(Base_ + Count - 1);
    return false;
}

void LineFormat::WriteId(Writer& Out, std::size_t N) const
{
    if (Relabel_) Ids_.Write(Out, N);
    else Out.Digits(N + Base_);
}

bool LineFormat::Renumbered(std::string& Why) const
{
    if (!Relabel_ || Ids_.NumbersItsOwn(Base_)) return false;
    Why = FirstNameLine_ != 0 ? "line " + std::to_string(FirstNameLine_) + " names one ('" + Shown(FirstName_) + "')"
                              : std::string("--relabel asks so");
    return true;
}

bool LineFormat::Fail(std::string Message)
{
    Error = std::move(Message);
    ErrorLine = Line_;
    return false;
}

bool LineFormat::ReadId(std::string_view Field, std::string_view Label, std::uint64_t& Id)
{
    WholeNumber N;
    if (!ReadWhole(Field, N)) return Fail(std::string(Label) + " '" + Shown(Field) + "' is not a whole number");
    if (N.Negative && (N.Magnitude != 0 || N.Beyond)) return Fail(std::string(Label) + " " + Shown(Field) + " is negative");
    if (N.Beyond) return Fail(std::string(Label) + " " + Shown(Field) + " does not fit in 64 bits");
    Id = N.Magnitude;
    return true;
}

bool LineFormat::WeightFailed(std::string_view Field, std::string_view Label, WeightRead Got)
{
    return Fail(WeightProblem(Label, Field, Got, Opt_.Weights));
}

// The first edge's weight, which decides whether the file is weighted, or one that --weighted
// asks for, or one that differs from the first edge in having a weight or none.
bool LineFormat::DecideWeight(const std::string_view* Field, std::uint64_t Number, std::int32_t& W)
{
    const bool HasWeight = Field != nullptr;
    if (Opt_.Weighted == Choice::Yes && !HasWeight) return Fail("no weight, and --weighted asks for one on every edge");
    if (Opt_.Weighted == Choice::Default && FirstEdgeLine_ == 0) {
        FirstEdgeLine_ = Number;
        Weighted = HasWeight;
    } else if (HasWeight != Weighted) {
        return Fail(std::string(HasWeight ? "a weight, but the edge on line " : "no weight, but the edge on line ") +
                    std::to_string(FirstEdgeLine_) + (HasWeight ? " has none" : " has one") +
                    " (--unweighted leaves every weight out)");
    }
    return !HasWeight || ReadWeight(*Field, "weight", W);
}

bool LineFormat::TooManyEdges()
{
    Line_ = Graph_.TooManyAt;
    return Fail("more than 2147483647 edges");
}

// An edge of a relabelled file, or of an edge list at its first name.
bool LineFormat::AddRelabelled(const VertexField& S, const VertexField& Des, std::int32_t W)
{
    if (!Relabel_ && !SwitchToNames(S.Name.empty() ? Des.Name : S.Name)) return false;
    const auto Number = [this](const VertexField& Field, std::int32_t& V) {
        const bool Numbered = Field.Name.empty() ? Ids_.Number(Field.Id, MostVertices, V)
                                                 : Ids_.Name(Field.Name, MostVertices, V);
        return Numbered || Fail("more than 2147483647 vertices");
    };
    std::int32_t A = 0;
    std::int32_t B = 0;
    if (!Number(S, A) || !Number(Des, B)) return false;
    return Graph_.Add(A, B, W, Line_) || TooManyEdges();
}

// A left-out loop of a file numbered as it stands: its id, where it stood among the edges kept.
bool LineFormat::KeepLoop(std::uint64_t Id)
{
    if (!Graph_.Settle()) return TooManyEdges();
    Loops_.push_back({Graph_.Edges.Size(), Id});
    return true;
}

bool LineFormat::Settle()
{
    return Graph_.Settle() || TooManyEdges();
}

// The edges so far are renumbered in order of first appearance, as --relabel would have numbered
// them: the ends of every edge kept, in order, and the left-out loops where they stood.
bool LineFormat::SwitchToNames(std::string_view Name)
{
    if (!Graph_.Settle()) return TooManyEdges();
    Relabel_ = true;
    FirstNameLine_ = Line_;
    FirstName_ = Name;
    std::size_t Ends = 0;
    std::size_t NextLoop = 0;
    std::int32_t V = 0;
    const auto NumberLoopsBefore = [&](std::size_t Edge) {
        for (; NextLoop < Loops_.size() && Loops_[NextLoop].Before <= Edge; ++NextLoop)
            Ids_.Number(Loops_[NextLoop].Id, MostVertices, V);
    };
    Graph_.Renumber([&](std::int32_t Old) {
        if (Ends % 2 == 0) NumberLoopsBefore(Ends / 2);
        ++Ends;
        Ids_.Number(static_cast<std::uint64_t>(Old) + Base_, MostVertices, V);
        return V;
    });
    NumberLoopsBefore(Graph_.Edges.Size());
    Loops_ = {};
    return true;
}

std::string Plural(std::uint64_t Count, std::string_view One, std::string_view Many)
{
    return std::to_string(Count) + " " + std::string(Count == 1 ? One : Many);
}

DeclaredFormat::DeclaredFormat(const Options& Opt, FeedGraph& Graph, std::uint64_t Base, std::string_view Item,
                               std::string_view Items)
    : LineFormat(Opt, Graph, Base), Item_(Item), ItemsName_(Items)
{
    Declares_ = true;
}

bool DeclaredFormat::DeclaredId(std::string_view Field, std::string_view One, std::string_view Many, std::uint64_t& Id)
{
    if (!ReadId(Field, One, Id)) return false;
    if (Id < Base_) return Fail(std::string(One) + " 0: " + std::string(Many) + " are numbered from 1");
    if (Id - Base_ >= Declared_)
        return Fail(std::string(One) + " " + Shown(Field) + " is beyond the " + Plural(Declared_, One, Many) +
                    " declared on line " + std::to_string(VertexLine_));
    return true;
}

bool DeclaredFormat::CountItem()
{
    if (++Items_ <= DeclaredItems_) return true;
    return Fail("more " + std::string(ItemsName_) + " than the " + std::to_string(DeclaredItems_) + " declared on line " +
                std::to_string(HeaderLine_));
}

bool DeclaredFormat::AllItems()
{
    if (Items_ >= DeclaredItems_) return true;
    return Fail(Plural(DeclaredItems_, Item_, ItemsName_) + " declared on line " + std::to_string(HeaderLine_) + ", " +
                std::to_string(Items_) + " found");
}

} // namespace graphs::feed
