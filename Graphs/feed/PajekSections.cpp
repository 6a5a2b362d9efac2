#include "feed/PajekSections.hpp"

#include "feed/FeedText.hpp"

#include <algorithm>
#include <cctype>

namespace graphs::feed {

namespace {

constexpr std::size_t None = SIZE_MAX;

std::string Lower(std::string_view Word)
{
    std::string Text(Word);
    for (char& C : Text) C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
    return Text;
}

// Where the field that starts at or after At ends (a label in double quotes with its quotes), or
// npos when there is none; Start is where it starts.
std::size_t FieldEnd(std::string_view Line, std::size_t At, std::size_t& Start)
{
    while (At < Line.size() && IsBlank(Line[At])) ++At;
    Start = At;
    if (At == Line.size()) return std::string_view::npos;
    if (Line[At] == '"') {
        const std::size_t Close = Line.find('"', At + 1);
        return Close == std::string_view::npos ? Line.size() : Close + 1;
    }
    while (At < Line.size() && !IsBlank(Line[At])) ++At;
    return At;
}

// A vertex line as its number and its label: the line up to the end of its second field.
std::string_view VertexNumberAndLabel(std::string_view Line)
{
    std::size_t Start = 0;
    const std::size_t Number = FieldEnd(Line, 0, Start);
    if (Number == std::string_view::npos) return Line;
    const std::size_t Label = FieldEnd(Line, Number, Start);
    return Label == std::string_view::npos ? Line.substr(0, Number) : Line.substr(0, Label);
}

bool IsValue(std::string_view Field)
{
    return !Field.empty() && (std::isdigit(static_cast<unsigned char>(Field[0])) || Field[0] == '-' || Field[0] == '+' || Field[0] == '.');
}

} // namespace

// A section line: its header Word, on line Number; false for a second network. Skipping says
// whether the lines that follow are left out.
bool PajekSections::Header(std::string_view Line, std::string_view Word, std::uint64_t Number, bool& Skipping, bool& Network)
{
    const std::string Header = Lower(Word);
    const bool Arcs = Header == "*arcs" || Header == "*arcslist";
    const bool Edges = Header == "*edges" || Header == "*edgeslist";
    const auto Refuse = [&](std::string Why) {
        Error = std::move(Why);
        ErrorLine = Number;
        return false;
    };
    if (Header == "*network" || (Header == "*vertices" && !Skipping && VerticesHeader_ != None)) {
        if (Network || VerticesHeader_ != None) return Refuse("a second network (" + Shown(Word) + "): graphfeed reads a file of one");
        Network = true;
        return true;
    }
    if (Header == "*vertices" && Skipping) return true; // the count of a *Partition or a *Vector
    if (!Started_) Before_ = Lines_.size(), Started_ = true;
    if (!Sections.empty()) Sections.back().End = Lines_.size();
    else if (VerticesHeader_ != None) VerticesEnd_ = Lines_.size();
    Skipping = false;
    if (Header == "*vertices") {
        VerticesHeader_ = Lines_.size();
    } else if (Arcs || Edges || Header == "*matrix") {
        if (VerticesHeader_ == None) {
            std::string Why(1, '\'');
            Why += Shown(Word);
            Why += "' before '*Vertices': a Pajek file lists its vertices first";
            return Refuse(std::move(Why));
        }
        Sections.push_back({Arcs ? Kind::Arcs : Edges ? Kind::Edges : Kind::Matrix, Header.ends_with("list"), Number, Lines_.size() + 1});
    } else {
        Left.push_back({std::string(Word), Number});
        Skipping = true;
        return true;
    }
    Lines_.push_back({Line, Number});
    return true;
}

bool PajekSections::Cut(std::string_view Text)
{
    VerticesHeader_ = None;
    bool Network = false;
    bool Skipping = false;
    std::uint64_t Number = 0;
    for (std::size_t At = 0; At < Text.size();) {
        const std::size_t Feed = std::min(Text.find('\n', At), Text.size());
        const std::string_view Line = Text.substr(At, Feed - At);
        At = Feed + 1;
        ++Number;
        const auto First = static_cast<std::size_t>(std::find_if_not(Line.begin(), Line.end(), IsBlank) - Line.begin());
        if (First == Line.size() || Line[First] == '%') continue;
        if (Line[First] != '*') {
            if (!Skipping) Lines_.push_back({Line, Number});
            continue;
        }
        const std::string_view Rest = Line.substr(First);
        const std::string_view Word = Rest.substr(0, static_cast<std::size_t>(std::find_if(Rest.begin(), Rest.end(), IsBlank) - Rest.begin()));
        if (!Header(Line, Word, Number, Skipping, Network)) return false;
    }
    if (!Started_) Before_ = Lines_.size();
    if (!Sections.empty()) Sections.back().End = Lines_.size();
    else if (VerticesHeader_ != None) VerticesEnd_ = Lines_.size();
    return true;
}

bool PajekSections::Mixed() const
{
    const auto Of = [this](Kind K) {
        return std::any_of(Sections.begin(), Sections.end(), [K](const Section& S) { return (S.Of == Kind::Edges) == (K == Kind::Edges); });
    };
    return Of(Kind::Arcs) && Of(Kind::Edges);
}

std::string PajekSections::ReadText(std::size_t K, bool AsArcs, bool Bare, std::vector<std::uint64_t>& LineOf) const
{
    std::string Text;
    LineOf.clear();
    const auto Put = [&](std::string_view Line, std::uint64_t Number) {
        Text.append(Line).push_back('\n');
        LineOf.push_back(Number);
    };
    for (std::size_t I = 0; I < Before_; ++I) Put(Lines_[I].Text, Lines_[I].Number);
    if (VerticesHeader_ != None) {
        Put(Lines_[VerticesHeader_].Text, Lines_[VerticesHeader_].Number);
        for (std::size_t I = VerticesHeader_ + 1; I < VerticesEnd_; ++I) Put(VertexNumberAndLabel(Lines_[I].Text), Lines_[I].Number);
    }
    if (K >= Sections.size()) return Text;
    const Section& S = Sections[K];
    Put(AsArcs ? (S.List ? "*Arcslist" : "*Arcs") : Lines_[S.First - 1].Text, S.Line);
    for (std::size_t I = S.First; I < S.End; ++I) {
        const std::string_view Line = Lines_[I].Text;
        if (!Bare || S.List || S.Of == Kind::Matrix) {
            Put(Line, Lines_[I].Number);
            continue;
        }
        std::string_view F[3];
        const std::size_t Count = SplitFields(Line, F, 3);
        std::string Ends = Count >= 2 ? std::string(F[0]) + " " + std::string(F[1]) : std::string(Line);
        if (Count >= 3 && IsValue(F[2])) Ends.append(" ").append(F[2]);
        Put(Ends, Lines_[I].Number);
    }
    return Text;
}

std::vector<bool> PajekSections::Values(std::size_t K) const
{
    std::vector<bool> Has;
    const Section& S = Sections[K];
    if (S.List || S.Of == Kind::Matrix) return Has;
    for (std::size_t I = S.First; I < S.End; ++I) {
        std::string_view F[3];
        Has.push_back(SplitFields(Lines_[I].Text, F, 3) >= 3 && IsValue(F[2]));
    }
    return Has;
}

} // namespace graphs::feed
